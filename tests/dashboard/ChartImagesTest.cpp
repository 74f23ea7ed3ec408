/*
 * Tests the bar-chart GIFs behind the dashboard pages. ExportDashboardChart fills the given
 * ChartSpace with one chart of account totals for a page's period and kind, and writes it as a 300
 * × 150 GIF into Folder()/Today. ShowToday does this for every page and kind, writes the pages and
 * shows the start page in the browser pane. The tests check each chart's totals, that write
 * failures give one critical report and keep the old files, that an unchanged picture is left
 * untouched, and that a failed query still writes an empty chart.
 */
#include "DashboardFixture.h"
#include "FileSizeLimit.h"

#include "core/ShowError.h"
#include "charts/ChartSpace.h"
#include "dashboard/ChartImages.h"
#include "dashboard/modToday.h"
#include "data/ProgramState.h"
#include "data/modSQL.h"
#include "ui/panes/BrowserPane.h"
#include "ui/panes/MainPanes.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QWidget>
#include <map>

namespace {

using Totals = std::map<QString, double>;

// Maps each category label to the first series' value at the same index, so comparisons ignore
// category order.
Totals chartTotals(const Chart &chart)
{
    Totals totals;
    for (qsizetype i = 0; i < chart.Categories.size(); ++i)
        totals[chart.Categories[i].toString()] = chart.SeriesCollection.at(0).NumberAt(static_cast<int>(i));
    return totals;
}

void expectGif300x150(const QString &path)
{
    QImageReader reader(path);
    // The file must read as a GIF of exactly 300 × 150.
    EXPECT_EQ(reader.format(), QByteArray("gif")) << path.toStdString();
    EXPECT_EQ(reader.size(), QSize(300, 150)) << path.toStdString();
}

// Bars, labels and axis need more than the ground's one colour.
bool hasDrawing(const QString &path)
{
    // An unreadable file gives a null image with no rows, so this returns false.
    const QImage image(path);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Every pixel is compared with the top-left one, taken as the ground colour.
            if (image.pixel(x, y) != image.pixel(0, 0))
                return true;
        }
    }
    return false;
}

} // namespace

class ChartImagesTest : public DashboardTest
{
protected:
    void SetUp() override
    {
        DashboardTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(Folder() + QStringLiteral("/Today")));
        // Budgets are 0 because only the entries matter here. The fourth account has no entries
        // and, per the first test's cases, gets no category.
        salaryID = AddAccount(QStringLiteral("Revenue"), QStringLiteral("薪水"), QStringLiteral("0"));
        const QString &salary = salaryID;
        const QString bonus = AddAccount(QStringLiteral("Revenue"), QStringLiteral("獎金"), QStringLiteral("0"));
        mealsID = AddAccount(QStringLiteral("Expense"), QStringLiteral("餐費"), QStringLiteral("0"));
        const QString &meals = mealsID;
        AddAccount(QStringLiteral("Revenue"), QStringLiteral("利息"), QStringLiteral("0"));
        // Today is Thursday 2005/03/17, so the week runs from Sunday 03/13 to Saturday 03/19.
        AddRevenue(salary, QStringLiteral("2005/03/17"), QStringLiteral("10"));  // today
        AddRevenue(salary, QStringLiteral("2005/03/13"), QStringLiteral("20"));  // the week's Sunday
        AddRevenue(salary, QStringLiteral("2005/03/12"), QStringLiteral("40"));  // Saturday before
        AddRevenue(salary, QStringLiteral("2005/03/31"), QStringLiteral("80"));  // month's end
        AddRevenue(salary, QStringLiteral("2005/01/01"), QStringLiteral("160"));
        AddRevenue(salary, QStringLiteral("2004/12/31"), QStringLiteral("320")); // last year
        AddRevenue(bonus, QStringLiteral("2005/02/01"), QStringLiteral("5"));
        // The expected expense totals are 0 today, 7 this week, 7 + 1 = 8 this month and 8 this
        // year.
        AddExpense(meals, QStringLiteral("2005/03/19"), QStringLiteral("7"));    // the week's Saturday
        AddExpense(meals, QStringLiteral("2005/03/20"), QStringLiteral("1"));
    }

    // Kept so later tests can add entries to the same accounts.
    QString salaryID;
    QString mealsID;
};

