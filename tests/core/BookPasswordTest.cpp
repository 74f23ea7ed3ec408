/*
 * Checks how ReadBookPassword gets a password: from one line of a file descriptor, or from an
 * environment variable that it then wipes. It also checks how PasswordDescriptor parses a
 * descriptor number. The helpers fill a pipe, close its write end so the reader sees end of input
 * after the text, and drain what is left afterwards.
 */
#include "core/BookPassword.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

// A pipe holding TEXT, closed for writing; its read end.
int pipeHolding(const QByteArray &text)
{
    int ends[2];
    // The text is written before anyone reads, so it must fit in the pipe's buffer. On any
    // failure, -1 is returned.
    if (::pipe(ends) != 0)
        return -1;
    if (::write(ends[1], text.constData(), static_cast<size_t>(text.size())) != text.size())
        return -1;
    ::close(ends[1]);
    return ends[0];
}

QByteArray rest(int descriptor)
{
    QByteArray bytes;
    char block[64];
    // Reads until read gives 0 at end of input, or an error.
    for (ssize_t got; (got = ::read(descriptor, block, sizeof block)) > 0;)
        bytes.append(block, got);
    return bytes;
}

} // namespace

// One line is read and nothing after it, so the descriptor may go on to
// carry other input.
TEST(BookPasswordTest, ReadsOneLineFromTheDescriptor)
{
    // A trailing CRLF is stripped, text without a line end is accepted whole, and an empty first
    // line gives an empty password while leaving what follows it unread.
    const struct {
        QByteArray written;
        QString password;
        QByteArray left;
    } cases[] = {
        {"s3cret\nSELECT 1\n", QStringLiteral("s3cret"), "SELECT 1\n"},
        {"密碼 Ünï\r\n", QStringLiteral("密碼 Ünï"), ""},
        {"no line end", QStringLiteral("no line end"), ""},
        {"\nafter an empty line", QString(), "after an empty line"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.written.toStdString());
        const int descriptor = pipeHolding(c.written);
        ASSERT_GE(descriptor, 0);
        QString reason;
        const std::optional<QString> password = ReadBookPassword(descriptor, &reason);
        ASSERT_TRUE(password) << reason.toStdString();
        EXPECT_EQ(*password, c.password);
        // The unread remainder shows that nothing past the first line was consumed.
        EXPECT_EQ(rest(descriptor), c.left);
        ::close(descriptor);
    }
}

// The variable's bytes are overwritten where the environment keeps them
// and the variable is gone, also when the descriptor is what gives the
// password.
TEST(BookPasswordTest, WipesTheVariableOnceRead)
{
    for (const bool fromDescriptor : {false, true}) {
        SCOPED_TRACE(fromDescriptor);
        ASSERT_EQ(::setenv("LUMBRIX_PASSWORD", "s3cret", 1), 0);
        // A pointer into the environment's own storage, read after the call to see whether the six
        // bytes of "s3cret" were zeroed.
        const char *kept = std::getenv("LUMBRIX_PASSWORD");
        // -1 means no descriptor, so the variable supplies the password. With a pipe the
        // descriptor wins, but the variable must still be wiped.
        const int descriptor = fromDescriptor ? pipeHolding("other\n") : -1;
        QString reason;
        const std::optional<QString> password = ReadBookPassword(descriptor, &reason);
        ASSERT_TRUE(password) << reason.toStdString();
        EXPECT_EQ(*password, fromDescriptor ? QStringLiteral("other") : QStringLiteral("s3cret"));
        EXPECT_EQ(std::getenv("LUMBRIX_PASSWORD"), nullptr);
        EXPECT_EQ(QByteArray(kept, 6), QByteArray(6, '\0'));
        if (descriptor >= 0)
            ::close(descriptor);
    }
}

TEST(BookPasswordTest, RefusesADescriptorThatCannotBeRead)
{
    int ends[2];
    // Both ends are closed, so ends[0] names a closed descriptor, and the reason must mention that
    // number.
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    ::close(ends[1]);
    QString reason;
    EXPECT_FALSE(ReadBookPassword(ends[0], &reason));
    EXPECT_TRUE(reason.contains(QStringLiteral("檔案描述元 %1").arg(ends[0]))) << reason.toStdString();

    // Negative, non-numeric, empty and fractional texts are refused, while "0" and "7" parse to
    // their numbers.
    for (const char *text : {"-1", "x", "", "3.5"})
        EXPECT_FALSE(PasswordDescriptor(QString::fromLatin1(text))) << text;
    EXPECT_EQ(PasswordDescriptor(QStringLiteral("0")), 0);
    EXPECT_EQ(PasswordDescriptor(QStringLiteral("7")), 7);
}
