/*
 * Checks the pages WriteDashboardPage writes into the book folder's Today directory. The today
 * page is compared line for line with a known page, and every page is checked for its tab row,
 * empty table and chart images. Each page's tab links are followed, account names are checked for
 * escaping and for references to characters Big5 lacks, and the installed GIF marks and waiting
 * page are checked. The pure helpers EncodeBig5 and HtmlEscape are tested on their own. Each page
 * test makes the Today folder before writing into it.
 */
#include "DashboardFixture.h"

#include "core/ShowError.h"
#include "dashboard/Big5Text.h"
#include "dashboard/HtmlText.h"
#include "dashboard/modToday.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <filesystem>

namespace {

// The today page of a book with one expense account of monthly budget 3100
// (100 a day in March) that spent 80 today.
const char *const kTodayPage = R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0 Transitional//EN">
<HTML><HEAD>
<META http-equiv=Content-Type content="text/html; charset=big-5">
<META content="MSHTML 6.00.2800.1106" name=GENERATOR></HEAD>
<BODY>
<table border="0" cellpadding="0" cellspacing="0" style="FONT-SIZE: 10pt; FONT-FAMILY: Arial">
  <tr>
    <td bgColor=#99CCFF style="FONT-WEIGHT:bold; COLOR:#000080">&nbsp;&nbsp; 本日 &nbsp;&nbsp;</td>
    <td bgColor=#C9FCFF>&nbsp;&nbsp; <A href="thisweek.htm" style="COLOR:#000080; text-Decoration:none">本週</A> &nbsp;&nbsp;</td>
    <td bgColor=#C9FCFF>&nbsp;&nbsp; <A href="thismonth.htm" style="COLOR:#000080; text-Decoration:none">本月</A> &nbsp;&nbsp;</td>
    <td bgColor=#C9FCFF>&nbsp;&nbsp; <A href="thisyear.htm" style="COLOR:#000080; text-Decoration:none">今年</A> &nbsp;&nbsp;</td>
  </tr>
</table>
    <TABLE cellSpacing=0 cellPadding=0 border=0 width=100%>
      <TR>
        <TD bgColor=#99CCFF colspan=2 style="FONT-SIZE: 10pt; FONT-FAMILY: Arial; FONT-WEIGHT:bold; COLOR:#000080">&nbsp; 收入</TD>
      </TR>
      <TR>
        <TD width=300 valign=top><IMG alt="收入" src="TodayRevenue.gif"></TD>
        <TD width=100%>
        </TD>
      </TR>
    </TABLE>
  <BR>
    <TABLE cellSpacing=0 cellPadding=0 border=0 width=100%>
      <TR>
        <TD bgColor=#99CCFF colspan=2 style="FONT-SIZE: 10pt; FONT-FAMILY: Arial; FONT-WEIGHT:bold; COLOR:#000080">&nbsp; 支出</TD>
      </TR>
      <TR>
        <TD width=300 valign=top><IMG alt="支出" src="TodayExpense.gif"></TD>
        <TD width=100%>
        </TD>
      </TR>
    </TABLE>
  <BR>
    <TABLE cellSpacing=1 cellPadding=1 border=0 width=100% style="FONT-SIZE: 10pt; FONT-FAMILY: Arial">
      <TR>
        <TD bgColor=#99CCFF colspan=6 style="FONT-SIZE: 10pt; FONT-FAMILY: Arial; FONT-WEIGHT:bold; COLOR:#000080">&nbsp; 收入預算 </TD>
      </TR>
      <TR>
        <TD width=16> </TD>
        <TD width=100>帳戶</TD>
        <TD width=60 align=right>收入金額</TD>
        <TD width=60 align=right>預算金額</TD>
        <TD width=60 align=right>達成率</TD>
      </TR>
      <TR>
        <TD colspan=6 >　</TD>
      </TR>
      <TR>
        <TD bgColor=#99CCFF colspan=6 style="FONT-SIZE: 10pt; FONT-FAMILY: Arial; FONT-WEIGHT:bold; COLOR:#000080">&nbsp; 支出預算 </TD>
      </TR>
      <TR>
        <TD width=16> </TD>
        <TD width=60>帳戶</TD>
        <TD width=60 align=right>支出金額</TD>
        <TD width=60 align=right>預算金額</TD>
        <TD width=60 align=right>達成率</TD>
      </TR>
      <TR>
        <TD width=16><IMG src="warning.gif" ></TD>
        <TD width=100>餐費</TD>
        <TD width=60 align=right>80</TD>
        <TD width=60 align=right>100</TD>
        <TD width=60 align=right>80.00%</TD>
      </TR>
      <TR>
        <TD colspan=6 >　</TD>
      </TR>
      <TR>
        <TD bgColor=#99CCFF colspan=6 style="FONT-SIZE: 10pt; FONT-FAMILY: Arial; FONT-WEIGHT:bold; COLOR:#000080">&nbsp; 信用卡預算 </TD>
      </TR>
      <TR>
        <TD width=16> </TD>
        <TD width=60>帳戶</TD>
        <TD width=60 align=right>消費金額</TD>
        <TD width=60 align=right>預算金額</TD>
        <TD width=60 align=right>達成率</TD>
      </TR>
      <TR>
        <TD>&nbsp; <TD>
      </TR>
      <TR>
        <TD colspan=6>預算燈號說明：<IMG src="Good.gif">&nbsp;表示金額低於80%預算&nbsp;&nbsp;<IMG src="warning.gif">&nbsp;表示金額高於80%低於100%預算&nbsp;&nbsp;<IMG src="poor.gif">&nbsp;表示金額高於100%預算</TD>
    </TABLE>
  <BR>
</BODY>
</HTML>)";

