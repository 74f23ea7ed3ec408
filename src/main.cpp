#include "app/startup/Main.h"
#include "core/NoCoreDumps.h"
#include "data/ProgramState.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char **argv)
{
    KeepSecretsOutOfDumps();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumbrix"));
    // The installed menu entry and icon, so the desktop shows the program's
    // own icon on its windows and in its task list.
    QGuiApplication::setDesktopFileName(QStringLiteral("lumbrix"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("lumbrix")));
    const int status = Main();
    if (status != 0 || !gLoginOK)
        return status;
    return QApplication::exec();
}
