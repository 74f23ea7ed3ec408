#include "core/SecretText.h"

#include <QStringEncoder>
#include <sodium.h>
#include <algorithm>
#include <utility>

SecretText SecretText::OfSize(qsizetype size)
{
    SecretText secret;
    if (size <= 0 || sodium_init() < 0)
        return secret;
    // sodium_malloc locks the pages, marks them to be left out of core
    // dumps and fences them with guard pages; sodium_free wipes them.
    secret.bytes_ = static_cast<char *>(sodium_malloc(static_cast<size_t>(size)));
    if (!secret.bytes_)
        return secret;
    sodium_memzero(secret.bytes_, static_cast<size_t>(size));
    secret.size_ = size;
    return secret;
}

SecretText SecretText::Utf8(QStringView text)
{
    QStringEncoder encoder(QStringEncoder::Utf8);
    SecretText secret = OfSize(encoder.requiredSpace(text.size()));
    if (secret.isEmpty())
        return secret;
    secret.Truncate(encoder.appendToBuffer(secret.bytes_, text) - secret.bytes_);
    return secret;
}

void SecretText::Truncate(qsizetype size)
{
    size_ = std::clamp<qsizetype>(size, 0, size_);
}

SecretText::SecretText(SecretText &&other) noexcept
    : bytes_(std::exchange(other.bytes_, nullptr)), size_(std::exchange(other.size_, 0))
{
}

SecretText &SecretText::operator=(SecretText &&other) noexcept
{
    if (this != &other) {
        release();
        bytes_ = std::exchange(other.bytes_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

SecretText::~SecretText()
{
    release();
}

void SecretText::release()
{
    sodium_free(bytes_);
    bytes_ = nullptr;
    size_ = 0;
}

void WipeText(QString &text)
{
    if (text.isEmpty())
        return;
    // data() copies a shared text first: a holder that still has it keeps it.
    sodium_memzero(text.data(), static_cast<size_t>(text.size()) * sizeof(QChar));
    text.clear();
}
