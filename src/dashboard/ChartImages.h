#pragma once
// The eight small bar charts of the dashboard pages: revenue and expense per
// account for today, this week, this month and this year, drawn in the chart
// space and written as 300 x 150 GIF files into the Today folder.

#include "dashboard/DashboardPage.h"

#include <QString>

class ChartSpace;

enum class ChartImageKind { Revenue, Expense };

// Draws the page's chart of this kind from the open book as of Today() and
// writes its image. A statement that fails is reported and an empty chart
// is written all the same. False, with error saying why, only when the
// picture could not be written.
bool ExportDashboardChart(ChartSpace &space, DashboardPage page, ChartImageKind kind, QString &error);
