/*
 * Tests the pane that shows the program's HTML pages. It covers loading by path with either
 * separator or a lower-case name, reporting the location, decoding pages declared as Big5 and
 * signalling each completed load. It also checks that numbers in table cells are laid out on one
 * line without changing the page on disk. Pages are written with writePage into the test folder
 * before they are loaded.
 */
#include "LumbrixTest.h"

#include "ui/panes/BrowserPane.h"

#include <QDir>
#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QTextBlock>
#include <QTextLayout>
#include <map>

namespace {

// Wraps BODY in a page whose meta tag declares Big5. An ASSERT failure here returns only from this
// helper, and the calling test carries on.
void writePage(const QString &path, const QByteArray &body)
{
    QFile page(path);
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=big-5\"></head><body>"
               + body + "</body></html>");
}

} // namespace

class BrowserPaneTest : public LumbrixTest
{
};

TEST_F(BrowserPaneTest, ShowsRewrittenPagesAndReportsWhereItIs)
{
    QDir().mkpath(Folder() + QStringLiteral("/Today"));
    const QString page = Folder() + QStringLiteral("/Today/ThisWeek.htm");
    writePage(page, "first");
    BrowserPane browser;
    int loaded = 0;
    QObject::connect(&browser, &BrowserPane::DocumentComplete, [&] { ++loaded; });

    // Backslashes in the path still reach the page written with forward slashes.
    browser.Navigate(Folder() + QStringLiteral("\\Today\\ThisWeek.htm"));
    EXPECT_EQ(browser.toPlainText(), QStringLiteral("first"));
    EXPECT_EQ(browser.LocationURL(), QUrl::fromLocalFile(page).toString());

    browser.Navigate(QStringLiteral("about:blank"));
    EXPECT_EQ(browser.LocationURL(), QStringLiteral("about:blank"));
    EXPECT_TRUE(browser.toPlainText().isEmpty());

    writePage(page, "\xA4\xB5\xA4\xE9");  // 今日 in Big5
    browser.Navigate(page);
    EXPECT_EQ(browser.toPlainText(), QStringLiteral("今日"));
    browser.Navigate(page);
    EXPECT_EQ(browser.toPlainText(), QStringLiteral("今日"));
    // There have been four navigations so far, about:blank and the repeated page included, and
    // each was signalled once.
    EXPECT_EQ(loaded, 4);

    // A link written in lower case reaches the mixed-case file.
    browser.Navigate(Folder() + QStringLiteral("/Today/thisweek.htm"));
    EXPECT_EQ(browser.toPlainText(), QStringLiteral("今日"));
}

namespace {

// How many lines each table cell holding a number takes, by its text.
std::map<QString, int> CellLines(QTextBrowser &browser)
{
    browser.document()->documentLayout()->documentSize();   // lays the page out
    std::map<QString, int> lines;
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
        // Only blocks with a percent sign or a comma are kept; in the budget row these are the
        // three number cells and not the name cell.
        if (block.text().contains(QLatin1Char('%')) || block.text().contains(QLatin1Char(',')))
            lines[block.text()] = block.layout()->lineCount();
    }
    return lines;
}

} // namespace

TEST_F(BrowserPaneTest, KeepsNumbersOfATableOnOneLineAsABrowserWould)
{
    // A budget row in a pane narrower than the table wants.
    const QString page = Folder() + QStringLiteral("/Budget.htm");
    writePage(page, "<table width=100% border=1><tr><td>\xa5\xcd\xac\xa1\xb6\x4f</td><td align=right>2,147,533,647</td>"
                    "<td align=right>13766241 / 32.69%</td><td align=right>-1,183,290</td></tr></table>");
    // The page's bytes are kept so that the end of the test can show the pane changed nothing on
    // disk.
    const QByteArray bytes = [&] {
        QFile file(page);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QTextBrowser plain;
    BrowserPane browser;
    // Both panes get the same small size and the same page, so the plain one shows the wrapping
    // the pane must avoid.
    for (QTextBrowser *pane : {&plain, static_cast<QTextBrowser *>(&browser)}) {
        pane->resize(160, 200);
        pane->show();
        pane->setSource(QUrl::fromLocalFile(page));
    }

    const std::map<QString, int> wrapped = CellLines(plain);
    // Three number cells, keyed by their text.
    ASSERT_EQ(wrapped.size(), 3u);
    EXPECT_GT(wrapped.at(QStringLiteral("2,147,533,647")), 1);   // what the pane must not do
    for (const auto &[text, lines] : CellLines(browser))
        EXPECT_EQ(lines, 1) << text.toStdString();
    // Styled in the pane, not in the page.
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}
