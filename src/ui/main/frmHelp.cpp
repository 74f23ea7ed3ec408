/*
 * Builds a top-level window that holds a QTextBrowser above Back, Forward and Contents buttons.
 * The buttons are wired straight to the browser's history slots. The browser's availability
 * signals enable and disable Back and Forward, which start disabled. Init sets the page to show,
 * and each change of source retitles the window from the page's document title. The first size is
 * capped at nine tenths of the primary screen's available area.
 */
#include "ui/main/frmHelp.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Shared by the window title, the accessible names of the window and the browser, and the title
// comparison in txtManual_SourceChanged.
const QString Caption = QStringLiteral("Lumbrix 使用說明");

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(text);
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Qt::Window makes this a separate top-level window even when it has a parent.
frmHelp::frmHelp(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(Caption);
    setAccessibleName(Caption);

    cmdBack = makeButton(this, "cmdBack", QStringLiteral("上一頁"));
    cmdForward = makeButton(this, "cmdForward", QStringLiteral("下一頁"));
    cmdHome = makeButton(this, "cmdHome", QStringLiteral("目錄"));
    cmdBack->setEnabled(false);
    cmdForward->setEnabled(false);

    txtManual = new QTextBrowser(this);
    txtManual->setObjectName(QStringLiteral("txtManual"));
    txtManual->setAccessibleName(Caption);

    connect(cmdBack, &QPushButton::clicked, txtManual, &QTextBrowser::backward);
    connect(cmdForward, &QPushButton::clicked, txtManual, &QTextBrowser::forward);
    // home returns to the first source the browser was given, which is the page Init passed.
    connect(cmdHome, &QPushButton::clicked, txtManual, &QTextBrowser::home);
    connect(txtManual, &QTextBrowser::backwardAvailable, cmdBack, &QPushButton::setEnabled);
    connect(txtManual, &QTextBrowser::forwardAvailable, cmdForward, &QPushButton::setEnabled);
    connect(txtManual, &QTextBrowser::sourceChanged, this, &frmHelp::txtManual_SourceChanged);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdBack);
    buttons->addWidget(cmdForward);
    buttons->addWidget(cmdHome);
    buttons->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(txtManual, 1);

    // Wide enough for the screenshots, but never larger than the screen,
    // whatever its size or scale.
    QSize size(860, 680);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);
}

void frmHelp::Init(const QUrl &page)
{
    txtManual->setSource(page);
}

void frmHelp::txtManual_SourceChanged()
{
    const QString title = txtManual->documentTitle();
    // An untitled page, or one titled with Caption itself, shows just Caption. A page titled X
    // shows "X - " followed by Caption.
    setWindowTitle(title.isEmpty() || title == Caption ? Caption : title + QStringLiteral(" - ") + Caption);
}
