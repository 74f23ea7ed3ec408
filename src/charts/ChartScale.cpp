#include "charts/ChartScale.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double Largest = std::numeric_limits<double>::max();

// Infinite and not-a-number inputs are drawn as if they were the largest
// finite amount of their sign (or 0), so nothing downstream sees them.
double Finite(double value)
{
    if (std::isnan(value))
        return 0;
    return std::clamp(value, -Largest, Largest);
}

} // namespace

double NiceStep(double range)
{
    range = Finite(range);
    if (!(range > 0))
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(range)));
    const double lead = range / power;
    // Between 2 and 10 steps whatever the first digit is.
    if (lead < 2)
        return power / 5;
    if (lead < 5)
        return power / 2;
    return power;
}

double GridStep(double range)
{
    range = Finite(range);
    if (!(range > 0))
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(range)));
    const double lead = range / power;
    if (lead <= 2)
        return power / 2;
    if (lead <= 5)
        return power;
    return Finite(power * 2);
}

double NiceMaximum(double value)
{
    value = Finite(value);
    if (!(value > 0))
        return 0;
    const double step = NiceStep(value);
    // A value already on a step (up to rounding noise) keeps its place.
    return Finite(std::ceil(value / step - 1e-9) * step);
}

AxisTicks ValueAxisTicks(double lowest, double highest)
{
    const double low = std::min(Finite(lowest), 0.0);
    const double high = std::max(Finite(highest), 0.0);
    // Halves, so the range itself cannot overflow.
    const double halfRange = high / 2 - low / 2;
    AxisTicks ticks;
    ticks.step = halfRange > Largest / 4 ? Largest / 4 : GridStep(halfRange * 2);
    const auto stepsFor = [&ticks](double end) { return std::ceil(std::abs(end) / ticks.step - 1e-9); };
    // Only an absurd range needs more steps than fit; it gets wider steps.
    // Doubling reaches Largest / 4 within about two thousand turns.
    while (stepsFor(low) + stepsFor(high) > MaxAxisSteps && ticks.step < Largest / 4)
        ticks.step = std::min(ticks.step * 2, Largest / 4);
    const double below = std::min(stepsFor(low), double(MaxAxisSteps));
    ticks.minimum = -below * ticks.step;
    // The top is the maximum asked for (the axis may end between two
    // gridlines), or one step above the bottom when nothing is above it.
    ticks.maximum = high > ticks.minimum ? high : ticks.minimum + ticks.step;
    const double span = ticks.maximum / ticks.step - ticks.minimum / ticks.step;
    ticks.steps = static_cast<int>(std::clamp(std::floor(span + 1e-9), 1.0, double(MaxAxisSteps)));
    return ticks;
}
