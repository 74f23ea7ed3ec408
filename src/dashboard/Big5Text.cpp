/*
 * Encodes text as Big5 through iconv, writing a numeric character reference in place of each
 * character Big5 lacks. EncodeBig5 turns the text into UTF-8 and hands Big5Converter the
 * unconverted rest; Convert stops at the first character it cannot convert and returns how many
 * bytes it used. EncodeBig5 then measures that character's UTF-8 length from its lead byte, writes
 * its reference and resumes after it.
 */
#include "dashboard/Big5Text.h"

#include <QList>

#include <cerrno>
#include <iconv.h>

namespace {

class Big5Converter
{
public:
    // iconv_open gives (iconv_t)-1 on failure, which IsValid checks before any conversion.
    Big5Converter() : cd_(iconv_open("BIG5", "UTF-8")) {}
    ~Big5Converter()
    {
        if (cd_ != invalid())
            iconv_close(cd_);
    }
    Big5Converter(const Big5Converter &) = delete;
    Big5Converter &operator=(const Big5Converter &) = delete;

    bool IsValid() const { return cd_ != invalid(); }

    // Converts as much of [in, in + size) as Big5 holds and appends it to
    // out. Returns the number of input bytes consumed; fewer than size means
    // the character at that offset has no Big5 form.
    size_t Convert(const char *in, size_t size, QByteArray &out)
    {
        // iconv takes a non-const input pointer; only the pointer itself is moved forward.
        char *inPtr = const_cast<char *>(in);
        size_t inLeft = size;
        char buffer[1024];
        while (inLeft > 0) {
            char *outPtr = buffer;
            size_t outLeft = sizeof buffer;
            // Each pass fills at most the 1024-byte buffer, appends what was written, and on E2BIG
            // goes round again with the input iconv has not used.
            const size_t result = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<qsizetype>(outPtr - buffer));
            // Any other error, such as an input sequence with no Big5 form, ends the pass with
            // inPtr left on that character.
            if (result == static_cast<size_t>(-1) && errno != E2BIG)
                break;
        }
        // Resets the descriptor's shift state so the next call starts clean.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        // For 10 input bytes with an unconvertible character starting at byte 6, this returns 6.
        return size - inLeft;
    }

private:
    static iconv_t invalid() { return reinterpret_cast<iconv_t>(-1); }
    iconv_t cd_;
};

// Length of the UTF-8 sequence that starts with this byte.
int sequenceLength(unsigned char lead)
{
    // A continuation byte (0x80 to 0xBF) counts as length 1, so a stray byte advances the scan by
    // one.
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

QByteArray characterReference(const QByteArray &utf8Character)
{
    const QString character = QString::fromUtf8(utf8Character);
    // An empty decoding falls back to U+FFFD; an emoji such as U+1F600 becomes "&#128512;".
    const uint codePoint = character.isEmpty() ? 0xFFFDu : character.toUcs4().value(0, 0xFFFDu);
    return "&#" + QByteArray::number(codePoint) + ';';
}

} // namespace

std::optional<QByteArray> EncodeBig5(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    Big5Converter converter;
    if (!converter.IsValid())
        return std::nullopt;
    QByteArray out;
    // Reserved at the UTF-8 size, since a common CJK character takes three UTF-8 bytes but two in
    // Big5.
    out.reserve(utf8.size());
    size_t offset = 0;
    const size_t total = static_cast<size_t>(utf8.size());
    while (offset < total) {
        offset += converter.Convert(utf8.constData() + offset, total - offset, out);
        if (offset >= total)
            break;
        // Capped at the bytes left, so a sequence cut short at the end is taken whole without
        // reading past it.
        const int length = qMin<int>(sequenceLength(static_cast<unsigned char>(utf8[static_cast<qsizetype>(offset)])),
                                     static_cast<int>(total - offset));
        out += characterReference(utf8.mid(static_cast<qsizetype>(offset), length));
        offset += static_cast<size_t>(length);
    }
    return out;
}
