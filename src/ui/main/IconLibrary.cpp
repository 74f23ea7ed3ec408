/*
 * Draws every tree and toolbar icon in code instead of loading images. Each name maps to a lambda
 * that paints on a 16-unit grid, and draw renders it into a transparent pixmap of the requested
 * size. Tree icons are 16 pixels and toolbar icons 24, so a toolbar picture is painted at scale
 * 1.5. An unknown name gives a null QIcon. The name tables are built once, but each lookup draws a
 * new pixmap.
 */
#include "ui/main/IconLibrary.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace {

using Drawing = std::function<void(QPainter &)>;

// Every picture is drawn on a 16 x 16 grid and scaled to the icon size.
QIcon draw(const Drawing &drawing, int size)
{
    QPixmap pixmap(size, size);
    // Filling with transparent lets the background show wherever a drawing leaves the square
    // unpainted.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // For example, at size 24 the factor is 1.5, so a 13-unit circle becomes 19.5 pixels wide.
    painter.scale(size / 16.0, size / 16.0);
    drawing(painter);
    return QIcon(pixmap);
}

void book(QPainter &p, const QColor &cover)
{
    // Coordinates ending in .5 put a one-unit pen on pixel centres at 16 pixels, so outlines stay
    // sharp.
    p.setPen(QPen(cover.darker(150), 1));
    p.setBrush(cover);
    p.drawRoundedRect(QRectF(2.5, 1.5, 11, 13), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(5, 4, 6, 3));
}

void coin(QPainter &p, const QColor &colour, bool in)
{
    p.setPen(QPen(colour.darker(160), 1));
    p.setBrush(colour);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    // The white vertical bar is common to both coins. in adds a crossbar to make a plus; otherwise
    // two strokes meet at the bar's foot to make a downward arrow.
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 4.5), QPointF(8, 11.5));
    if (in) {
        p.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
    } else {
        p.drawLine(QPointF(5, 8.5), QPointF(8, 11.5));
        p.drawLine(QPointF(11, 8.5), QPointF(8, 11.5));
    }
}

void card(QPainter &p, const QColor &colour)
{
    p.setPen(QPen(colour.darker(160), 1));
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(1.5, 3.5, 13, 9), 1.5, 1.5);
    // A black stripe across the upper card body and a small white block below it.
    p.fillRect(QRectF(1.5, 5.5, 13, 2), Qt::black);
    p.fillRect(QRectF(3, 9.5, 4, 1.5), Qt::white);
}

void calendar(QPainter &p, const QColor &colour)
{
    p.setPen(QPen(Qt::darkGray, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 2.5, 13, 12));
    // A coloured header band, plus one coloured square for a marked day.
    p.fillRect(QRectF(1.5, 2.5, 13, 3.5), colour);
    p.fillRect(QRectF(6, 8, 4, 4), colour);
}

void bars(QPainter &p)
{
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(1.5, 1.5), QPointF(1.5, 14.5));
    p.drawLine(QPointF(1.5, 14.5), QPointF(14.5, 14.5));
    p.setPen(Qt::NoPen);
    // All three bars end on the baseline at y 14: 8+6, 4+10 and 10+4.
    p.fillRect(QRectF(3.5, 8, 3, 6), QColor(0x2f, 0x6f, 0xd0));
    p.fillRect(QRectF(7.5, 4, 3, 10), QColor(0xd0, 0x3f, 0x2f));
    p.fillRect(QRectF(11.5, 10, 3, 4), QColor(0x3f, 0xa0, 0x3f));
}

void pie(QPainter &p)
{
    p.setPen(QPen(Qt::white, 0.8));
    const QRectF disc(1.5, 1.5, 13, 13);
    p.setBrush(QColor(0x2f, 0x6f, 0xd0));
    // Qt pie angles are in sixteenths of a degree, counter-clockwise from three o'clock. The
    // slices span 90 to 240, 240 to 370 and 10 to 90 degrees, and 150+130+80 closes the full 360.
    p.drawPie(disc, 90 * 16, 150 * 16);
    p.setBrush(QColor(0xd0, 0x3f, 0x2f));
    p.drawPie(disc, 240 * 16, 130 * 16);
    p.setBrush(QColor(0xf0, 0xb0, 0x20));
    p.drawPie(disc, 10 * 16, 80 * 16);
}

void line(QPainter &p)
{
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(1.5, 1.5), QPointF(1.5, 14.5));
    p.drawLine(QPointF(1.5, 14.5), QPointF(14.5, 14.5));
    p.setPen(QPen(QColor(0xd0, 0x3f, 0x2f), 1.5));
    // Two rising polylines drawn inside the axes, red above blue.
    p.drawPolyline(QPolygonF({{2.5, 11}, {6, 6}, {9, 9}, {14, 3}}));
    p.setPen(QPen(QColor(0x2f, 0x6f, 0xd0), 1.5));
    p.drawPolyline(QPolygonF({{2.5, 13}, {6, 10}, {9, 12}, {14, 8}}));
}

