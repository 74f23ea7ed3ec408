#pragma once
// How the tags of an OFX file nest and how many there are, counted before
// libofx sees the file. libofx takes time that grows much faster than the
// file with the depth of nesting and with the number of transactions (a few
// thousand tags nested in one another take seconds, fifty thousand take
// hours), so a file beyond any real statement is refused before it starts.
//
// OFX 1 is SGML and leaves its leaf elements unclosed ("<TRNAMT>-80"), so a
// tag followed by text is a leaf that stays open until the aggregate around
// it closes, and a tag followed by another tag opens an aggregate. Both count
// toward the depth: a tag libofx does not know nests whatever follows it.

#include "import/ImportedFile.h"

#include <QByteArray>

struct OfxShape {
    int depth = 0;          // most elements open at once
    int tags = 0;           // opening tags
    int transactions = 0;   // STMTTRN and INVTRAN aggregates
};

// Nothing when PROGRESS asked to stop.
std::optional<OfxShape> MeasureOfx(const QByteArray &bytes, const ImportProgress &progress);
