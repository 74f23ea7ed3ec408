/*
 * Runs startup in order: message boxes first, so any later failure can be shown, then the
 * single-instance check, the program's files, the login, and only after gLoginOK the settings and
 * main window. A std::exception from these steps goes to ShowError and gives exit code 1.
 */
#include "app/startup/Main.h"

#include "backup/Leftovers.h"
#include "backup/PrivateFiles.h"
#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "core/ShowError.h"
#include "core/SingleInstance.h"
#include "app/login/frmLogin.h"
#include "app/startup/MessageBoxes.h"
#include "data/ProgramState.h"
#include "ui/main/frmMain.h"

#include <exception>
#include <memory>

int Main()
{
    InstallMessageBoxes();
    try {
        if (!CheckPrevInstance())
            return 1;
        gAppTitle = QStringLiteral("Lumbrix");
        InstallProgramFiles();
        RemoveLeftovers();
        MakeOwnFilesPrivate();
        {
            frmLogin login;
            login.Init();
            login.exec();
        }
        // A cancelled login ends the program with 0, not as an error.
        if (!gLoginOK)
            return 0;
        LoadSettings();
        auto window = std::make_unique<frmMain>();
        // With WA_DeleteOnClose, Qt deletes the window when it closes, which is why release()
        // hands ownership on instead of letting unique_ptr delete it.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        window->Init();
        // From here the window lives until the user closes it; main() runs the event loop.
        window.release();
    } catch (const std::exception &failure) {
        ShowError(QStringLiteral("Main()"), QStringLiteral("modMain"), AppErrorNumber,
                  QString::fromLocal8Bit(failure.what()));
        return 1;
    }
    return 0;
}
