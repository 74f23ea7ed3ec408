#pragma once
// Where the main window goes on the screen, in device-independent pixels.

#include <QRect>

// A comfortable first window for a screen whose available area is AREA:
// room for the tree's captions and a list beside it, never beyond the area.
QSize FirstWindowSize(const QSize &area);

// WANTED moved and shrunk as little as needed to lie within AREA, so that a
// stored placement from another screen, another scale or a damaged file
// never puts the window out of reach.
QRect KeepOnScreen(const QRect &wanted, const QRect &area);
