#pragma once
// Writes a picture as a GIF file with giflib.

#include <QString>

class QImage;


#include <QByteArray>

// Writes image (any format) as an 8-bit GIF, with NOTE (if any) as its
// comment. The file is written under a temporary name beside the target and
// then renamed over it, so a reader never sees half a picture. On failure (a
// full disk included) error names the file and says why, and the target is
// left as it was.
bool WriteGif(const QImage &image, const QString &file, QString *error, const QByteArray &note = {});

// The comment of the GIF file, or nothing when there is no such file or it
// has none.
QByteArray ReadGifNote(const QString &file);
