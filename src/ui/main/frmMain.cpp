#include "ui/main/frmMain.h"

#include "data/ProgramState.h"

frmMain::frmMain(QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Lumbrix 1.0"));
    setAccessibleName(windowTitle());
}

frmMain::~frmMain() = default;

void frmMain::Init()
{
    LastNodeKey.clear();
    setWindowTitle(gAppTitle);
    setAccessibleName(gAppTitle);
}
