#pragma once
// How the budget tables write their numbers and choose their marks.

#include <QString>

// "###,###,###,###,##0": rounded to a whole number, commas between thousands.
QString FormatAmount(double value);

// "0.00%": the ratio times 100 with two decimals and a percent sign.
QString FormatRatio(double ratio);

// "Good.gif" below 0.8, "warning.gif" from 0.8 to below 1.0, "poor.gif" from
// 1.0 on, for revenue as for spending.
QString BudgetMark(double ratio);

// The nearest whole number, halves to the even neighbour.
long long NearestWhole(double value);
