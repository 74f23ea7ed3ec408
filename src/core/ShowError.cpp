#include "core/ShowError.h"

#include "core/MessageBox.h"

QString ErrorMessageText(const QString &procedure, const QString &module,
                         const QString &number, const QString &description)
{
    const QString lineBreak = QStringLiteral("\r\n");
    QString text = QStringLiteral("錯誤函數：") + procedure + lineBreak + lineBreak
        + QStringLiteral("錯誤來源：") + module + lineBreak + lineBreak
        + QStringLiteral("錯誤代碼：") + number + lineBreak + lineBreak
        + QStringLiteral("錯誤描述：") + description;
    // 339 is the number the chart component's absence was reported under.
    if (number == QLatin1String("339"))
        text += lineBreak + lineBreak
            + QStringLiteral("請至 Lumbrix 官方網站下載區下載「Microsoft Office XP Web 元件」安裝後即可解決此問題！！");
    return text;
}

void ShowError(const QString &procedure, const QString &module,
               const QString &number, const QString &description)
{
    ShowMessage(ErrorMessageText(procedure, module, number, description), {}, MsgIcon::Critical);
}
