#pragma once
// Small builders the login windows share, so that every control gets its
// object name and an accessible name the same way.

#include <QString>

class QFormLayout;
class QLineEdit;
class QPushButton;
class QWidget;

// A button named NAME showing TEXT, which is also what it is called aloud.
QPushButton *MakeButton(const QString &name, const QString &text, QWidget *parent);

// A password box named NAME that shows "*" for each character.
QLineEdit *MakePasswordBox(const QString &name, QWidget *parent);

// Empties BOX and overwrites the characters it held, so that a typed
// password does not stay in the program's memory after its use.
void WipePasswordBox(QLineEdit *box);

// Adds FIELD to FORM beside a label showing LABEL; the field takes the
// label's text, without its colon, as its accessible name.
void AddLabelledRow(QFormLayout *form, const QString &label, QWidget *field);

// Puts the focus on CONTROL each time WINDOW becomes the active window.
void FocusOnActivation(QWidget *window, QWidget *control);
