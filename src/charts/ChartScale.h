#pragma once
// The automatic value-axis range. The same rule every time, so twelve month
// charts drawn from the same data always agree on their maxima.

// The smallest "round" number at or above value: a multiple of a step of 1,
// 2 or 5 times a power of ten chosen from value's first digit (5678 -> 6000,
// 1234 -> 1400, 100 -> 100). 0 and below give 0.
double NiceMaximum(double value);

// The step between gridlines for a range of that size, from the same
// rule; 1 for an empty range.
double NiceStep(double range);
