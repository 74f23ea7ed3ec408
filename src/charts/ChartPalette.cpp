#include "charts/ChartPalette.h"

#include <array>

namespace {

// Light enough for black text on every one of them.
const std::array<QColor, 9> Distinct{
    QColor(0x77, 0xaa, 0xdd), QColor(0xee, 0x88, 0x66), QColor(0xee, 0xdd, 0x88),
    QColor(0xff, 0xaa, 0xbb), QColor(0x99, 0xdd, 0xff), QColor(0x44, 0xbb, 0x99),
    QColor(0xbb, 0xcc, 0x33), QColor(0xaa, 0xaa, 0x00), QColor(0xcc, 0xaa, 0xee),
};

} // namespace

QColor AccountColour(int index)
{
    if (index < 0)
        index = 0;
    if (index < static_cast<int>(Distinct.size()))
        return Distinct[static_cast<size_t>(index)];
    // Golden-angle steps never repeat a hue; the lightness alternates so
    // neighbours differ in brightness too.
    const int extra = index - static_cast<int>(Distinct.size());
    const int hue = static_cast<int>((extra * 137.508) + 120) % 360;
    return QColor::fromHsl(hue, 170, extra % 2 == 0 ? 150 : 195);
}
