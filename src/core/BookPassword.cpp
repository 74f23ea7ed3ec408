#include "core/BookPassword.h"

#include <QByteArray>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sodium.h>
#include <termios.h>
#include <unistd.h>

namespace {

const char variable[] = "LUMBRIX_PASSWORD";

void say(int terminal, const QByteArray &text)
{
    qsizetype written = 0;
    while (written < text.size()) {
        const ssize_t step = ::write(terminal, text.constData() + written, static_cast<size_t>(text.size() - written));
        if (step <= 0)
            return;
        written += step;
    }
}

// One line, without its line end, read a byte at a time so that nothing
// after the line is taken from DESCRIPTOR. False when the read failed.
bool readLine(int descriptor, QByteArray &line)
{
    for (;;) {
        char c;
        const ssize_t got = ::read(descriptor, &c, 1);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0 || c == '\n')
            break;
        line.append(c);
    }
    if (line.endsWith('\r'))
        line.chop(1);
    return true;
}

// The text of LINE, whose bytes are then overwritten.
QString takeLine(QByteArray &line)
{
    const QString text = QString::fromUtf8(line);
    sodium_memzero(line.data(), static_cast<size_t>(line.size()));
    return text;
}

// The variable's value, overwritten where the process's environment keeps
// it (the block /proc/PID/environ shows) before it is removed.
std::optional<QString> takeVariable()
{
    char *value = std::getenv(variable);
    if (!value)
        return std::nullopt;
    const QString password = QString::fromLocal8Bit(value);
    sodium_memzero(value, std::strlen(value));
    ::unsetenv(variable);
    return password;
}

std::optional<QString> askOnTerminal(QString *reason)
{
    // The terminal itself, not standard input: that may be a pipe of
    // statements, and a password must never be read from a file by accident.
    const int terminal = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios shown {};
    if (terminal < 0 || ::tcgetattr(terminal, &shown) != 0) {
        if (terminal >= 0)
            ::close(terminal);
        *reason = QStringLiteral("沒有終端機可以輸入密碼：請以 --password-fd 指定讀取密碼的檔案描述元，"
                                 "或以環境變數 %1 提供帳本密碼。")
                      .arg(QLatin1String(variable));
        return std::nullopt;
    }
    termios hidden = shown;
    hidden.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    hidden.c_lflag |= ECHONL;
    say(terminal, QStringLiteral("帳本密碼：").toUtf8());
    ::tcsetattr(terminal, TCSAFLUSH, &hidden);
    QByteArray typed;
    readLine(terminal, typed);
    ::tcsetattr(terminal, TCSAFLUSH, &shown);
    ::close(terminal);
    return takeLine(typed);
}

} // namespace

std::optional<int> PasswordDescriptor(const QString &text)
{
    bool number = false;
    const int descriptor = text.toInt(&number);
    if (!number || descriptor < 0)
        return std::nullopt;
    return descriptor;
}

std::optional<QString> ReadBookPassword(int descriptor, QString *reason)
{
    std::optional<QString> fromVariable = takeVariable();
    if (descriptor >= 0) {
        QByteArray line;
        if (!readLine(descriptor, line)) {
            *reason = QStringLiteral("無法由檔案描述元 %1 讀取密碼：").arg(descriptor)
                + QString::fromLocal8Bit(std::strerror(errno));
            takeLine(line);
            return std::nullopt;
        }
        return takeLine(line);
    }
    if (fromVariable)
        return fromVariable;
    return askOnTerminal(reason);
}
