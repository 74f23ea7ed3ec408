/*
 * Builders for the shared parts of the entry dialogs, plus two private helpers. BannerLabel paints
 * the banner strip that is found by its object name. ScreenFit is an event filter that resizes its
 * dialog on each show and hides that banner when the screen is too short. The Make functions
 * create widgets parented to what they are given and return them for the caller to place; only
 * MakeHelpFrame and MakeOkCancelRow also build a layout. SpokenCaption supplies the accessible
 * names, and RefuseMissingRecord closes a dialog from inside its own event loop.
 */
#include "ui/dialogs/DialogParts.h"

#include "core/MessageBox.h"

#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QLayout>
#include <QVBoxLayout>

namespace {

class BannerLabel : public QLabel
{
public:
    explicit BannerLabel(QDialog *dialog) : QLabel(dialog), dialog_(dialog)
    {
        // ScreenFit looks the banner up by this name.
        setObjectName(QStringLiteral("Picture1"));
        setMinimumHeight(48);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    // Drawn rather than loaded: it follows the dialog's width and caption.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // A horizontal gradient, dark on the left. The caption is read from the dialog on every
        // paint and drawn with 16 px margins in a font 1.4 times the default size.
        QLinearGradient gradient(rect().topLeft(), rect().topRight());
        gradient.setColorAt(0, QColor(0x1f, 0x5f, 0x8b));
        gradient.setColorAt(1, QColor(0x9c, 0xc8, 0xe6));
        painter.fillRect(rect(), gradient);
        QFont font = painter.font();
        font.setPointSizeF(font.pointSizeF() * 1.4);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(rect().adjusted(16, 0, -16, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         dialog_->windowTitle());
    }

private:
    QDialog *dialog_;
};

class ScreenFit : public QObject
{
public:
    explicit ScreenFit(QDialog *dialog) : QObject(dialog), dialog_(dialog) {}

    // Runs before QDialog's own show handling, which then centres the
    // dialog with the size set here.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only the dialog's own, non-spontaneous show counts; a show coming from the window system
        // leaves the size alone. Returning false lets the dialog still handle the event.
        if (watched == dialog_ && event->type() == QEvent::Show && !event->spontaneous())
            fit();
        return false;
    }

private:
    void fit()
    {
        const QScreen *screen = dialog_->screen();
        if (!screen || !dialog_->layout())
            return;
        const QRect room = screen->availableGeometry();
        const QSize frame = dialog_->frameGeometry().size() - dialog_->size();
        const QSize usable = room.size() - frame;
        // The banner is shown before measuring so the wanted size includes it, then hidden when
        // even that size exceeds the usable height. A dialog without a banner is only bounded.
        if (auto *banner = dialog_->findChild<QWidget *>(QStringLiteral("Picture1"))) {
            banner->show();
            if (wanted().height() > usable.height())
                banner->hide();
        }
        // boundedTo clips width and height each on its own, so a dialog too big in both is cut to
        // the usable size in both.
        dialog_->resize(wanted().boundedTo(usable));
    }

    // What the fields ask for; wrapped help texts take as many lines as the
    // dialog's width gives them, not the more a narrow label would need.
    QSize wanted() const
    {
        QLayout *layout = dialog_->layout();
        // Brings the layout's size hints up to date before they are read.
        layout->activate();
        QSize size = dialog_->sizeHint().expandedTo(dialog_->minimumSize());
        // totalHeightForWidth gives the height at the width chosen above, so wrapped labels count
        // only the lines they need at that width.
        if (layout->hasHeightForWidth())
            size.setHeight(qMax(layout->totalHeightForWidth(size.width()), dialog_->minimumHeight()));
        return size;
    }

    QDialog *dialog_;
};

} // namespace

void FitToScreen(QDialog *dialog)
{
    // The filter is parented to the dialog, so it is destroyed along with it.
    dialog->installEventFilter(new ScreenFit(dialog));
}

QLabel *MakeBanner(QDialog *dialog)
{
    auto *banner = new BannerLabel(dialog);
    // The caption names both the window and its banner, now and whenever Init
    // changes it.
    const auto nameAfter = [dialog, banner](const QString &title) {
        dialog->setAccessibleName(title);
        banner->setAccessibleName(title);
        banner->update();
    };
    nameAfter(dialog->windowTitle());
    // Connected with the banner as receiver, so the link ends when the banner is destroyed.
    QObject::connect(dialog, &QWidget::windowTitleChanged, banner, nameAfter);
    return banner;
}

QLabel *MakeCaption(QWidget *parent, const QString &name, const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    // The spoken form drops the alignment spaces and the colon.
    label->setAccessibleName(SpokenCaption(text));
    // buddy may be null, as it is for a unit label.
    if (buddy) {
        label->setBuddy(buddy);
        buddy->setAccessibleName(SpokenCaption(text));
    }
    return label;
}

// helpLabel must point to storage; it receives the word-wrapped label, whose height-for-width
// ScreenFit takes into account.
QGroupBox *MakeHelpFrame(QWidget *parent, const QString &name, const QString &title, QLabel **helpLabel)
{
    auto *frame = new QGroupBox(title, parent);
    frame->setObjectName(name);
    frame->setAccessibleName(SpokenCaption(title));
    auto *help = new QLabel(frame);
    help->setObjectName(QStringLiteral("lblHelp"));
    help->setAccessibleName(SpokenCaption(title));
    help->setWordWrap(true);
    help->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // At least three lines tall, so one- and two-line hints leave the frame at the same height.
    help->setMinimumHeight(help->fontMetrics().lineSpacing() * 3);
    auto *layout = new QVBoxLayout(frame);
    layout->addWidget(help);
    *helpLabel = help;
    return frame;
}

QPushButton *MakeButton(QWidget *parent, const QString &name, const QString &caption,
                        const QString &accessibleName)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAccessibleName(accessibleName);
    return button;
}

// OK is made the default, so Enter in a line edit presses it. DateCalendar finds this button by
// the name cmdOK.
QHBoxLayout *MakeOkCancelRow(QWidget *parent, QPushButton **ok, QPushButton **cancel)
{
    *ok = MakeButton(parent, QStringLiteral("cmdOK"), QStringLiteral("確定"), QStringLiteral("確定"));
    *cancel = MakeButton(parent, QStringLiteral("cmdCancel"), QStringLiteral("取消"), QStringLiteral("取消"));
    (*ok)->setDefault(true);
    (*ok)->setAutoDefault(true);
    // The row has no parent. Once the caller adds it to a layout, the stretch pushes both buttons
    // to the right edge.
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(*ok);
    row->addWidget(*cancel);
    return row;
}

QString SpokenCaption(const QString &caption)
{
    QString spoken = caption;
    spoken.remove(QChar(0x3000));
    spoken.remove(QChar(0xFF1A));
    return spoken.trimmed();
}

void RefuseMissingRecord(QDialog *dialog, QPushButton *ok, const QString &message)
{
    // An empty message shows nothing.
    if (!message.isEmpty())
        ShowMessage(message);
    ok->setEnabled(false);
    // Queued with the dialog as context, so the reject runs once the loop that shows the dialog is
    // running, after the caller returns. It is dropped if the dialog is deleted first. Disabling
    // OK keeps the record from being written in between.
    QTimer::singleShot(0, dialog, &QDialog::reject);
}
