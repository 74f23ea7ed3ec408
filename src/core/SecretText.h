#pragma once
// A secret (a password's bytes, a book's key) in memory of its own: locked so
// that it is never written to swap, left out of core dumps, and overwritten
// before it is given back. It is moved, never copied, so that each secret
// has one copy in the program.

#include <QString>
#include <QStringView>

class SecretText
{
public:
    SecretText() = default;
    // SIZE zero bytes; empty when memory runs out.
    static SecretText OfSize(qsizetype size);
    // The UTF-8 bytes of TEXT, encoded straight into locked memory.
    static SecretText Utf8(QStringView text);

    SecretText(SecretText &&other) noexcept;
    SecretText &operator=(SecretText &&other) noexcept;
    SecretText(const SecretText &) = delete;
    SecretText &operator=(const SecretText &) = delete;
    ~SecretText();

    char *data() { return bytes_; }
    const char *data() const { return bytes_; }
    qsizetype size() const { return size_; }
    bool isEmpty() const { return size_ == 0; }
    // Keeps only the first SIZE bytes; the rest stays locked until freed.
    void Truncate(qsizetype size);

private:
    void release();

    char *bytes_ = nullptr;
    qsizetype size_ = 0;
};

// Overwrites the characters of TEXT where they are kept, when TEXT is their
// only holder (a text just taken out of a password box that was then
// cleared); otherwise only TEXT's own copy is emptied.
void WipeText(QString &text);
