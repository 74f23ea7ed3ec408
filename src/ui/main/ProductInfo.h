#pragma once
// Facts about the product shown in the main window and the about box.

#include "core/ProgramFolder.h"

#include <QString>

inline const QString ProductWebAddress = QStringLiteral("https://lumbrix.example.org/");

// The first page of the user's manual, installed with the program.
inline QString ManualFile()
{
    return ShareFolder() + QStringLiteral("/help/index.html");
}
