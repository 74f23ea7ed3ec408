/*
 * Checks the help command and the manual it shows. Help opens the installed manual in a window of
 * its own, which the tests find by object name under the main window. The back, forward and home
 * buttons move through that window's pages, and a second request reuses the window until it is
 * closed and deleted. A crawler built on ReadPage walks the manual from its index page, breadth
 * first, and checks titles, link targets, in-page anchors, pictures, and that every HTML file in
 * the folder is reached. The About box is checked for the manual's path and its licence text.
 */
#include "CommandsFixture.h"

#include "ui/main/ProductInfo.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

namespace {

class HelpTest : public CommandsFixture
{
protected:
    // Returns null once the window has been deleted, which the last steps of the help test rely
    // on.
    QWidget *HelpWindow() const { return window->findChild<QWidget *>(QStringLiteral("frmHelp")); }
};

// The links and pictures one page of the manual refers to, as its reader's
// window resolves them.
struct PageRefs
{
    QString title;
    // The anchor names the page defines, used later to check links that end in a fragment.
    QSet<QString> anchors;
    QList<QUrl> links;
    QList<QUrl> pictures;
};

// Parses the file with QTextDocument, so links and pictures are seen as the rich text engine reads
// them. Each href and image name is resolved against the page's own URL, so "start.html" on the
// index page becomes a file in the same folder. A file that will not open fails the test but still
// yields an empty PageRefs.
PageRefs ReadPage(const QUrl &page)
{
    QFile file(page.toLocalFile());
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << page.toString().toStdString();
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    PageRefs refs;
    refs.title = document.metaInformation(QTextDocument::DocumentTitle);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            for (const QString &name : format.anchorNames())
                refs.anchors.insert(name);
            // Anchor formats without an href only mark targets and are not followed.
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                refs.links << page.resolved(QUrl(format.anchorHref()));
            if (format.isImageFormat())
                refs.pictures << page.resolved(QUrl(format.toImageFormat().name()));
        }
    }
    return refs;
}

} // namespace

TEST_F(HelpTest, HelpShowsTheInstalledManualInAWindowOfItsOwnAndLaunchesNothing)
{
    Start();
    Trigger("Help");
    QWidget *help = HelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->isWindow());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The manual must not be handed to an outside program; launched records any such attempt.
    EXPECT_TRUE(launched.isEmpty());
    EXPECT_TRUE(messages.shown.empty());

    auto *manual = help->findChild<QTextBrowser *>(QStringLiteral("txtManual"));
    const QUrl index = QUrl::fromLocalFile(ManualFile());
    EXPECT_EQ(manual->source(), index);
    EXPECT_TRUE(manual->toPlainText().contains(QStringLiteral("初始密碼")));
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Lumbrix 使用說明"));

    // Following a link moves inside the window; the reader can go back.
    auto *back = help->findChild<QPushButton *>(QStringLiteral("cmdBack"));
    // A freshly opened window has no history, so back starts disabled.
    EXPECT_FALSE(back->isEnabled());
    manual->setSource(index.resolved(QUrl(QStringLiteral("start.html"))));
    // The caption puts the page's title in front of the manual's name.
    EXPECT_EQ(help->windowTitle(), QStringLiteral("開始使用 - Lumbrix 使用說明"));
    EXPECT_TRUE(back->isEnabled());
    back->click();
    EXPECT_EQ(manual->source(), index);
    help->findChild<QPushButton *>(QStringLiteral("cmdForward"))->click();
    EXPECT_EQ(manual->source().fileName(), QStringLiteral("start.html"));
    help->findChild<QPushButton *>(QStringLiteral("cmdHome"))->click();
    EXPECT_EQ(manual->source(), index);

    // Asking again brings the same window forward on the page being read,
    // minimised or not.
    manual->setSource(index.resolved(QUrl(QStringLiteral("charts.html"))));
    help->showMinimized();
    Trigger("Help");
    ASSERT_EQ(window->findChildren<QWidget *>(QStringLiteral("frmHelp")).size(), 1);
    // Exactly one frmHelp must exist, and it is restored from minimised rather than replaced.
    EXPECT_FALSE(help->isMinimized());
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(manual->source().fileName(), QStringLiteral("charts.html"));
    EXPECT_TRUE(launched.isEmpty());

    // Closed, it goes; the next request opens the manual's first page again.
    help->close();
    // Deferred deletions are flushed here, so a window removed by deleteLater after closing is
    // gone before the lookup.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(HelpWindow(), nullptr);
    Trigger("Help");
    ASSERT_NE(HelpWindow(), nullptr);
    EXPECT_EQ(HelpWindow()->findChild<QTextBrowser *>(QStringLiteral("txtManual"))->source(), index);
}

