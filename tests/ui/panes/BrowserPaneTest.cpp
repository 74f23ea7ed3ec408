#include "LumbrixTest.h"

#include "ui/panes/BrowserPane.h"

#include <QDir>
#include <QFile>

namespace {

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
    EXPECT_EQ(loaded, 4);

    // A link written in lower case reaches the mixed-case file.
    browser.Navigate(Folder() + QStringLiteral("/Today/thisweek.htm"));
    EXPECT_EQ(browser.toPlainText(), QStringLiteral("今日"));
}
