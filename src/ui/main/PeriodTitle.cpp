/*
 * Builds the period caption: the mode chooses which of the two parameters appear and which fixed
 * words join them, and the result always follows a fixed leading label.
 */
#include "ui/main/PeriodTitle.h"

#include "data/ProgramState.h"

QString PeriodTitleText(long mode, const QString &parameter1, const QString &parameter2)
{
    QString period;
    switch (mode) {
    case PeriodAll:
        period = QStringLiteral("全部");
        break;
    case PeriodYear:
        period = parameter1 + QStringLiteral(" 年");
        break;
    case PeriodMonth:
        period = parameter1 + QStringLiteral(" 年") + parameter2 + QStringLiteral(" 月");
        break;
    case PeriodDay:
        period = parameter1;
        break;
    case PeriodRange:
        period = parameter1 + QStringLiteral(" 至 ") + parameter2;
        break;
    // Any mode outside the five known ones still gives a caption, a fixed text, rather than an
    // empty one.
    default:
        period = QStringLiteral("設定錯誤");
        break;
    }
    return QStringLiteral(" 顯示交易期間： ") + period;
}
