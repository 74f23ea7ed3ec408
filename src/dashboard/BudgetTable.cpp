/*
 * Writes the budget table as lines given to PageLines.Add, whose first number follows the nesting:
 * 4 for the table, 6 for rows, 8 for cells. kSections fixes the order, titles and headers of the
 * three sections; each section scans all rows and keeps those of its own catalog, so a row whose
 * catalog matches no section is left out. A spacer row separates sections, and the legend closes
 * the table.
 */
#include "dashboard/BudgetTable.h"

#include "dashboard/BudgetFormat.h"
#include "dashboard/HtmlText.h"
#include "dashboard/PageLines.h"

namespace {

// One section of the table; catalog is compared with BudgetRow::catalog and nameWidth sets the
// width of the account header cell.
struct Section {
    QString catalog;
    QString title;
    int nameWidth;
    QString amountHeader;
};

// The array's order is the order of the sections on the page.
const Section kSections[] = {
    {QStringLiteral("Revenue"), QStringLiteral("收入預算"), 100, QStringLiteral("收入金額")},
    {QStringLiteral("Expense"), QStringLiteral("支出預算"), 60, QStringLiteral("支出金額")},
    {QStringLiteral("Creditcard"), QStringLiteral("信用卡預算"), 60, QStringLiteral("消費金額")},
};

QString markCell(const QString &mark)
{
    // Only the good mark's tag lacks the blank before its closing bracket.
    const QString tail = mark == QLatin1String("Good.gif") ? QStringLiteral(">") : QStringLiteral(" >");
    return QStringLiteral("<TD width=16><IMG src=\"") + mark + QLatin1Char('"') + tail + QStringLiteral("</TD>");
}

QString rightCell(const QString &text)
{
    return QStringLiteral("<TD width=60 align=right>") + text + QStringLiteral("</TD>");
}

void addAccountRow(PageLines &page, const BudgetRow &row)
{
    page.Add(6, QStringLiteral("<TR>"));
    page.Add(8, markCell(BudgetMark(row.ratio)));
    // The account name is escaped for HTML; the three number cells hold formatted figures and are
    // written as they are.
    page.Add(8, QStringLiteral("<TD width=100>") + HtmlEscape(row.name) + QStringLiteral("</TD>"));
    page.Add(8, rightCell(FormatAmount(row.amount)));
    page.Add(8, rightCell(FormatAmount(row.budget)));
    // A ratio of 0.85 prints as "85.00%".
    page.Add(8, rightCell(FormatRatio(row.ratio)));
    page.Add(6, QStringLiteral("</TR>"));
}

void addSection(PageLines &page, const Section &section, const std::vector<BudgetRow> &rows)
{
    page.Add(6, QStringLiteral("<TR>"));
    page.Add(8, QStringLiteral("<TD bgColor=#99CCFF colspan=6 style=\"FONT-SIZE: 10pt; FONT-FAMILY: Arial; "
                               "FONT-WEIGHT:bold; COLOR:#000080\">&nbsp; ")
                    + section.title + QStringLiteral(" </TD>"));
    page.Add(6, QStringLiteral("</TR>"));
    page.Add(6, QStringLiteral("<TR>"));
    page.Add(8, QStringLiteral("<TD width=16> </TD>"));
    page.Add(8, QStringLiteral("<TD width=%1>帳戶</TD>").arg(section.nameWidth));
    page.Add(8, rightCell(section.amountHeader));
    page.Add(8, rightCell(QStringLiteral("預算金額")));
    page.Add(8, rightCell(QStringLiteral("達成率")));
    page.Add(6, QStringLiteral("</TR>"));
    for (const BudgetRow &row : rows) {
        // Rows keep the order they were given within each section; each section reads the whole
        // list once.
        if (row.catalog == section.catalog)
            addAccountRow(page, row);
    }
}

void addSpacer(PageLines &page)
{
    page.Add(6, QStringLiteral("<TR>"));
    page.Add(8, QStringLiteral("<TD colspan=6 >　</TD>"));
    page.Add(6, QStringLiteral("</TR>"));
}

} // namespace

void AddBudgetTable(PageLines &page, const std::vector<BudgetRow> &rows)
{
    page.Add(4, QStringLiteral("<TABLE cellSpacing=1 cellPadding=1 border=0 width=100% "
                               "style=\"FONT-SIZE: 10pt; FONT-FAMILY: Arial\">"));
    for (const Section &section : kSections) {
        // Compares addresses to find the first section, so the spacer goes between sections and
        // never before the first.
        if (&section != &kSections[0])
            addSpacer(page);
        addSection(page, section, rows);
    }
    page.Add(6, QStringLiteral("<TR>"));
    page.Add(8, QStringLiteral("<TD>&nbsp; <TD>"));
    page.Add(6, QStringLiteral("</TR>"));
    page.Add(6, QStringLiteral("<TR>"));
    // The legend's row is left open, as the table has always been written.
    page.Add(8, QStringLiteral("<TD colspan=6>預算燈號說明：<IMG src=\"Good.gif\">&nbsp;表示金額低於80%預算&nbsp;&nbsp;"
                               "<IMG src=\"warning.gif\">&nbsp;表示金額高於80%低於100%預算&nbsp;&nbsp;"
                               "<IMG src=\"poor.gif\">&nbsp;表示金額高於100%預算</TD>"));
    page.Add(4, QStringLiteral("</TABLE>"));
}

void WriteBudgetTable(DashboardPage page, PageLines &lines)
{
    // The rows come from CollectBudgetRows, which queries as of Today(); the statements need the
    // book open.
    AddBudgetTable(lines, CollectBudgetRows(page));
}
