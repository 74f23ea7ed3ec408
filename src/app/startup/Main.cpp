#include "app/startup/Main.h"

#include "app/ProgramFolder.h"
#include "app/SingleInstance.h"
#include "app/startup/MessageBoxes.h"
#include "data/ProgramState.h"

int Main()
{
    InstallMessageBoxes();
    if (!CheckPrevInstance())
        return 1;
    gAppTitle = QStringLiteral("Lumbrix");
    InstallProgramFiles();
    return 0;
}
