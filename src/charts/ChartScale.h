#pragma once
// The automatic value-axis range. The same rule every time, so twelve month
// charts drawn from the same data always agree on their maxima.

// The smallest "round" number at or above value: a multiple of a step of 1,
// 2 or 5 times a power of ten chosen from value's first digit (5678 -> 6000,
// 1234 -> 1400, 100 -> 100). 0 and below give 0.
double NiceMaximum(double value);

// The step the maximum is rounded to: a fifth, a half or the whole of the
// power of ten below range, giving 2 to 10 steps; 1 for an empty range.
double NiceStep(double range);

// The step between gridlines over a range: 2 to 5 gridlines, so a small
// month chart still has room for every tick label.
double GridStep(double range);
