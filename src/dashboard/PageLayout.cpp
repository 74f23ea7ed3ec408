/*
 * Writes one dashboard page as HTML lines into a PageLines. The page has a header declaring the
 * big-5 charset, then a tab strip with one cell per page, then the revenue and expense chart
 * sections, and last the budget table that WriteBudgetTable appends. Two helpers here build the
 * tab cells and the chart sections. The indents passed to Add only shape how the file looks.
 */
#include "dashboard/PageLayout.h"

#include "dashboard/BudgetTable.h"
#include "dashboard/PageLines.h"

namespace {

const QString kTabStripTable = QStringLiteral(
    "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" style=\"FONT-SIZE: 10pt; FONT-FAMILY: Arial\">");

// The current page's cell is bold text with no link, while every other page's cell links to that
// page's lower-case link name, so a page never links to itself.
QString tabCell(const PageInfo &tab, bool active)
{
    if (active)
        return QStringLiteral("<td bgColor=#99CCFF style=\"FONT-WEIGHT:bold; COLOR:#000080\">&nbsp;&nbsp; ")
            + tab.tab + QStringLiteral(" &nbsp;&nbsp;</td>");
    return QStringLiteral("<td bgColor=#C9FCFF>&nbsp;&nbsp; <A href=\"") + tab.link
        + QStringLiteral("\" style=\"COLOR:#000080; text-Decoration:none\">") + tab.tab
        + QStringLiteral("</A> &nbsp;&nbsp;</td>");
}

// Builds a two-column table: a caption row spanning both columns, then the 300-pixel image cell
// beside an empty cell that takes the rest of the width.
void addChartSection(PageLines &lines, const QString &title, const QString &image)
{
    lines.Add(4, QStringLiteral("<TABLE cellSpacing=0 cellPadding=0 border=0 width=100%>"));
    lines.Add(6, QStringLiteral("<TR>"));
    lines.Add(8, QStringLiteral("<TD bgColor=#99CCFF colspan=2 style=\"FONT-SIZE: 10pt; FONT-FAMILY: Arial; "
                                "FONT-WEIGHT:bold; COLOR:#000080\">&nbsp; ")
                     + title + QStringLiteral("</TD>"));
    lines.Add(6, QStringLiteral("</TR>"));
    lines.Add(6, QStringLiteral("<TR>"));
    lines.Add(8, QStringLiteral("<TD width=300 valign=top><IMG alt=\"") + title + QStringLiteral("\" src=\"") + image
                     + QStringLiteral("\"></TD>"));
    lines.Add(8, QStringLiteral("<TD width=100%>"));
    lines.Add(8, QStringLiteral("</TD>"));
    lines.Add(6, QStringLiteral("</TR>"));
    lines.Add(4, QStringLiteral("</TABLE>"));
}

} // namespace

void AddDashboardPage(PageLines &lines, DashboardPage page)
{
    const PageInfo &info = PageInfoOf(page);
    lines.Add(0, QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">"));
    lines.Add(0, QStringLiteral("<HTML><HEAD>"));
    lines.Add(0, QStringLiteral("<META http-equiv=Content-Type content=\"text/html; charset=big-5\">"));
    lines.Add(0, QStringLiteral("<META content=\"MSHTML 6.00.2800.1106\" name=GENERATOR></HEAD>"));
    lines.Add(0, QStringLiteral("<BODY>"));
    lines.Add(0, kTabStripTable);
    lines.Add(2, QStringLiteral("<tr>"));
    // Every page's tab is drawn, in the order of AllDashboardPages, and only the cell for this
    // page is marked active.
    for (const DashboardPage tab : AllDashboardPages)
        lines.Add(4, tabCell(PageInfoOf(tab), tab == page));
    lines.Add(2, QStringLiteral("</tr>"));
    lines.Add(0, QStringLiteral("</table>"));
    if (page == DashboardPage::ThisYear) {
        lines.Add(0, kTabStripTable);
        lines.Add(0, QStringLiteral("</table>"));
    }
    addChartSection(lines, QStringLiteral("收入"), info.revenueImage);
    lines.Add(2, QStringLiteral("<BR>"));
    addChartSection(lines, QStringLiteral("支出"), info.expenseImage);
    lines.Add(2, QStringLiteral("<BR>"));
    WriteBudgetTable(page, lines);
    lines.Add(2, QStringLiteral("<BR>"));
    lines.Add(0, QStringLiteral("</BODY>"));
    lines.Add(0, QStringLiteral("</HTML>"));
}
