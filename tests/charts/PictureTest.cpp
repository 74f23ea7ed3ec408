#include "charts/BarChartRecipe.h"
#include "charts/ChartRenderer.h"
#include "charts/ChartSpace.h"

#include <QChart>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// The chart as the pane draws it, laid out and painted at a picture's size
// the way a picture is.
QImage ScreenChart(const Chart &chart, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QGraphicsScene scene;
    QChart *drawn = BuildQChart(chart);
    scene.addItem(drawn);
    drawn->setGeometry(QRectF(QPointF(0, 0), size));
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        drawn->layout()->activate();
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    scene.render(&painter, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    return image;
}

} // namespace

TEST(ChartPictureTest, APictureShowsTheBarsTheirLabelsAndNamesAsThePaneDoes)
{
    // A picture lays its bars out its own way; what it shows must not differ
    // by a pixel, for few and for many accounts, with negative amounts and
    // a name more than a slot wide.
    for (const int count : {1, 3, 12, 50}) {
        SCOPED_TRACE(count);
        QVariantList names;
        QVariantList amounts;
        for (int i = 0; i < count; ++i) {
            names << (i == 1 ? QStringLiteral("玉山銀行房屋貸款利息") : QStringLiteral("帳戶%1").arg(i));
            amounts << (i % 7 == 3 ? -350 * i : 1000 + 997 * i % 4321);
        }
        ChartSpace space;
        BarChartLook look;
        look.hasTitle = false;
        look.seriesName = QStringLiteral("支出");
        look.separator = QStringLiteral(" - ");
        const Chart &chart = AddBarChart(space, look, names, amounts);
        for (const QSize size : {QSize(300, 150), QSize(640, 400)}) {
            QImage picture(size, QImage::Format_RGB32);
            picture.fill(Qt::white);
            {
                QPainter painter(&picture);
                PaintChart(chart, painter, QRect(QPoint(0, 0), size));
            }
            const QImage screen = ScreenChart(chart, size);
            EXPECT_EQ(picture, screen) << size.width();
        }
    }
}