// A page no link leads to is lost to the reader, and a broken link or
// picture shows as nothing; every page needs a title for the window caption.
TEST_F(HelpTest, EveryPageOfTheManualIsReachedAndEveryLinkAndPictureResolves)
{
    const QUrl index = QUrl::fromLocalFile(ManualFile());
    // Pages still to be read; a page can be queued more than once, and visited skips the repeats.
    QList<QUrl> queue{index};
    QSet<QString> visited;
    QHash<QString, QSet<QString>> anchorsOfPage;
    QList<QUrl> fragmentLinks;
    while (!queue.isEmpty()) {
        const QUrl page = queue.takeFirst();
        // Pages are keyed by local file path, so links to one file with different fragments read
        // that file only once.
        if (visited.contains(page.toLocalFile()))
            continue;
        visited.insert(page.toLocalFile());
        const PageRefs refs = ReadPage(page);
        EXPECT_FALSE(refs.title.isEmpty()) << page.fileName().toStdString();
        anchorsOfPage.insert(page.toLocalFile(), refs.anchors);
        for (const QUrl &link : refs.links) {
            // ASSERT stops the whole crawl at the first link that leaves the local manual.
            ASSERT_TRUE(link.isLocalFile()) << link.toString().toStdString();
            QUrl target = link;
            // The fragment is dropped so the file itself can be checked and queued; the fragment
            // is checked after the crawl, when every page's anchors are known.
            target.setFragment({});
            ASSERT_TRUE(QFileInfo::exists(target.toLocalFile()))
                << page.fileName().toStdString() << " -> " << link.toString().toStdString();
            if (link.hasFragment())
                fragmentLinks << link;
            queue << target;
        }
        for (const QUrl &picture : refs.pictures) {
            EXPECT_FALSE(QImage(picture.toLocalFile()).isNull())
                << page.fileName().toStdString() << " shows " << picture.toString().toStdString();
        }
    }
    // A link such as charts.html#x passes only if charts.html was read and defines an anchor named
    // x.
    for (const QUrl &link : fragmentLinks) {
        QUrl target = link;
        target.setFragment({});
        EXPECT_TRUE(anchorsOfPage.value(target.toLocalFile()).contains(link.fragment()))
            << link.toString().toStdString();
    }
    const QDir folder = QFileInfo(ManualFile()).dir();
    // Any HTML file in the manual's folder that the crawl never reached is reported by name.
    for (const QString &name : folder.entryList({QStringLiteral("*.html")}, QDir::Files))
        EXPECT_TRUE(visited.contains(folder.filePath(name))) << name.toStdString() << " is not linked";
}

TEST_F(HelpTest, TheAboutBoxSaysWhereTheManualIsAndUnderWhichLicence)
{
    Start();
    Trigger("About");
    auto *about = window->findChild<QDialog *>(QStringLiteral("frmAbout"));
    ASSERT_NE(about, nullptr);
    const QString manual = about->findChild<QLabel *>(QStringLiteral("lblManual"))->text();
    // The path is taken from the label's last line.
    const QString path = manual.section(QLatin1Char('\n'), -1);
    EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_EQ(QUrl::fromLocalFile(path), QUrl::fromLocalFile(ManualFile()));
    EXPECT_TRUE(about->findChild<QLabel *>(QStringLiteral("lblLicense"))->text().contains(
        QStringLiteral("GPL-3.0-or-later")));
}
