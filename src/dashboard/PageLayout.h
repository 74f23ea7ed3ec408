#pragma once
// The layout of one dashboard page: tab strip, revenue and expense chart
// sections, budget table.

#include "dashboard/DashboardPage.h"

class PageLines;

// The whole page, its budget table read from the open book.
void AddDashboardPage(PageLines &lines, DashboardPage page);
