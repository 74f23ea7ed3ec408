/*
 * Builds the about box's labels and OK button, then fills their texts in Form_Load. The
 * constructor calls Form_Load last, once every label exists. The web-address label is made to act
 * as a link: it takes the focus, is drawn in the palette's link colour and underlined, and the
 * dialog filters its events. A left click or Space, Return or Enter on it opens the address
 * through OpenOnDesktop. OK only closes the dialog, and after the texts are set each label gets
 * its text as its accessible name.
 */
#include "ui/main/frmAbout.h"

#include "ui/main/DesktopOpener.h"
#include "ui/main/ProductInfo.h"

#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

frmAbout::frmAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));

    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = lblTitle->font();
    // The title is 1.6 times the label's default point size, in bold.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);

    lblDescription = new QLabel(this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);

    // A label that behaves as a link: it takes the focus, so the keyboard
    // can follow it as well as the mouse.
    lblURL = new QLabel(this);
    lblURL->setObjectName(QStringLiteral("lblURL"));
    lblURL->setCursor(Qt::PointingHandCursor);
    lblURL->setFocusPolicy(Qt::StrongFocus);
    QFont linkFont = lblURL->font();
    linkFont.setUnderline(true);
    lblURL->setFont(linkFont);
    QPalette link = lblURL->palette();
    // Copying the Link colour into WindowText makes this plain label draw in the theme's link
    // colour.
    link.setColor(QPalette::WindowText, link.color(QPalette::Link));
    lblURL->setPalette(link);
    // The dialog now sees the label's events before the label does; see eventFilter.
    lblURL->installEventFilter(this);

    // Where the manual is, for a reader who wants it in a browser of their
    // own; the path can be selected and copied.
    lblManual = new QLabel(this);
    lblManual->setObjectName(QStringLiteral("lblManual"));
    // Plain text, so a path is never read as rich-text markup.
    lblManual->setTextFormat(Qt::PlainText);
    lblManual->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Broken by hand: a wrapping label lets the box shrink below its text
    // at large scale factors.
    lblLicense = new QLabel(this);
    lblLicense->setObjectName(QStringLiteral("lblLicense"));

    cmdOK = new QPushButton(QStringLiteral("確定"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setAccessibleName(cmdOK->text());
    // When the link label has the focus, eventFilter consumes Return and Enter, so they open the
    // address instead of pressing this default button.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(lblDescription);
    layout->addWidget(lblURL);
    layout->addWidget(lblManual);
    layout->addWidget(lblLicense);
    layout->addStretch(1);
    layout->addLayout(buttons);

    // Must come after every label is created, because Form_Load calls setText on each of them.
    Form_Load();
}

void frmAbout::Form_Load()
{
    setWindowTitle(QStringLiteral("關於 Lumbrix"));
    setAccessibleName(windowTitle());
    lblTitle->setText(QStringLiteral("Lumbrix 1.1"));
    lblDescription->setText(QStringLiteral("Build 2005.01.27.01") + QStringLiteral("\n\n")
                            + QStringLiteral("Developed by Brenwhist.") + QStringLiteral("\n\n")
                            + QStringLiteral("請加入 Lumbrix 官方網站分享使用心得！"));
    lblURL->setText(ProductWebAddress);
    lblManual->setText(QStringLiteral("使用說明：按工具列的「說明」，或以瀏覽器開啟\n")
                       + QDir::toNativeSeparators(ManualFile()));
    lblLicense->setText(QStringLiteral("本程式是自由軟體，依 GNU 通用公共授權條款第 3 版或（由您選擇）\n"
                                       "任何更新的版本（GPL-3.0-or-later）發布，不附任何擔保。\n"
                                       "授權全文見隨附的 LICENSE 檔。"));
    // Runs after every setText, so each accessible name matches the final text; multi-line texts
    // keep their line breaks in the name.
    for (QLabel *label : {lblTitle, lblDescription, lblURL, lblManual, lblLicense})
        label->setAccessibleName(label->text());
}

bool frmAbout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblURL) {
        // Only a release of the left button counts as a click; other buttons pass through.
        const bool clicked = event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        const bool pressed = event->type() == QEvent::KeyPress
            && (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space
                || static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return
                || static_cast<QKeyEvent *>(event)->key() == Qt::Key_Enter);
        if (clicked || pressed) {
            lblURL_Click();
            // Returning true consumes the event, so neither the label nor the dialog handles it as
            // well.
            return true;
        }
    }
    // Every other event of the label, and every event of any other watched object, goes on to the
    // base filter.
    return QDialog::eventFilter(watched, event);
}

void frmAbout::cmdOK_Click()
{
    close();
}

void frmAbout::lblURL_Click()
{
    // A desktop without a browser leaves the address on view to be copied.
    OpenOnDesktop(QUrl(ProductWebAddress));
}
