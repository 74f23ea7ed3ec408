#pragma once
// The pieces every entry dialog is made of: the banner at the top, captions,
// the help frame and the OK/Cancel row, each named as the dialogs' code and
// tests look them up and each carrying its accessible name.

#include <QString>

class QDialog;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

// The banner picture `Picture1`: a coloured strip with the dialog's caption.
QLabel *MakeBanner(QDialog *dialog);

// A caption label; its text is also the accessible name of `buddy`.
QLabel *MakeCaption(QWidget *parent, const QString &name, const QString &text, QWidget *buddy);

// The help frame with its `lblHelp` inside.
QGroupBox *MakeHelpFrame(QWidget *parent, const QString &name, const QString &title, QLabel **helpLabel);

// `cmdOK` ("確定", the default button) and `cmdCancel` ("取消") at the right.
QHBoxLayout *MakeOkCancelRow(QWidget *parent, QPushButton **ok, QPushButton **cancel);

// A button with its name, caption and accessible name.
QPushButton *MakeButton(QWidget *parent, const QString &name, const QString &caption,
                        const QString &accessibleName);

// What a screen reader should say for a caption: the text without its colon
// and the full-width spaces that only align it.
QString SpokenCaption(const QString &caption);

// Each time DIALOG is shown it takes the size its fields ask for, bounded by
// the available part of its screen; on a screen too short for it the
// banner gives way first.
void FitToScreen(QDialog *dialog);

// For a dialog opened on a record that cannot be read: shows `message` (none
// when empty, because the runner has already reported a failed read),
// disables OK and lets the dialog close as soon as it is shown.
void RefuseMissingRecord(QDialog *dialog, QPushButton *ok, const QString &message);
