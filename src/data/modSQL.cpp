#include "data/modSQL.h"

#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "core/ShowError.h"
#include "data/BookMigration.h"
#include "data/Connection.h"
#include "data/JetTranslator.h"
#include "data/ProgramState.h"
#include "data/RecordSet.h"

#include <QFileInfo>
#include <QHash>

namespace {

const QString moduleName = QStringLiteral("modSQL");

QString firstWord(const QString &statement)
{
    return statement.trimmed().left(6).toLower();
}

// Number text for refusals that come from the runner rather than SQLite.
const QString refusedNumber = QStringLiteral("1");

// A SQLite text with its parameters.
struct Runnable {
    Translation translation;
    QVariantList parameters;
};

// A chart asks the same few SELECTs with thousands of different days or
// accounts: each shape is translated once; the connection keeps its
// prepared statement.
Runnable translated(const QString &statement)
{
    static QHash<QString, Translation> shapes;
    JetShape shape = ShapeOfSelect(statement);
    if (!shape.ok)
        return {TranslateJet(statement), {}};
    auto known = shapes.constFind(shape.text);
    if (known == shapes.constEnd()) {
        const Translation translation = TranslateJet(shape.text);
        if (!translation.ok)
            return {TranslateJet(statement), {}};
        if (shapes.size() >= 512)
            shapes.clear();
        known = shapes.insert(shape.text, translation);
    }
    return {*known, std::move(shape.values)};
}

// Translates and runs; reports any failure from `procedure`.
bool runOnStore(const QString &procedure, const QString &statement, RecordSet &records)
{
    if (!gConn) {
        ShowError(procedure, moduleName, AppErrorNumber, QStringLiteral("資料庫連線尚未開啟！"));
        return false;
    }
    const Runnable runnable = translated(statement);
    const Translation &translation = runnable.translation;
    if (!translation.ok) {
        ShowError(procedure, moduleName, refusedNumber, translation.error);
        return false;
    }
    StoreError error;
    if (!gConn->Query(translation.sql, records, &error, runnable.parameters)) {
        ShowError(procedure, moduleName, QString::number(error.number), error.description);
        return false;
    }
    return true;
}

// Brings an older book to the program's schema before anything reads it; a
// book from a newer program is refused rather than misread.
bool upgradeBook(const QString &path)
{
    StoreError error;
    switch (MigrateBook(*gConn, &error)) {
    case MigrationResult::Ready:
        return true;
    case MigrationResult::TooNew:
        ShowError(QStringLiteral("CreateConnection()"), moduleName, AppErrorNumber,
                  path + QStringLiteral(" 由較新版本的程式建立，請更新程式後再開啟。"));
        break;
    case MigrationResult::Failed:
        ShowError(QStringLiteral("CreateConnection()"), moduleName, QString::number(error.number),
                  path + QStringLiteral(" ") + error.description);
        break;
    }
    gConn.reset();
    return false;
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
    return upgradeBook(path);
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
    RecordSet ignored;
    return runOnStore(QStringLiteral("DoSQL()"), statement, ignored);
}

bool RunSQL(const QString &statement, RecordSet &records)
{
    if (firstWord(statement) != QLatin1String("select"))
        return false;
    return runOnStore(QStringLiteral("RunSQL()"), statement, records);
}
