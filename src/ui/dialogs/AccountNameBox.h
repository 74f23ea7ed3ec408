#pragma once
// How long an account name may be, the same in the account dialog and in the
// tree's rename box: 20 characters. A longer name a book already holds (made
// before the limit) is shown and kept whole and may be shortened, never cut
// behind the user's back.

#include <QString>

class QLineEdit;

// The most characters (not UTF-16 units) a name replacing CURRENT may have:
// 20, or as many as CURRENT has when it is longer.
qsizetype LongestAccountName(const QString &current);

// The first LONGEST characters of NAME.
QString CutAccountName(const QString &name, qsizetype longest = 20);

// Makes BOX, about to show the name CURRENT, take no more characters than
// LongestAccountName(CURRENT); keys and pastes beyond that are refused.
void LimitAccountName(QLineEdit *box, const QString &current);
