#pragma once
// Window lengths are kept in twips (1440 to the logical inch), as the stored
// window placement and the column widths of the book are written.

class QWidget;

// 15 at 96 dpi; follows the logical dpi of the widget's screen.
double TwipsPerPixel(const QWidget *widget);
int TwipsToPixels(const QWidget *widget, double twips);
double PixelsToTwips(const QWidget *widget, int pixels);
