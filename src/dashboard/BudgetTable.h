#pragma once
// The budget table at the foot of every dashboard page: revenue, expense and
// credit-card sections with a mark per account, then the legend.

#include "dashboard/BudgetRows.h"

class PageLines;

// The table's lines for these rows; each section takes the rows of its
// catalog in the order given.
void AddBudgetTable(PageLines &page, const std::vector<BudgetRow> &rows);

// The table of the page's period, from the open book.
void WriteBudgetTable(DashboardPage page, PageLines &lines);
