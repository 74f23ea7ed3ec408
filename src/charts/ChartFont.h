#pragma once
// How one piece of chart text looks. An empty name lets the chart space pick
// a font that shows Chinese; an empty colour keeps the drawing default.

#include <QString>

struct ChartFont {
    QString Name;
    double Size = 9;
    bool Bold = false;
    QString Color;   // a colour name such as "blue", or "#rrggbb"
};