TEST_F(ChartImagesTest, EachImageChartsItsOwnRangeAndIsWrittenAsGif)
{
    struct Case {
        DashboardPage page;
        ChartImageKind kind;
        QString file;
        Totals totals;
    };
    const QString salary = QStringLiteral("薪水");
    const QString meals = QStringLiteral("餐費");
    // Revenue per period from SetUp is 30 for the week (10 + 20), 150 for the month (30 + 40 + 80)
    // and 310 for the year (150 + 160). The other account's 5 appears only in the year. Entries
    // later in the month count, and 2004 counts for none. Today's expenses give no categories at
    // all.
    const Case cases[] = {
        {DashboardPage::Today, ChartImageKind::Revenue, QStringLiteral("TodayRevenue.gif"), {{salary, 10}}},
        {DashboardPage::ThisWeek, ChartImageKind::Revenue, QStringLiteral("ThisWeekRevenue.gif"), {{salary, 30}}},
        {DashboardPage::ThisMonth, ChartImageKind::Revenue, QStringLiteral("ThisMonthRevenue.gif"), {{salary, 150}}},
        {DashboardPage::ThisYear, ChartImageKind::Revenue, QStringLiteral("ThisYearRevenue.gif"),
         {{salary, 310}, {QStringLiteral("獎金"), 5}}},
        {DashboardPage::Today, ChartImageKind::Expense, QStringLiteral("TodayExpense.gif"), {}},
        {DashboardPage::ThisWeek, ChartImageKind::Expense, QStringLiteral("ThisWeekExpense.gif"), {{meals, 7}}},
        {DashboardPage::ThisMonth, ChartImageKind::Expense, QStringLiteral("ThisMonthExpense.gif"), {{meals, 8}}},
        {DashboardPage::ThisYear, ChartImageKind::Expense, QStringLiteral("ThisYearExpense.gif"), {{meals, 8}}},
    };
    // One space is reused, so a ChartCount() of 1 shows each export replaces the previous chart
    // instead of adding to it.
    ChartSpace space;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        QString error;
        ASSERT_TRUE(ExportDashboardChart(space, c.page, c.kind, error)) << error.toStdString();
        ASSERT_EQ(space.ChartCount(), 1);
        const Chart &chart = space.Charts(0);
        EXPECT_FALSE(chart.HasTitle);
        EXPECT_EQ(chart.SeriesCollection.at(0).Name,
                  c.kind == ChartImageKind::Revenue ? QStringLiteral("收入") : QStringLiteral("支出"));
        EXPECT_EQ(chart.SeriesCollection.at(0).DataLabelsCollection.at(0).Separator, QStringLiteral(" - "));
        EXPECT_EQ(chartTotals(chart), c.totals);
        expectGif300x150(Folder() + QStringLiteral("/Today/") + c.file);
        // An empty chart need not draw anything but ground, so only charts with bars are checked
        // for drawing.
        if (!c.totals.empty()) {
            EXPECT_TRUE(hasDrawing(Folder() + QStringLiteral("/Today/") + c.file));
        }
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ChartImagesTest, ShowTodayWritesEverythingAndShowsTheStartPage)
{
    LoosePanes loose;
    loose.ShowOnly(&loose.browser);
    loose.window.show();
    // The start page is set to the month page in backslash form under Folder(); the browser must
    // end on that file.
    TodayFile = Folder() + QStringLiteral("\\Today\\ThisMonth.htm");

    ShowToday(loose.Panes());

    for (const DashboardPage page : AllDashboardPages) {
        EXPECT_TRUE(QFile::exists(DashboardPagePath(page)));
        expectGif300x150(Folder() + QStringLiteral("/Today/") + PageInfoOf(page).revenueImage);
        expectGif300x150(Folder() + QStringLiteral("/Today/") + PageInfoOf(page).expenseImage);
    }
    EXPECT_TRUE(loose.browser.isVisible());
    EXPECT_TRUE(loose.tree.isEnabled());
    EXPECT_TRUE(loose.toolBar.isEnabled());
    EXPECT_TRUE(loose.browser.LocationURL().endsWith(QStringLiteral("/Today/ThisMonth.htm")))
        << loose.browser.LocationURL().toStdString();
    // Text from the month page itself, showing the browser loaded the page and not just its
    // address.
    EXPECT_TRUE(loose.browser.toPlainText().contains(QStringLiteral("本月")));
    // The chart space keeps the last image drawn: this year's expenses.
    ASSERT_EQ(loose.chart.ChartCount(), 1);
    EXPECT_EQ(loose.chart.Charts(0).SeriesCollection.at(0).Name, QStringLiteral("支出"));
    EXPECT_EQ(chartTotals(loose.chart.Charts(0)), Totals({{QStringLiteral("餐費"), 8}}));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ChartImagesTest, UnwritableTodayFolderIsReportedOnceAndTheProgramGoesOn)
{
    // A plain file where the folder should be refuses every write, whoever runs.
    ASSERT_TRUE(QDir(Folder() + QStringLiteral("/Today")).removeRecursively());
    QFile blocker(Folder() + QStringLiteral("/Today"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ChartSpace chart;
    BrowserPane browser;
    // Only the chart and browser panes are given; the other four slots are null.
    const MainPanes panes{nullptr, nullptr, nullptr, nullptr, &chart, &browser};

    ShowToday(panes);

    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].icon, MsgIcon::Critical);
    // The report carries ShowToday()'s own name and appears once, not once per failed file.
    EXPECT_TRUE(messages.shown[0].text.contains(QStringLiteral("ShowToday()")));
}

