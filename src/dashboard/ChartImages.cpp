#include "dashboard/ChartImages.h"

#include "core/ProgramFolder.h"
#include "core/ShowError.h"
#include "charts/BarChartRecipe.h"
#include "charts/ChartSpace.h"
#include "charts/GifWriter.h"
#include "data/Clock.h"
#include "data/DisplayPeriod.h"
#include "data/RecordSet.h"
#include "data/modSQL.h"
#include "data/modSQLTableExpense.h"
#include "data/modSQLTableRevenue.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace {

struct ChartImage {
    DashboardPage page;
    ChartImageKind kind;
    const char *procedure;
    QString (*statement)();
    QString failure;
};

// The day statements are the only ones given a date; the others read the
// clock themselves.
QString dayRevenue() { return SqlDayRevenueByAccount(SlashDay(Today())); }
QString dayExpense() { return SqlDayExpenseByAccount(SlashDay(Today())); }

const ChartImage kImages[] = {
    {DashboardPage::Today, ChartImageKind::Revenue, "ExportTodayRevenueBarChart()", dayRevenue,
     QStringLiteral("取得收入帳戶總計失敗！")},
    {DashboardPage::ThisWeek, ChartImageKind::Revenue, "ExportThisWeekRevenueBarChart()", SqlThisWeekRevenueByAccount,
     QStringLiteral("取得本週收入帳戶總計失敗！")},
    {DashboardPage::ThisMonth, ChartImageKind::Revenue, "ExportThisMonthRevenueBarChart()",
     SqlThisMonthRevenueByAccount, QStringLiteral("取得本月收入帳戶總計失敗！")},
    {DashboardPage::ThisYear, ChartImageKind::Revenue, "ExportThisYearRevenueBarChart()", SqlThisYearRevenueByAccount,
     QStringLiteral("取得今年收入帳戶總計失敗！")},
    {DashboardPage::Today, ChartImageKind::Expense, "ExportTodayExpenseBarChart()", dayExpense,
     QStringLiteral("取得支出帳戶總計失敗！")},
    {DashboardPage::ThisWeek, ChartImageKind::Expense, "ExportThisWeekExpenseBarChart()", SqlThisWeekExpenseByAccount,
     QStringLiteral("取得本週支出帳戶總計失敗！")},
    {DashboardPage::ThisMonth, ChartImageKind::Expense, "ExportThisMonthExpenseBarChart()",
     SqlThisMonthExpenseByAccount, QStringLiteral("取得本月支出帳戶總計失敗！")},
    {DashboardPage::ThisYear, ChartImageKind::Expense, "ExportThisYearExpenseBarChart()", SqlThisYearExpenseByAccount,
     QStringLiteral("取得今年支出帳戶總計失敗！")},
};

// What a picture is drawn from, besides its totals: this very program (a
// new build may draw differently), its Qt and the fonts and resolution
// that shape its text.
QByteArray drawingProgram()
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    QStringList parts{program.absoluteFilePath(), QString::number(program.size()),
                      QString::number(program.lastModified().toMSecsSinceEpoch()), QLatin1String(qVersion()),
                      QGuiApplication::font().toString()};
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        parts << QString::number(screen->logicalDotsPerInch()) << QString::number(screen->devicePixelRatio());
    return parts.join(QLatin1Char('\n')).toUtf8();
}

// A picture drawn from the same totals by the same program is the same
// picture. Each one carries this note of what it was drawn from, so the one
// already in the folder is kept rather than drawn again: the pictures are
// most of what a login waits for.
QByteArray drawnFrom(ChartImageKind kind, const QVariantList &categories, const QVariantList &values)
{
    static const QByteArray program = drawingProgram();
    QByteArray totals;
    QDataStream out(&totals, QIODevice::WriteOnly);
    out << static_cast<int>(kind) << categories << values;
    QCryptographicHash digest(QCryptographicHash::Sha256);
    digest.addData(program);
    digest.addData(totals);
    return QByteArrayLiteral("Lumbrix ") + digest.result().toHex();
}

const ChartImage &imageOf(DashboardPage page, ChartImageKind kind)
{
    for (const ChartImage &image : kImages) {
        if (image.page == page && image.kind == kind)
            return image;
    }
    return kImages[0];
}

} // namespace

bool ExportDashboardChart(ChartSpace &space, DashboardPage page, ChartImageKind kind, QString &error)
{
    const ChartImage &image = imageOf(page, kind);
    QVariantList categories;
    QVariantList values;
    RecordSet totals;
    if (!RunSQL(image.statement(), totals))
        ShowError(QLatin1String(image.procedure), QStringLiteral("modToday"), AppErrorNumber, image.failure);
    for (; !totals.AtEOF(); totals.MoveNext()) {
        categories << totals.Fields(QStringLiteral("Name")).Value;
        values << totals.Fields(QStringLiteral("Total")).Value;
    }
    totals.Close();

    // Cleared only now, after the query, unlike the display-period charts.
    space.Clear();
    BarChartLook look;
    look.hasTitle = false;
    look.seriesName = kind == ChartImageKind::Revenue ? QStringLiteral("收入") : QStringLiteral("支出");
    look.separator = QStringLiteral(" - ");
    AddBarChart(space, look, categories, values);

    const PageInfo &info = PageInfoOf(page);
    const QString file = TodayFolder() + QLatin1Char('/')
        + (kind == ChartImageKind::Revenue ? info.revenueImage : info.expenseImage);
    const QByteArray note = drawnFrom(kind, categories, values);
    if (ReadGifNote(file) == note)
        return true;
    return space.ExportPicture(file, QStringLiteral("gif"), 300, 150, &error, note);
}
