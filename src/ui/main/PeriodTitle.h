#pragma once
// The caption above the right pane that names the active display period.

#include <QString>

QString PeriodTitleText(long mode, const QString &parameter1, const QString &parameter2);