TEST_F(ChartImagesTest, ANearlyFullDiskKeepsEveryOldFileAndNamesThemInOneReport)
{
    ChartSpace chart;
    BrowserPane browser;
    const MainPanes panes{nullptr, nullptr, nullptr, nullptr, &chart, &browser};
    ShowToday(panes);
    ASSERT_TRUE(messages.shown.empty());
    QStringList files;
    for (const DashboardPage page : AllDashboardPages)
        files << DashboardPagePath(page) << Folder() + QStringLiteral("/Today/") + PageInfoOf(page).revenueImage
              << Folder() + QStringLiteral("/Today/") + PageInfoOf(page).expenseImage;
    std::map<QString, QByteArray> before;
    for (const QString &file : files) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        before[file] = f.readAll();
    }
    // Today's new totals change every picture, so each is written again.
    AddRevenue(salaryID, QStringLiteral("2005/03/17"), QStringLiteral("1"));
    AddExpense(mealsID, QStringLiteral("2005/03/17"), QStringLiteral("1"));

    {
        // While this block runs every rewrite is expected to be refused, since no page or picture
        // fits in 64 bytes.
        const FileSizeLimit nearlyFull(64);
        ShowToday(panes);
    }

    ASSERT_EQ(messages.shown.size(), 1u);
    for (const QString &file : files) {
        // The one report names every page and picture that could not be written.
        EXPECT_TRUE(messages.shown[0].text.contains(file)) << file.toStdString();
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before[file]) << file.toStdString();
    }
}

TEST_F(ChartImagesTest, APictureIsDrawnAgainOnlyWhenWhatItShowsHasChanged)
{
    ChartSpace chart;
    BrowserPane browser;
    const MainPanes panes{nullptr, nullptr, nullptr, nullptr, &chart, &browser};
    // Path of a page's revenue or expense picture under Folder()/Today.
    const auto picture = [this](DashboardPage page, ChartImageKind kind) {
        const PageInfo &info = PageInfoOf(page);
        return Folder() + QStringLiteral("/Today/")
            + (kind == ChartImageKind::Revenue ? info.revenueImage : info.expenseImage);
    };
    // A mark after a picture's end, which no reader sees, stays only while
    // the file is left as it is.
    const auto marked = [](const QString &file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) && f.readAll().endsWith("kept");
    };
    // An ASSERT inside this lambda returns only from the lambda, so a failed open stops the
    // marking but not the test.
    const auto markAll = [&] {
        for (const DashboardPage page : AllDashboardPages) {
            for (const ChartImageKind kind : {ChartImageKind::Revenue, ChartImageKind::Expense}) {
                QFile f(picture(page, kind));
                ASSERT_TRUE(f.open(QIODevice::Append));
                f.write("kept");
            }
        }
    };

    ShowToday(panes);
    markAll();
    // Nothing has changed since the first run, so this run must leave every mark in place.
    ShowToday(panes);
    for (const DashboardPage page : AllDashboardPages) {
        EXPECT_TRUE(marked(picture(page, ChartImageKind::Revenue)));
        EXPECT_TRUE(marked(picture(page, ChartImageKind::Expense)));
    }
    // The chart space still holds the last chart, as if it had been drawn.
    EXPECT_EQ(chartTotals(chart.Charts(0)), Totals({{QStringLiteral("餐費"), 8}}));

    // A revenue today changes the four revenue pictures only; a picture that
    // is not the program's own, or is gone, is drawn again.
    AddRevenue(salaryID, QStringLiteral("2005/03/17"), QStringLiteral("1"));
    {
        QFile other(picture(DashboardPage::ThisYear, ChartImageKind::Expense));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        // Cuts the file down to a bare GIF header, which no longer matches what the program wrote.
        other.write("GIF89a");
    }
    ASSERT_TRUE(QFile::remove(picture(DashboardPage::ThisMonth, ChartImageKind::Expense)));
    ShowToday(panes);
    for (const DashboardPage page : AllDashboardPages) {
        SCOPED_TRACE(PageInfoOf(page).revenueImage.toStdString());
        // The new revenue falls on today and so in every period, so all revenue pictures are
        // rewritten and lose their marks.
        EXPECT_FALSE(marked(picture(page, ChartImageKind::Revenue)));
        expectGif300x150(picture(page, ChartImageKind::Revenue));
        expectGif300x150(picture(page, ChartImageKind::Expense));
    }
    // The expense totals did not change, so today's and this week's expense pictures keep their
    // marks.
    EXPECT_TRUE(marked(picture(DashboardPage::Today, ChartImageKind::Expense)));
    EXPECT_TRUE(marked(picture(DashboardPage::ThisWeek, ChartImageKind::Expense)));
    EXPECT_TRUE(hasDrawing(picture(DashboardPage::ThisYear, ChartImageKind::Expense)));
    // On failure, prints every message that was shown.
    EXPECT_TRUE(messages.shown.empty()) << messages.Texts().join('\n').toStdString();
}

