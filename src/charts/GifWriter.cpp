/*
 * Writes a picture as a GIF and reads back its comment. ToIndexed reduces the image to at most 256
 * of its most used colours. Encode has giflib write into a byte array, and only then does
 * ReplaceFile put those bytes on disk. ReadGifNote reads the whole file with giflib and returns
 * the first comment extension it finds.
 */
#include "charts/GifWriter.h"

#include "core/SafeFile.h"

#include <QFile>
#include <QImage>
#include <gif_lib.h>
#include <algorithm>
#include <unordered_map>
#include <vector>

namespace {

// giflib wants a colour map of 2, 4, ..., 256 entries.
int PowerOfTwoAtLeast(int count)
{
    // A count of 5 gives 2, 4, then 8. A count of 0 or 1 still gives 2.
    int size = 2;
    while (size < count)
        size *= 2;
    return size;
}

// giflib's output goes to memory; the file is written whole afterwards, where
// every write can be checked.
int Collect(GifFileType *gif, const GifByteType *bytes, int length)
{
    // UserData is the byte array handed to EGifOpen in Encode. Returning length tells giflib that
    // every byte was taken.
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(bytes), length);
    return length;
}

bool Encode(const QImage &indexed, const QByteArray &note, QByteArray &bytes, QString *error)
{
    int code = 0;
    GifFileType *gif = EGifOpen(&bytes, Collect, &code);
    if (!gif) {
        *error = QString::fromUtf8(GifErrorString(code));
        return false;
    }
    const QList<QRgb> table = indexed.colorTable();
    const int mapSize = PowerOfTwoAtLeast(static_cast<int>(table.size()));
    // Padding entries beyond the picture's own colours are white, and no pixel uses them.
    std::vector<GifColorType> colours(static_cast<size_t>(mapSize), GifColorType{255, 255, 255});
    for (int i = 0; i < table.size(); ++i) {
        const QRgb rgb = table.at(i);
        colours[static_cast<size_t>(i)] = GifColorType{static_cast<GifByteType>(qRed(rgb)),
                                                       static_cast<GifByteType>(qGreen(rgb)),
                                                       static_cast<GifByteType>(qBlue(rgb))};
    }
    ColorMapObject *map = GifMakeMapObject(mapSize, colours.data());
    const int width = indexed.width();
    // A comment is a GIF89a extension; a picture without one stays GIF87a.
    EGifSetGifVersion(gif, !note.isEmpty());
    // The && chain stops at the first failing call, so gif->Error then holds that call's error.
    // The image has no local colour map, so the global map applies to it.
    bool ok = map && EGifPutScreenDesc(gif, width, indexed.height(), 8, 0, map) == GIF_OK
              && (note.isEmpty() || EGifPutComment(gif, note.constData()) == GIF_OK)
              && EGifPutImageDesc(gif, 0, 0, width, indexed.height(), false, nullptr) == GIF_OK;
    // QImage pads its rows; giflib takes exactly width bytes per line.
    std::vector<GifPixelType> line(static_cast<size_t>(width));
    for (int y = 0; ok && y < indexed.height(); ++y) {
        const uchar *row = indexed.constScanLine(y);
        // Copies exactly width bytes out of the padded scan line.
        std::copy(row, row + width, line.begin());
        ok = EGifPutLine(gif, line.data(), width) == GIF_OK;
    }
    if (!ok)
        *error = QString::fromUtf8(GifErrorString(gif->Error));
    GifFreeMapObject(map);
    // The close error is reported only when nothing failed before it, so the first cause is the
    // one kept.
    if (EGifCloseFile(gif, &code) != GIF_OK && ok) {
        *error = QString::fromUtf8(GifErrorString(code));
        ok = false;
    }
    return ok;
}

// The picture's own colours, most used first, up to the 256 a GIF holds;
// the rare rest (text edge shades) go to their nearest kept colour. A
// chart's ground, gridlines, bars and text are each one colour used on
// many pixels, so they come through exactly.
QImage ToIndexed(const QImage &image)
{
    // RGB32 makes every pixel one QRgb. Setting the alpha bits counts colours that differ only in
    // alpha as one.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    std::unordered_map<QRgb, int> uses;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ++uses[row[x] | 0xff000000u];
    }
    std::vector<std::pair<int, QRgb>> ranked;
    ranked.reserve(uses.size());
    for (const auto &[colour, count] : uses)
        ranked.emplace_back(count, colour);
    const size_t kept = std::min<size_t>(256, ranked.size());
    // Ties in use are broken by colour value, so the same image always yields the same table
    // whatever the hash order.
    std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(kept), ranked.end(),
                      [](const auto &a, const auto &b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });
    QList<QRgb> table;
    for (size_t i = 0; i < kept; ++i)
        table << ranked[i].second;
    // An image with no pixels still gets a one-entry white table.
    if (table.isEmpty())
        table << qRgb(255, 255, 255);
    // With ThresholdDither, each colour left out of the table becomes its nearest table colour
    // with no dither pattern, so chart pixels in kept colours keep them exactly.
    return rgb.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
}

} // namespace

bool WriteGif(const QImage &image, const QString &file, QString *error, const QByteArray &note)
{
    QString why;
    const QImage indexed = ToIndexed(image);
    QByteArray bytes;
    if (!Encode(indexed, note, bytes, &why)) {
        if (error)
            *error = file + QStringLiteral("：") + why;
        return false;
    }
    if (!ReplaceFile(file, bytes, why)) {
        if (error)
            *error = why;
        return false;
    }
    return true;
}

QByteArray ReadGifNote(const QString &file)
{
    int code = 0;
    GifFileType *gif = DGifOpenFileName(QFile::encodeName(file).constData(), &code);
    // A missing or unreadable file gives an empty note.
    if (!gif)
        return {};
    QByteArray note;
    if (DGifSlurp(gif) == GIF_OK) {
        const auto findIn = [&note](const ExtensionBlock *blocks, int count) {
            // Only the first comment counts. The blocks stored with each image are searched before
            // the file's trailing blocks.
            for (int b = 0; b < count && note.isEmpty(); ++b) {
                if (blocks[b].Function == COMMENT_EXT_FUNC_CODE)
                    note = QByteArray(reinterpret_cast<const char *>(blocks[b].Bytes), blocks[b].ByteCount);
            }
        };
        for (int i = 0; i < gif->ImageCount && note.isEmpty(); ++i)
            findIn(gif->SavedImages[i].ExtensionBlocks, gif->SavedImages[i].ExtensionBlockCount);
        findIn(gif->ExtensionBlocks, gif->ExtensionBlockCount);
    }
    // The handle is closed whether or not the read succeeded.
    DGifCloseFile(gif, &code);
    return note;
}