// The expected page has LF line ends in the source, so splitting at LF gives lines comparable to
// the file's, which PageFileLines has already split at CR LF.
QStringList expectedLines(const char *page)
{
    return QString::fromUtf8(page).split(QLatin1Char('\n'));
}

} // namespace

TEST_F(DashboardTest, TodayPageIsWrittenLineForLineInBig5WithCrLf)
{
    // A monthly budget of 3100 over March's 31 days gives the 100 a day shown on the page. The 80
    // spent today is 80.00% of that, which draws the warning mark.
    const QString meals = AddAccount(QStringLiteral("Expense"), QStringLiteral("餐費"), QStringLiteral("3100"));
    AddExpense(meals, QStringLiteral("2005/03/17"), QStringLiteral("80"));
    // Yesterday's 500 must stay off the today page, which shows only the 80.
    AddExpense(meals, QStringLiteral("2005/03/16"), QStringLiteral("500"));

    QString error;
    ASSERT_TRUE(QDir().mkpath(Folder() + QStringLiteral("/Today")));
    ASSERT_TRUE(WriteDashboardPage(DashboardPage::Today, error)) << error.toStdString();
    const QStringList lines = PageFileLines(DashboardPagePath(DashboardPage::Today));
    const QStringList expected = expectedLines(kTodayPage);
    // The sizes are checked first so the loop never reads past either list, and each mismatch
    // names its line counted from 1.
    ASSERT_EQ(lines.size(), expected.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

TEST_F(DashboardTest, OnlyTheYearPageHasTheEmptyTableAfterItsTabs)
{
    ASSERT_TRUE(QDir().mkpath(Folder() + QStringLiteral("/Today")));
    for (const DashboardPage page : AllDashboardPages) {
        QString error;
        ASSERT_TRUE(WriteDashboardPage(page, error)) << error.toStdString();
        const QStringList lines = PageFileLines(DashboardPagePath(page));
        ASSERT_GT(lines.size(), 15);
        // In the today page above, index 5 opens the tab table and index 12 closes it. The year
        // page repeats the opening line at 13 and closes it at once at 14. The size check above
        // keeps both indexes in range.
        const bool emptyTable = lines[13] == lines[5] && lines[14] == QStringLiteral("</table>");
        EXPECT_EQ(emptyTable, page == DashboardPage::ThisYear) << PageInfoOf(page).file.toStdString();
        // The page's own tab is the one without a link.
        const QString activeTab = QStringLiteral("&nbsp;&nbsp; ") + PageInfoOf(page).tab + QStringLiteral(" &nbsp;&nbsp;");
        EXPECT_EQ(lines.filter(activeTab).size(), 1);
        // There are four tabs in all: the page's own appears once without a link, and the other
        // three carry the only <A href= links on the page.
        EXPECT_EQ(lines.filter(QStringLiteral("<A href=")).size(), 3);
        // Each page names its own revenue and expense chart images exactly once.
        EXPECT_EQ(lines.filter(QStringLiteral("src=\"") + PageInfoOf(page).revenueImage).size(), 1);
        EXPECT_EQ(lines.filter(QStringLiteral("src=\"") + PageInfoOf(page).expenseImage).size(), 1);
    }
}

TEST_F(DashboardTest, TabLinksLeadToThePagesWhereLetterCaseMatters)
{
    ASSERT_TRUE(QDir().mkpath(Folder() + QStringLiteral("/Today")));
    // All pages are written before any link is checked, so a link to a page later in the list
    // already has a target.
    for (const DashboardPage page : AllDashboardPages) {
        QString error;
        ASSERT_TRUE(WriteDashboardPage(page, error)) << error.toStdString();
    }
    for (const DashboardPage page : AllDashboardPages) {
        const QFileInfo link(Folder() + QStringLiteral("/Today/") + PageInfoOf(page).link);
        ASSERT_TRUE(link.exists()) << PageInfoOf(page).link.toStdString();
        // Comparing canonical paths accepts either a symlink or a plain file at the link's name,
        // as long as both resolve to the written page.
        EXPECT_EQ(link.canonicalFilePath(), QFileInfo(DashboardPagePath(page)).canonicalFilePath());
        // Relative, so the folder can be moved or copied as a whole.
        if (link.isSymLink()) {
            // read_symlink gives the stored target, which must be the bare file name of the page
            // rather than a full path.
            EXPECT_EQ(std::filesystem::read_symlink(link.filePath().toStdString()).string(),
                      PageInfoOf(page).file.toStdString());
        }
    }
    // A second run finds the links in place and leaves them.
    QString error;
    // Writing again with the links already present must still succeed and leave thisweek.htm a
    // symlink.
    EXPECT_TRUE(WriteDashboardPage(DashboardPage::ThisWeek, error));
    EXPECT_TRUE(QFileInfo(Folder() + QStringLiteral("/Today/thisweek.htm")).isSymLink());
}

TEST_F(DashboardTest, AccountNamesCannotBreakThePageAndKeepCharactersBig5Lacks)
{
    // The markup, quotes and ampersand in this name must reach the page escaped, as the byte check
    // below expects.
    AddAccount(QStringLiteral("Expense"), QStringLiteral("<b>\"Tom\" & Jerry</b>"), QStringLiteral("3100"));
    // U+20000 and U+1F600 lie outside Big5, so they must be written as the references 131072 and
    // 128512, while the two Big5 characters between them stay encoded bytes.
    AddAccount(QStringLiteral("Expense"), QStringLiteral("𠀀房😀租"), QStringLiteral("3100"));
    ASSERT_TRUE(QDir().mkpath(Folder() + QStringLiteral("/Today")));
    QString error;
    ASSERT_TRUE(WriteDashboardPage(DashboardPage::ThisMonth, error));

    const QByteArray bytes = ReadFile(DashboardPagePath(DashboardPage::ThisMonth));
    EXPECT_TRUE(bytes.contains("<TD width=100>&lt;b&gt;&quot;Tom&quot; &amp; Jerry&lt;/b&gt;</TD>"));
    // No '?' anywhere in the file shows that no character was replaced by a question mark during
    // encoding.
    EXPECT_FALSE(bytes.contains('?'));
    const QStringList lines = PageFileLines(DashboardPagePath(DashboardPage::ThisMonth));
    // The references are plain ASCII, so they survive the Big5 decode and appear in the line
    // exactly as written.
    EXPECT_TRUE(lines.contains(QStringLiteral("        <TD width=100>&#131072;房&#128512;租</TD>")));
}

TEST(Big5TextTest, EncodesPieceByPieceWithReferencesForWhatBig5Lacks)
{
    struct Case {
        QString text;
        QByteArray big5;
    };
    // ASCII passes through unchanged, and each code point outside Big5 becomes one decimal
    // reference. A surrogate pair therefore gives one reference, U+20000 twice gives two, and
    // empty text gives an empty array.
    const Case cases[] = {
        {QStringLiteral("abc"), "abc"},
        {QStringLiteral("收入"), "\xA6\xAC\xA4\x4A"},
        {QStringLiteral("　"), "\xA1\x40"},
        {QStringLiteral("a😀b"), "a&#128512;b"},
        {QStringLiteral("𠀀𠀀"), "&#131072;&#131072;"},
        {QStringLiteral("é收"), "&#233;\xA6\xAC"},
        {QString(), QByteArray()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(EncodeBig5(c.text), std::optional<QByteArray>(c.big5)) << c.text.toStdString();
}

TEST(HtmlTextTest, EscapesTheFourMarkupCharactersOnly)
{
    // The apostrophe and the non-ASCII character are left as they are.
    EXPECT_EQ(HtmlEscape(QStringLiteral("a&b<c>d\"e'f 收")), QStringLiteral("a&amp;b&lt;c&gt;d&quot;e'f 收"));
    // Escaping is not idempotent: an existing entity has its ampersand escaped again.
    EXPECT_EQ(HtmlEscape(QStringLiteral("&amp;")), QStringLiteral("&amp;amp;"));
}

TEST_F(DashboardTest, WaitingPageAndBudgetMarksShipWithTheProgram)
{
    // Each budget mark must be a GIF that actually decodes, not just a file with the right name.
    for (const char *mark : {"Good.gif", "warning.gif", "poor.gif"}) {
        QImageReader reader(Folder() + QStringLiteral("/Today/") + QLatin1String(mark));
        EXPECT_EQ(reader.format(), QByteArray("gif")) << mark;
        EXPECT_FALSE(reader.read().isNull()) << mark;
    }
    // The waiting page only has to exist here; ShowWaitingTest checks that it gets loaded.
    EXPECT_TRUE(QFile::exists(Folder() + QStringLiteral("/Today/waiting.htm")));
}
