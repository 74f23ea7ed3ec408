/*
 * A search box that follows the transaction list. It is shown and hidden with the list through an
 * event filter. On every text change it passes the text to the list's model. Esc clears the text,
 * and Activate focuses and selects it.
 */
#include "ui/main/ListSearchBox.h"

#include "ui/main/TransactionListView.h"

#include <QEvent>
#include <QKeyEvent>

ListSearchBox::ListSearchBox(TransactionListView *list, QWidget *parent) : QLineEdit(parent), list_(list)
{
    setObjectName(QStringLiteral("txtSearch"));
    setAccessibleName(QStringLiteral("搜尋交易"));
    setPlaceholderText(QStringLiteral("搜尋 (Ctrl+F)"));
    setToolTip(QStringLiteral("只列出日期、金額、說明、帳戶或信用卡名稱含有此文字的交易；按 Esc 清除"));
    setClearButtonEnabled(true);
    // The box starts with the list's current visibility, and the filter keeps it in step from then
    // on.
    setVisible(!list->isHidden());
    list->installEventFilter(this);
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString &text) { list_->Model().SetSearchText(text); });
}

void ListSearchBox::Activate()
{
    if (isHidden())
        return;
    setFocus(Qt::ShortcutFocusReason);
    selectAll();
}

void ListSearchBox::keyPressEvent(QKeyEvent *event)
{
    // Esc on an empty box goes to the base class, so it is not swallowed.
    if (event->key() == Qt::Key_Escape && !text().isEmpty()) {
        clear();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool ListSearchBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == list_ && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
        setVisible(event->type() == QEvent::ShowToParent);
    // The event is only observed, never consumed, so the list still handles its own show and hide.
    return QLineEdit::eventFilter(watched, event);
}
