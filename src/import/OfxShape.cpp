/*
 * Counts the tags, transactions and deepest nesting of an OFX file by scanning for '<'…'>' pairs,
 * without parsing the file. Opening tags push an aggregate frame or add a leaf to the current one,
 * depending on whether text follows. Closing tags unwind frames with their leaves. Comments,
 * processing instructions and self-closed tags are skipped. Progress is asked every 4096 tags, and
 * a stop gives nothing.
 */
#include "import/OfxShape.h"

#include <cctype>
#include <vector>

namespace {

struct Frame {
    QByteArray name;
    int leaves = 0;   // leaf elements opened in it and not closed
};

bool isBlank(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

} // namespace

std::optional<OfxShape> MeasureOfx(const QByteArray &bytes, const ImportProgress &progress)
{
    OfxShape shape;
    // The nameless bottom frame stands for the document. Closing tags never pop it, since a match
    // is only taken at index 1 or above.
    std::vector<Frame> open{{QByteArray(), 0}};
    int depth = 0;
    QByteArray lastLeaf;
    const qsizetype size = bytes.size();
    qsizetype next = 0;
    for (qsizetype at = bytes.indexOf('<'); at >= 0; at = bytes.indexOf('<', next)) {
        if (shape.tags % 4096 == 0 && !GoOn(progress, at, size))
            return std::nullopt;
        const qsizetype end = bytes.indexOf('>', at);
        if (end < 0)
            break;
        next = end + 1;
        const bool closing = at + 1 < end && bytes[at + 1] == '/';
        const qsizetype nameStart = at + (closing ? 2 : 1);
        if (nameStart >= end || bytes[nameStart] == '!' || bytes[nameStart] == '?' || bytes[end - 1] == '/')
            continue;
        qsizetype nameEnd = nameStart;
        while (nameEnd < end && !isBlank(bytes[nameEnd]))
            ++nameEnd;
        const QByteArray name = bytes.mid(nameStart, nameEnd - nameStart).toUpper();
        if (closing) {
            qsizetype frame = static_cast<qsizetype>(open.size()) - 1;
            // Searches down for the aggregate this tag closes; every frame above it closes too.
            // Each closed frame takes 1 from depth for itself and 1 for each leaf still open in
            // it.
            while (frame > 0 && open[frame].name != name)
                --frame;
            if (frame > 0) {
                while (static_cast<qsizetype>(open.size()) > frame) {
                    depth -= 1 + open.back().leaves;
                    open.pop_back();
                }
            } else if (name == lastLeaf && open.back().leaves > 0) {
                // An XML leaf closed after its text.
                --open.back().leaves;
                --depth;
                lastLeaf.clear();
            }
            continue;
        }
        ++shape.tags;
        if (name == "STMTTRN" || name == "INVTRAN")
            ++shape.transactions;
        qsizetype after = next;
        while (after < size && isBlank(bytes[after]))
            ++after;
        // Text after the tag makes it an SGML leaf. Another tag, or the end of the file, makes it
        // an aggregate.
        if (after < size && bytes[after] != '<') {
            ++open.back().leaves;
            lastLeaf = name;
        } else {
            open.push_back({name, 0});
        }
        shape.depth = std::max(shape.depth, ++depth);
    }
    return shape;
}
