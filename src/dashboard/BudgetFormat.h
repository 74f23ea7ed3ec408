#pragma once
// How the budget tables write their numbers and choose their marks.

#include "data/NumberFormat.h"

#include <QString>

// "0.00%": the ratio times 100 with two decimals and a percent sign.
QString FormatRatio(double ratio);

// "Good.gif" below 0.8, "warning.gif" from 0.8 to below 1.0, "poor.gif" from
// 1.0 on, for revenue as for spending.
QString BudgetMark(double ratio);
