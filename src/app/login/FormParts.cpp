#include "app/login/FormParts.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QPushButton *MakeButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAccessibleName(text);
    return button;
}

QLineEdit *MakePasswordBox(const QString &name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setEchoMode(QLineEdit::Password);
    // The platform's own bullet would hide how the window is meant to look.
    box->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    return box;
}

void AddLabelledRow(QFormLayout *form, const QString &label, QWidget *field)
{
    auto *caption = new QLabel(label);
    caption->setBuddy(field);
    QString name = label;
    if (name.endsWith(QStringLiteral("：")))
        name.chop(1);
    caption->setAccessibleName(name);
    field->setAccessibleName(name);
    form->addRow(caption, field);
}
