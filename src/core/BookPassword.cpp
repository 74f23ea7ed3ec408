#include "core/BookPassword.h"

#include <QByteArray>
#include <fcntl.h>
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

// One line from the terminal, without its line end.
QByteArray readLine(int terminal)
{
    QByteArray line;
    char c;
    while (::read(terminal, &c, 1) == 1 && c != '\n')
        line.append(c);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

} // namespace

std::optional<QString> ReadBookPassword(QString *reason)
{
    if (qEnvironmentVariableIsSet(variable))
        return qEnvironmentVariable(variable);
    // The terminal itself, not standard input: that may be a pipe of
    // statements, and a password must never be read from a file by accident.
    const int terminal = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios shown {};
    if (terminal < 0 || ::tcgetattr(terminal, &shown) != 0) {
        if (terminal >= 0)
            ::close(terminal);
        *reason = QStringLiteral("沒有終端機可以輸入密碼：請以環境變數 %1 提供帳本密碼。").arg(QLatin1String(variable));
        return std::nullopt;
    }
    termios hidden = shown;
    hidden.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    hidden.c_lflag |= ECHONL;
    say(terminal, QStringLiteral("帳本密碼：").toUtf8());
    ::tcsetattr(terminal, TCSAFLUSH, &hidden);
    const QByteArray typed = readLine(terminal);
    ::tcsetattr(terminal, TCSAFLUSH, &shown);
    ::close(terminal);
    return QString::fromUtf8(typed);
}
