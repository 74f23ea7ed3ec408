/*
 * Converts lengths between a widget's pixels and twips, using its horizontal logical dpi for both
 * directions.
 */
#include "ui/main/Twips.h"

#include <QWidget>
#include <cmath>

double TwipsPerPixel(const QWidget *widget)
{
    const int dpi = widget->logicalDpiX();
    // A zero or negative dpi falls back to 15.
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

int TwipsToPixels(const QWidget *widget, double twips)
{
    return static_cast<int>(std::lround(twips / TwipsPerPixel(widget)));
}

double PixelsToTwips(const QWidget *widget, int pixels)
{
    return pixels * TwipsPerPixel(widget);
}
