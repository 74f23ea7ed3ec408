/*
 * Gives each dashboard page its file name, tab caption, tab link target and chart image names, all
 * from one table built on first use.
 */
#include "dashboard/DashboardPage.h"


// The reference points into a function-local static, so it stays valid for the whole run; the rows
// follow the DashboardPage enum order, because the enum value is the index.
const PageInfo &PageInfoOf(DashboardPage page)
{
    // The links are lower case while three files are not; see LinkLowerCaseName.
    static const std::array<PageInfo, 4> pages = {{
        {QStringLiteral("Today.htm"), QStringLiteral("本日"), QStringLiteral("Today.htm"),
         QStringLiteral("TodayRevenue.gif"), QStringLiteral("TodayExpense.gif")},
        {QStringLiteral("ThisWeek.htm"), QStringLiteral("本週"), QStringLiteral("thisweek.htm"),
         QStringLiteral("ThisWeekRevenue.gif"), QStringLiteral("ThisWeekExpense.gif")},
        {QStringLiteral("ThisMonth.htm"), QStringLiteral("本月"), QStringLiteral("thismonth.htm"),
         QStringLiteral("ThisMonthRevenue.gif"), QStringLiteral("ThisMonthExpense.gif")},
        {QStringLiteral("ThisYear.htm"), QStringLiteral("今年"), QStringLiteral("thisyear.htm"),
         QStringLiteral("ThisYearRevenue.gif"), QStringLiteral("ThisYearExpense.gif")},
    }};
    return pages[static_cast<size_t>(page)];
}
