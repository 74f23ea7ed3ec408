#include "data/AccountNames.h"

#include "data/ProgramState.h"
#include "data/RecordSet.h"

#include <algorithm>

QString PlainAccountName(const QString &name)
{
    return name.trimmed();
}

bool HasLineBreak(const QString &name)
{
    static const QString breaks = QStringLiteral("\n\r\v\f\u0085\u2028\u2029");
    return std::any_of(name.cbegin(), name.cend(), [](QChar c) { return breaks.contains(c); });
}

std::optional<bool> AccountNameTaken(const QString &catalog, const QString &name, qlonglong exceptID,
                                     StoreError *error)
{
    if (!gConn) {
        *error = {0, QStringLiteral("資料庫連線尚未開啟！")};
        return std::nullopt;
    }
    // Blanks are compared here rather than by the store, whose trim() knows
    // only the ASCII space; a catalog holds a few dozen accounts at most.
    RecordSet accounts;
    if (!gConn->Query(QStringLiteral("SELECT Name FROM Account WHERE CatalogID = ? AND ID <> ?"), accounts, error,
                      {catalog, exceptID}))
        return std::nullopt;
    const QString wanted = PlainAccountName(name);
    for (; !accounts.AtEOF(); accounts.MoveNext()) {
        if (PlainAccountName(accounts.Fields(QStringLiteral("Name")).Value.toString()) == wanted)
            return true;
    }
    return false;
}