void folder(QPainter &p, const QColor &colour)
{
    p.setPen(QPen(colour.darker(160), 1));
    p.setBrush(colour);
    QPainterPath path;
    // The outline runs along the tab from x 1.5 to 6, slopes down to the body's top edge at 7.5,
    // and closes around the body.
    path.moveTo(1.5, 3.5);
    path.lineTo(6, 3.5);
    path.lineTo(7.5, 5);
    path.lineTo(14.5, 5);
    path.lineTo(14.5, 13.5);
    path.lineTo(1.5, 13.5);
    path.closeSubpath();
    p.drawPath(path);
}

void person(QPainter &p, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(5, 1.5, 6, 6));
    // A half-disc with start 0 and span 180 degrees keeps the upper half of the 12-unit circle,
    // from y 8 to 14, as the shoulders.
    p.drawPie(QRectF(2, 8, 12, 12), 0, 180 * 16);
}

void question(QPainter &p, const QColor &colour)
{
    p.setPen(QPen(colour.darker(150), 1));
    p.setBrush(colour);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(Qt::white);
    QFont font;
    font.setBold(true);
    // The pixel size is in grid units, so the scale in draw makes the mark grow with the icon.
    font.setPixelSize(11);
    p.setFont(font);
    p.drawText(QRectF(1.5, 1.5, 13, 13), Qt::AlignCenter, QStringLiteral("?"));
}

void sun(QPainter &p)
{
    p.setPen(QPen(QColor(0xe0, 0x90, 0x10), 1.5, Qt::SolidLine, Qt::RoundCap));
    // Eight rays 45 degrees apart, each from radius 5 to 7 around the centre (8, 8). save and
    // restore return each turn to the unrotated painter, so the rotations do not add up.
    for (int ray = 0; ray < 8; ++ray) {
        p.save();
        p.translate(8, 8);
        p.rotate(ray * 45.0);
        p.drawLine(QPointF(0, 5), QPointF(0, 7));
        p.restore();
    }
    p.setBrush(QColor(0xf8, 0xc0, 0x20));
    p.drawEllipse(QRectF(4.5, 4.5, 7, 7));
}

void plus(QPainter &p, const QPointF &centre)
{
    p.setPen(QPen(QColor(0x20, 0x90, 0x20), 2.2, Qt::SolidLine, Qt::RoundCap));
    // Each arm reaches 3 units from centre; NewAccount places the plus at (11.5, 11.5), over the
    // book's lower right corner.
    p.drawLine(centre + QPointF(-3, 0), centre + QPointF(3, 0));
    p.drawLine(centre + QPointF(0, -3), centre + QPointF(0, 3));
}

void door(QPainter &p)
{
    p.setPen(QPen(QColor(0x70, 0x40, 0x20), 1));
    p.setBrush(QColor(0xb0, 0x70, 0x30));
    p.drawRect(QRectF(3.5, 1.5, 8, 13));
    p.setPen(QPen(QColor(0xc0, 0x20, 0x20), 2, Qt::SolidLine, Qt::RoundCap));
    // A red arrow leaves the door and points right, with its tip at the grid edge, x 15.
    p.drawLine(QPointF(9, 8), QPointF(15, 8));
    p.drawLine(QPointF(12.5, 5.5), QPointF(15, 8));
    p.drawLine(QPointF(12.5, 10.5), QPointF(15, 8));
}

