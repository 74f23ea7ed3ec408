#pragma once
// The pages declare charset=big-5, so they are written in it.

#include <QByteArray>
#include <QString>
#include <optional>

// Big5 bytes of the text. A character Big5 cannot hold (a rare ideograph
// outside it, an emoji) becomes a numeric character reference "&#NNNN;", so a
// page shows it instead of losing it or turning it into "?". Only for text
// bound for HTML. Empty when this system has no Big5 converter.
std::optional<QByteArray> EncodeBig5(const QString &text);
