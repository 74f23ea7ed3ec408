/*
 * Checks a proposed account name in a fixed order: first for a line break, then whether the book
 * already holds the name in the same catalog. Each refusal is explained to the person in a message
 * box. A failure to read the book is reported through ShowError and returned as Unread.
 */
#include "ui/dialogs/AccountNameCheck.h"

#include "core/MessageBox.h"
#include "core/ShowError.h"
#include "data/AccountNames.h"

namespace {

QString catalogText(const QString &catalog)
{
    // Finds the readable word for the catalog key for use in the refusal message. An unknown key
    // leaves that word empty.
    for (const AccountCatalog &entry : AccountCatalogs) {
        if (catalog == QLatin1String(entry.key))
            return QString::fromUtf16(entry.text);
    }
    return {};
}

} // namespace

NameCheck CheckAccountName(const QString &catalog, const QString &name, qlonglong exceptID,
                           const QString &procedure, const QString &module)
{
    if (HasLineBreak(name)) {
        ShowMessage(QStringLiteral("帳戶名稱不可以換行，請重新輸入！"));
        return NameCheck::Refused;
    }
    StoreError error;
    const std::optional<bool> taken = AccountNameTaken(catalog, name, exceptID, &error);
    if (!taken) {
        // When the store gives no error number of its own, AppErrorNumber is reported instead.
        ShowError(procedure, module, error.number ? QString::number(error.number) : AppErrorNumber,
                  error.description);
        return NameCheck::Unread;
    }
    if (*taken) {
        ShowMessage(QStringLiteral("已經有名為『") + name + QStringLiteral("』的") + catalogText(catalog)
                    + QStringLiteral("帳戶了，同一類的帳戶不可同名，請換一個名稱！"));
        return NameCheck::Refused;
    }
    return NameCheck::Accepted;
}
