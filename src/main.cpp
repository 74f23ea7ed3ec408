#include "app/startup/Main.h"
#include "data/ProgramState.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumbrix"));
    const int status = Main();
    if (status != 0 || !gLoginOK)
        return status;
    return QApplication::exec();
}
