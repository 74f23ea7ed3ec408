#include "data/modSQL.h"

#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "core/ShowError.h"
#include "data/Connection.h"
#include "data/JetTranslator.h"
#include "data/ProgramState.h"
#include "data/RecordSet.h"
#include "data/ChangeGroup.h"

#include <QFileInfo>

namespace {

const QString moduleName = QStringLiteral("modSQL");

QString firstWord(const QString &statement)
{
    return statement.trimmed().left(6).toLower();
}

// Number text for refusals that come from the runner rather than SQLite.
const QString refusedNumber = QStringLiteral("1");

// Translates and runs; reports any failure from `procedure`.
bool runOnStore(const QString &procedure, const QString &statement, RecordSet &records)
{
    if (!gConn) {
        ShowError(procedure, moduleName, AppErrorNumber, QStringLiteral("資料庫連線尚未開啟！"));
        return false;
    }
    const Translation translation = TranslateJet(statement);
    if (!translation.ok) {
        ShowError(procedure, moduleName, refusedNumber, translation.error);
        return false;
    }
    StoreError error;
    if (!gConn->Query(translation.sql, records, &error)) {
        ShowError(procedure, moduleName, QString::number(error.number), error.description);
        return false;
    }
    return true;
}

} // namespace

bool CheckDBFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isHidden();
}

QString BookPath()
{
    return ProgramFolder() + QStringLiteral("/") + gDBName + QStringLiteral(".mdb");
}

bool CreateConnection()
{
    const QString path = BookPath();
    gConn.reset();
    if (!CheckDBFile(path)) {
        ShowError(QStringLiteral("CreateConnection()"), moduleName, AppErrorNumber,
                  path + QStringLiteral(" 檔案不存在，建立資料庫連線失敗！"));
        return false;
    }
    StoreError error;
    gConn = Connection::Open(path, DatabasePassword(), &error);
    if (!gConn) {
        ShowError(QStringLiteral("CreateConnection()"), moduleName, QString::number(error.number),
                  path + QStringLiteral(" 無法開啟：資料庫密碼不符，或檔案已損壞、不是 Lumbrix 資料檔。（")
                      + error.description + QStringLiteral("）"));
        return false;
    }
    return true;
}

void CloseConnection()
{
    gConn.reset();
}

bool DoSQL(const QString &statement)
{
    const QString word = firstWord(statement);
    if (word != QLatin1String("update") && word != QLatin1String("delete") && word != QLatin1String("insert"))
        return false;
    // Every change is an entry of the book's history, unless the command
    // that runs it has opened a group of its own.
    ChangeGroup change({});
    RecordSet ignored;
    const bool ran = runOnStore(QStringLiteral("DoSQL()"), statement, ignored);
    StoreError error;
    if (!change.Close(&error)) {
        ShowError(QStringLiteral("DoSQL()"), moduleName, QString::number(error.number), error.description);
        return false;
    }
    return ran;
}

bool RunSQL(const QString &statement, RecordSet &records)
{
    if (firstWord(statement) != QLatin1String("select"))
        return false;
    return runOnStore(QStringLiteral("RunSQL()"), statement, records);
}
