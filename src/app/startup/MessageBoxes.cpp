#include "app/startup/MessageBoxes.h"

#include "core/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon iconOf(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Critical:
        break;
    }
    return QMessageBox::Critical;
}

MsgAnswer showBox(const MessageRequest &request)
{
    QMessageBox box(iconOf(request.icon), request.title, {}, QMessageBox::NoButton, QApplication::activeWindow());
    // Texts carry account and file names from the book: a name that looks
    // like markup must show as typed, never hide the rest of the message.
    box.setTextFormat(Qt::PlainText);
    box.setText(request.text);
    QPushButton *ok = box.addButton(QStringLiteral("確定"), QMessageBox::AcceptRole);
    QPushButton *cancel = nullptr;
    if (request.buttons == MsgButtons::OkCancel) {
        cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
        box.setEscapeButton(cancel);
    }
    box.setDefaultButton(request.cancelIsDefault && cancel ? cancel : ok);
    box.setAccessibleName(request.title);
    box.exec();
    return box.clickedButton() == ok ? MsgAnswer::Ok : MsgAnswer::Cancel;
}

} // namespace

void InstallMessageBoxes()
{
    SetMessageHandler(showBox);
}
