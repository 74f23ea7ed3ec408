#pragma once
// Facts about the product shown in the main window and the about box.

#include <QString>

inline const QString ProductWebAddress = QStringLiteral("https://lumbrix.example.org/");
