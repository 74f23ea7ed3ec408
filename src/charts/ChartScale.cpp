#include "charts/ChartScale.h"

#include <cmath>

double NiceStep(double range)
{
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
    if (!(range > 0))
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(range)));
    const double lead = range / power;
    if (lead <= 2)
        return power / 2;
    if (lead <= 5)
        return power;
    return power * 2;
}

double NiceMaximum(double value)
{
    if (!(value > 0))
        return 0;
    const double step = NiceStep(value);
    // A value already on a step (up to rounding noise) keeps its place.
    return std::ceil(value / step - 1e-9) * step;
}
