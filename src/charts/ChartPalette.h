#pragma once
// Colours of accounts within one chart: each category its own colour, the
// same index the same colour in every chart, so twelve month charts can
// share one legend.

#include <QColor>

// The first nine come from a light palette chosen to stay apart for the
// common kinds of colour blindness; further accounts get hues spread around
// the wheel at alternating lightness. Black text reads on all of them.
QColor AccountColour(int index);
