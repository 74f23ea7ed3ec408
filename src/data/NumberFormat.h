#pragma once
// Amounts as lists, charts and budget tables write them.

#include <QString>

// "#,##0" (also written "###,###,###,###,##0"): rounded to whole units, halves
// away from zero, with commas between thousands.
QString FormatAmount(double value);

// Plain decimal text without separators, to the cent, with no trailing
// zeros or point: 2.5, 2.25, 100.
QString PlainNumber(double value);

// The whole number a conversion to an integer gives: halves to the even
// neighbour, so 0.5 becomes 0 and 1.5 becomes 2.
long long NearestWhole(double value);

// Amounts are added up in 64-bit cents; a value whose cents do not fit (only
// a book edited with another tool holds one) is out of range.
bool IsAmountInRange(double value);
