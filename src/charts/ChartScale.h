#pragma once
// The automatic value-axis range. The same rule every time, so twelve month
// charts drawn from the same data always agree on their maxima. Every
// function here answers a finite number for any input (huge, infinite or
// not a number), so an axis built from them always ends.

// The smallest "round" number at or above value: a multiple of a step of 1,
// 2 or 5 times a power of ten chosen from value's first digit (5678 -> 6000,
// 1234 -> 1400, 100 -> 100). 0, below and not a number give 0; a value
// whose rounding would overflow gives the largest double.
double NiceMaximum(double value);

// The step the maximum is rounded to: a fifth, a half or the whole of the
// power of ten below range, giving 2 to 10 steps; 1 for an empty range.
double NiceStep(double range);

// The step between gridlines over a range: 2 to 5 gridlines, so a small
// month chart still has room for every tick label.
double GridStep(double range);

// A value axis from minimum (0, or a whole number of steps below it) to
// maximum (highest, or one step above minimum when highest is not above
// it), with gridlines at minimum + i * step for i = 0..steps, never more
// than MaxAxisSteps of them.
struct AxisTicks {
    double minimum = 0;
    double maximum = 1;
    double step = 1;
    int steps = 1;
};
constexpr int MaxAxisSteps = 12;
AxisTicks ValueAxisTicks(double lowest, double highest);