TEST_F(ChartImagesTest, FailedStatementIsReportedByItsProcedureAndAnEmptyChartStillWritten)
{
    struct Case {
        DashboardPage page;
        ChartImageKind kind;
        const char *procedure;
        const char *message;
    };
    const Case cases[] = {
        {DashboardPage::Today, ChartImageKind::Revenue, "ExportTodayRevenueBarChart()", "取得收入帳戶總計失敗！"},
        {DashboardPage::ThisWeek, ChartImageKind::Revenue, "ExportThisWeekRevenueBarChart()", "取得本週收入帳戶總計失敗！"},
        {DashboardPage::ThisMonth, ChartImageKind::Revenue, "ExportThisMonthRevenueBarChart()", "取得本月收入帳戶總計失敗！"},
        {DashboardPage::ThisYear, ChartImageKind::Revenue, "ExportThisYearRevenueBarChart()", "取得今年收入帳戶總計失敗！"},
        {DashboardPage::Today, ChartImageKind::Expense, "ExportTodayExpenseBarChart()", "取得支出帳戶總計失敗！"},
        {DashboardPage::ThisWeek, ChartImageKind::Expense, "ExportThisWeekExpenseBarChart()", "取得本週支出帳戶總計失敗！"},
        {DashboardPage::ThisMonth, ChartImageKind::Expense, "ExportThisMonthExpenseBarChart()", "取得本月支出帳戶總計失敗！"},
        {DashboardPage::ThisYear, ChartImageKind::Expense, "ExportThisYearExpenseBarChart()", "取得今年支出帳戶總計失敗！"},
    };
    // Without the book every statement fails.
    CloseConnection();
    ChartSpace space;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.procedure);
        // Cleared each round, so the last message belongs to this case.
        messages.Clear();
        QString error;
        // The export is expected to succeed even though its query failed.
        EXPECT_TRUE(ExportDashboardChart(space, c.page, c.kind, error));
        EXPECT_EQ(ErrorMessageText(QLatin1String(c.procedure), QStringLiteral("modToday"), AppErrorNumber,
                                   QString::fromUtf8(c.message)),
                  messages.Texts().value(messages.Texts().size() - 1));
        ASSERT_EQ(space.ChartCount(), 1);
        // The chart is still made and written, only with no categories.
        EXPECT_TRUE(space.Charts(0).Categories.isEmpty());
    }
}

TEST_F(ChartImagesTest, EveryGridlineOfAPictureIsWholeAndHasItsTickText)
{
    // This year's revenue: 310, 5 and 18,500 scale the axis to 20,000 in
    // steps of 5,000.
    const QString shop = AddAccount(QStringLiteral("Revenue"), QStringLiteral("兼職"), QStringLiteral("0"));
    AddRevenue(shop, QStringLiteral("2005/03/01"), QStringLiteral("18500"));
    ChartSpace space;
    QString error;
    ASSERT_TRUE(ExportDashboardChart(space, DashboardPage::ThisYear, ChartImageKind::Revenue, error))
        << error.toStdString();
    const QImage image = QImage(Folder() + QStringLiteral("/Today/ThisYearRevenue.gif"))
                             .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(300, 150));

    // A gridline is a row whose grey runs, unbroken but for the bars, over
    // most of the picture; each has tick text in front of it.
    const QRgb grid = qRgb(0xcc, 0xcc, 0xcc);
    int gridlines = 0;
    for (int y = 0; y < image.height(); ++y) {
        int first = -1;
        int greys = 0;
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == grid) {
                // Keeps the leftmost grey pixel, where the gridline begins.
                first = first < 0 ? x : first;
                ++greys;
            }
        }
        // With a width of 300 a row needs at least 100 grey pixels; bars cross the lines, so a
        // full run is not required.
        if (greys < image.width() / 3)
            continue;
        ++gridlines;
        bool text = false;
        // Looks for tick text from 6 rows above to 6 rows below, left of the line's start with a
        // 2-pixel gap; a pixel darker than grey 110 counts as text.
        for (int ty = std::max(0, y - 6); ty <= std::min(image.height() - 1, y + 6) && !text; ++ty) {
            for (int x = 0; x < first - 2 && !text; ++x)
                text = qGray(image.pixel(x, ty)) < 110;
        }
        EXPECT_TRUE(text) << "no tick text at row " << y;
    }
    // At least two lines, so a picture with no gridlines cannot pass.
    EXPECT_GE(gridlines, 2);
}
