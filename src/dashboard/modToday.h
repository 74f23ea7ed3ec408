#pragma once
// The dashboard: four pages (today, this week, this month, this year) with
// their chart images and budget tables, written into the program folder's
// Today folder and shown in the browser pane.

#include "dashboard/DashboardPage.h"

#include <QString>

struct MainPanes;

// Rewrites every image and page behind the waiting page, then shows the
// page named by TodayFile. The generation is one operation: it reports once,
// naming every file that could not be written (each keeps its old content),
// and the browser shows what is there.
void ShowToday(const MainPanes &panes);

// Writes one page file from the open book, whole or not at all. Its
// lower-case name, which the other pages' tabs link to, leads to it too.
// False, with error saying why, when it could not be written.
bool WriteDashboardPage(DashboardPage page, QString &error);

// Where the page is written.
QString DashboardPagePath(DashboardPage page);
