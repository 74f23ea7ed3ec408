/*
 * A combo box whose items and current text carry their full text as tooltips, while the box itself
 * paints an elided text.
 */
#include "ui/dialogs/NameComboBox.h"

#include <QAbstractItemView>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {

// About twelve Chinese characters show before a name is shortened.
constexpr int shownCharacters = 12;

} // namespace

NameComboBox::NameComboBox(const QString &name, QWidget *parent) : QComboBox(parent)
{
    setObjectName(name);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(shownCharacters);
    // Each inserted row gets its own text as its tooltip, whichever call inserted it.
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
        for (int row = first; row <= last; ++row)
            setItemData(row, itemText(row), Qt::ToolTipRole);
    });
    connect(this, &QComboBox::currentTextChanged, this, &QWidget::setToolTip);
}

void NameComboBox::showPopup()
{
    QComboBox::showPopup();
    QWidget *popup = view()->window();
    // widest is the box's own width or the room from its left edge to the window's right edge,
    // whichever is larger. Only a popup wider than that is narrowed and moved to the box's left
    // edge.
    const int widest = qMax(width(), window()->width() - mapTo(window(), QPoint(0, 0)).x());
    if (popup->width() > widest)
        popup->setGeometry(mapToGlobal(QPoint(0, 0)).x(), popup->y(), widest, popup->height());
}

void NameComboBox::paintEvent(QPaintEvent *)
{
    // QComboBox's own painting, with the shown text cut to the field.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // Four pixels at the field's end are kept free of text.
    option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, field.width() - 4);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