// A curved arrow over a page: back (undo) or forward (redo).
void turn(QPainter &p, bool back)
{
    // For redo, translating by 16 and scaling x by -1 maps x to 16 - x. The same path then points
    // the other way.
    if (!back) {
        p.translate(16, 0);
        p.scale(-1, 1);
    }
    p.setPen(QPen(QColor(0x30, 0x70, 0xc0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(4, 7);
    path.lineTo(10, 7);
    path.cubicTo(15, 7, 15, 14, 10, 14);
    path.lineTo(6, 14);
    p.drawPath(path);
    p.setBrush(QColor(0x30, 0x70, 0xc0));
    p.setPen(Qt::NoPen);
    // The arrowhead's tip is at x 1, in front of where the curve starts at (4, 7).
    p.drawPolygon(QPolygonF({{1, 7}, {6, 2.5}, {6, 11.5}}));
}

void clock(QPainter &p)
{
    p.setPen(QPen(QColor(0x40, 0x60, 0x90), 1));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(QPen(QColor(0x40, 0x60, 0x90), 1.5, Qt::SolidLine, Qt::RoundCap));
    // Both hands start at the centre: one points to twelve o'clock, the other down to the right.
    p.drawLine(QPointF(8, 8), QPointF(8, 4));
    p.drawLine(QPointF(8, 8), QPointF(11, 10));
}

// A statement arriving: an arrow down into an open tray.
void tray(QPainter &p, const QColor &colour)
{
    p.setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // An open-topped tray, with the arrow's shaft and head ending inside it at y 11.5.
    p.drawPolyline(QPolygonF({{2, 10}, {2, 14.5}, {14, 14.5}, {14, 10}}));
    p.drawLine(QPointF(8, 1.5), QPointF(8, 9));
    p.setBrush(colour);
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF({{4.5, 7}, {11.5, 7}, {8, 11.5}}));
}

void key(QPainter &p)
{
    p.setPen(QPen(QColor(0xa0, 0x80, 0x10), 2));
    p.setBrush(Qt::NoBrush);
    // A ring for the bow, a shaft to the right and one tooth hanging from it.
    p.drawEllipse(QRectF(1.5, 4.5, 6, 6));
    p.drawLine(QPointF(7.5, 7.5), QPointF(14.5, 7.5));
    p.drawLine(QPointF(12.5, 7.5), QPointF(12.5, 10.5));
}

const QHash<QString, Drawing> &treeDrawings()
{
    // Keys are the names the tree asks for. HelpFile paints the question circle over a book of the
    // same colour, so the circle covers most of the book.
    static const QHash<QString, Drawing> drawings{
        {QStringLiteral("Lumbrix"), [](QPainter &p) { book(p, QColor(0x30, 0x60, 0xb0)); }},
        {QStringLiteral("Today"), [](QPainter &p) { sun(p); }},
        {QStringLiteral("Revenue"), [](QPainter &p) { coin(p, QColor(0x2f, 0xa0, 0x4f), true); }},
        {QStringLiteral("Expense"), [](QPainter &p) { coin(p, QColor(0xd0, 0x50, 0x30), false); }},
        {QStringLiteral("Creditcard"), [](QPainter &p) { card(p, QColor(0x30, 0x70, 0xc0)); }},
        {QStringLiteral("Analysis"), [](QPainter &p) { folder(p, QColor(0x90, 0x60, 0xc0)); }},
        {QStringLiteral("Account"), [](QPainter &p) { book(p, QColor(0xe0, 0xa0, 0x30)); }},
        {QStringLiteral("Catalog"), [](QPainter &p) { folder(p, QColor(0xf0, 0xc8, 0x50)); }},
        {QStringLiteral("ChartBar"), [](QPainter &p) { bars(p); }},
        {QStringLiteral("ChartPie"), [](QPainter &p) { pie(p); }},
        {QStringLiteral("ChartLine"), [](QPainter &p) { line(p); }},
        {QStringLiteral("Billing"), [](QPainter &p) { calendar(p, QColor(0xd0, 0x50, 0x30)); }},
        {QStringLiteral("Budget"), [](QPainter &p) { calendar(p, QColor(0x2f, 0xa0, 0x4f)); }},
        {QStringLiteral("Profile"), [](QPainter &p) { person(p, QColor(0x40, 0x60, 0x90)); }},
        {QStringLiteral("Help"), [](QPainter &p) { question(p, QColor(0x30, 0x70, 0xd0)); }},
        {QStringLiteral("HelpFile"), [](QPainter &p) {
             book(p, QColor(0x30, 0x70, 0xd0));
             question(p, QColor(0x30, 0x70, 0xd0));
         }},
    };
    return drawings;
}

const QHash<QString, Drawing> &toolbarDrawings()
{
    // Separate from the tree table, so the same name, such as Help, can have a different picture
    // in each.
    static const QHash<QString, Drawing> drawings{
        {QStringLiteral("NewAccount"), [](QPainter &p) {
             book(p, QColor(0xe0, 0xa0, 0x30));
             plus(p, {11.5, 11.5});
         }},
        {QStringLiteral("NewTransaction"), [](QPainter &p) {
             coin(p, QColor(0x30, 0x70, 0xc0), true);
         }},
        {QStringLiteral("SetPeriod"), [](QPainter &p) { calendar(p, QColor(0x30, 0x70, 0xc0)); }},
        {QStringLiteral("Help"), [](QPainter &p) { question(p, QColor(0x30, 0x70, 0xd0)); }},
        {QStringLiteral("About"), [](QPainter &p) { book(p, QColor(0x30, 0x60, 0xb0)); }},
        {QStringLiteral("ChangeDB"), [](QPainter &p) {
             book(p, QColor(0x60, 0x90, 0x60));
             key(p);
         }},
        {QStringLiteral("Exit"), [](QPainter &p) { door(p); }},
        {QStringLiteral("Login"), [](QPainter &p) { key(p); }},
        {QStringLiteral("Undo"), [](QPainter &p) { turn(p, true); }},
        {QStringLiteral("Redo"), [](QPainter &p) { turn(p, false); }},
        {QStringLiteral("History"), [](QPainter &p) { clock(p); }},
        {QStringLiteral("Import"), [](QPainter &p) { tray(p, QColor(0x30, 0x70, 0xc0)); }},
    };
    return drawings;
}

QIcon lookUp(const QHash<QString, Drawing> &drawings, const QString &name, int size)
{
    // constFind leaves the table unchanged, and a missing name gives an empty QIcon rather than a
    // blank picture.
    const auto found = drawings.constFind(name);
    return found == drawings.constEnd() ? QIcon() : draw(*found, size);
}

} // namespace

QIcon TreeViewIcon(const QString &name)
{
    // At size 16 the grid maps one unit to one pixel.
    return lookUp(treeDrawings(), name, 16);
}

QIcon ToolbarIcon(const QString &name)
{
    return lookUp(toolbarDrawings(), name, 24);
}
