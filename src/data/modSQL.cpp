/*
 * Holds the one program-wide connection gConn to the book file and sends every statement along one
 * path. The first word of the statement is checked, translated() turns the Jet-style text into
 * SQLite, and runOnStore runs it with the caller's own way of reading rows. Any failure is
 * reported through ShowError under the caller's procedure name, and store failures are kept for
 * LastStoreFailure. CreateConnection and OpenBookWithPassword drop gConn before they try, so a
 * failed open leaves no connection. RekeyBook points gConn at a re-keyed copy while an optional
 * change runs on it, and reopens through CreateConnection only after the copy has taken the book's
 * place.
 */
#include "data/modSQL.h"

#include "core/ProgramFolder.h"
#include "core/ShowError.h"
#include "data/BookKey.h"
#include "data/BookMigration.h"
#include "data/Connection.h"
#include "data/JetTranslator.h"
#include "data/ProgramState.h"
#include "data/RecordSet.h"
#include "data/ChangeGroup.h"
#include "data/DayTotals.h"
#include "data/RekeyedCopy.h"
#include "data/RowCursor.h"
#include "data/SessionKey.h"

#include <QFileInfo>
#include <QHash>

namespace {

// Module name given to every ShowError call in this file.
const QString moduleName = QStringLiteral("modSQL");

// Lowercased first six characters after trimming, which is enough to tell "select", "update",
// "delete" and "insert" apart. For example, "  SELECT * FROM Cata" gives "select".
QString firstWord(const QString &statement)
{
    return statement.trimmed().left(6).toLower();
}

// Number text for refusals that come from the runner rather than SQLite.
const QString refusedNumber = QStringLiteral("1");

// Store number of the most recent failure seen by runOnStore or by DoSQL's group close. It is zero
// until the first failure and is only ever replaced by a later failure's number.
int lastStoreFailure = 0;

// Makes the same test as CheckDBFile, but also reports a missing file from "CreateConnection()",
// so callers only need to return.
bool bookFileExists(const QString &path)
{
    if (CheckDBFile(path))
        return true;
    ShowError(QStringLiteral("CreateConnection()"), moduleName, AppErrorNumber,
              path + QStringLiteral(" 檔案不存在，建立資料庫連線失敗！"));
    return false;
}

// For a file that exists but could not be opened: appends the store's words to the path and
// reports the store's number.
void reportUnopened(const QString &path, const StoreError &error)
{
    ShowError(QStringLiteral("CreateConnection()"), moduleName, QString::number(error.number),
              path + QStringLiteral(" 無法開啟：") + error.description);
}

// A SQLite text with its parameters.
struct Runnable {
    // Holds the SQLite text and whether the Jet translation succeeded.
    Translation translation;
    // Values that ShapeOfSelect lifted out of the statement, bound in order. Empty when the
    // statement was translated whole.
    QVariantList parameters;
};

// A chart asks the same few SELECTs with thousands of different days or
// accounts: each shape is translated once; the connection keeps its
// prepared statement.
Runnable translated(const QString &statement)
{
    // Maps each statement shape to its translation. It is shared by every call for the whole run.
    static QHash<QString, Translation> shapes;
    JetShape shape = ShapeOfSelect(statement);
    // A statement that ShapeOfSelect cannot shape is translated whole on each call and carries no
    // parameters.
    if (!shape.ok)
        return {TranslateJet(statement), {}};
    auto known = shapes.constFind(shape.text);
    if (known == shapes.constEnd()) {
        Translation translation = TranslateJet(shape.text);
        // When the shape does not translate, the original text is translated instead and nothing
        // is cached, so a failed shape never refuses a statement that plain translation accepts.
        if (!translation.ok)
            return {TranslateJet(statement), {}};
        // FasterForm is applied only to cached shape translations, never to the whole-statement
        // fallbacks.
        translation.sql = FasterForm(translation.sql);
        // The cache holds at most 512 shapes. The 513th distinct shape empties the whole cache
        // before it is stored.
        if (shapes.size() >= 512)
            shapes.clear();
        known = shapes.insert(shape.text, translation);
    }
    // Pairs a copy of the cached translation with this statement's own values. shape is not used
    // again, so its values can be moved.
    return {*known, std::move(shape.values)};
}

// Translates and runs through QUERY (the connection's way of reading the
// rows); reports any failure from `procedure`.
template<typename Query>
bool runOnStore(const QString &procedure, const QString &statement, Query query)
{
    // Checked before any translation is done. The message is the same one RekeyBook gives.
    if (!gConn) {
        ShowError(procedure, moduleName, AppErrorNumber, QStringLiteral("資料庫連線尚未開啟！"));
        return false;
    }
    const Runnable runnable = translated(statement);
    const Translation &translation = runnable.translation;
    // Translation refusals are reported with refusedNumber and leave lastStoreFailure alone, so
    // that value only ever holds store numbers.
    if (!translation.ok) {
        ShowError(procedure, moduleName, refusedNumber, translation.error);
        return false;
    }
    StoreError error;
    // The query callable decides how the rows are read (record set, visitor or cursor). When it
    // returns false, the error it filled supplies the number and words reported.
    if (!query(translation.sql, runnable.parameters, &error)) {
        lastStoreFailure = error.number;
        ShowError(procedure, moduleName, QString::number(error.number), error.description);
        return false;
    }
    return true;
}

// Reads into a RecordSet. When AnswerDayTotal gives a replacement for the translated SQL, that
// statement runs with its own parameters instead; otherwise the translated SQL runs as is.
bool runIntoRecords(const QString &procedure, const QString &statement, RecordSet &records)
{
    return runOnStore(procedure, statement, [&](const QString &sql, const QVariantList &parameters, StoreError *error) {
        if (const auto answer = AnswerDayTotal(*gConn, sql, parameters))
            return gConn->Query(answer->sql, records, error, answer->parameters);
        return gConn->Query(sql, records, error, parameters);
    });
}

} // namespace

// A hidden file counts as absent, so a hidden book is reported as missing.
bool CheckDBFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isHidden();
}

QString BookPath()
{
    // For example, gDBName "Home" gives "<program folder>/Home.mdb".
    return ProgramFolder() + QStringLiteral("/") + gDBName + QStringLiteral(".mdb");
}

bool CreateConnection()
{
    const QString path = BookPath();
    // Drops any current connection first, so every failure below leaves gConn empty.
    gConn.reset();
    if (!bookFileExists(path))
        return false;
    // The key must have been remembered earlier in the run by OpenBookWithPassword or RekeyBook.
    // Without it, the book is reported unopened with number 0.
    const SecretText *key = RememberedBookKey(path);
    if (!key) {
        reportUnopened(path, {0, QStringLiteral("尚未以密碼登入這個帳本")});
        return false;
    }
    StoreError error;
    auto book = Connection::Open(path, *key, &error);
    if (!book) {
        reportUnopened(path, error);
        return false;
    }
    // Only Ready hands the connection to gConn. TooNew gets its own message from
    // BookAccessMessage. Failed falls through to reportUnopened with the migration's error.
    switch (MigrateBook(*book, &error)) {
    case MigrationResult::Ready:
        gConn = std::move(book);
        return true;
    case MigrationResult::TooNew:
        ShowError(QStringLiteral("CreateConnection()"), moduleName, AppErrorNumber,
                  BookAccessMessage(BookAccess::TooNew, path));
        return false;
    case MigrationResult::Failed:
        break;
    }
    reportUnopened(path, error);
    return false;
}

BookAccess OpenBookWithPassword(const QString &password, const KeepFormerBook &keep)
{
    const QString path = BookPath();
    gConn.reset();
    if (!bookFileExists(path))
        return BookAccess::Failed;
    UnlockedBook book = UnlockBook(path, password, keep);
    // Only Failed is reported here. Every other outcome except Opened is returned unreported for
    // the caller to explain.
    if (book.access == BookAccess::Failed)
        reportUnopened(path, book.error);
    if (book.access != BookAccess::Opened)
        return book.access;
    // The remembered key is what lets a later CreateConnection reopen this book without the
    // password.
    RememberBookKey(path, std::move(book.key));
    gConn = std::move(book.connection);
    return BookAccess::Opened;
}

bool RekeyBook(const QString &password, const QString &change)
{
    const QString path = BookPath();
    const QString procedure = QStringLiteral("RekeyBook()");
    // An open book is required because the copy is written from gConn.
    if (!gConn) {
        ShowError(procedure, moduleName, AppErrorNumber, QStringLiteral("資料庫連線尚未開啟！"));
        return false;
    }
    StoreError error;
    // Nothing of the book changes until the copy takes its place: every
    // failure says so, and names the file.
    const auto report = [&] {
        ShowError(procedure, moduleName, QString::number(error.number),
                  error.description + QStringLiteral("\r\n帳本檔「") + path
                      + QStringLiteral("」保持原狀，沒有任何變更，仍以原來的密碼開啟。"));
    };
    auto copy = RekeyedCopy::Write(*gConn, path, NewBookKey(password), &error);
    if (!copy) {
        report();
        return false;
    }
    // The book's connection is set aside and gConn is pointed at the copy, so DoSQL(change) runs
    // on the copy and not on the book.
    std::unique_ptr<Connection> book = std::move(gConn);
    gConn = copy->Open(&error);
    // An empty change counts as done. DoSQL reports its own failures, so a failed change does not
    // call report().
    const bool changed = gConn && (change.isEmpty() || DoSQL(change));
    if (!gConn)
        report();
    // The copy's connection is closed on every path, so no connection is open on the copy when it
    // takes the book's place.
    gConn.reset();
    // On any failure the original connection goes back into gConn. report() runs here only when
    // the change succeeded, which means TakePlace failed; a failed open was already reported
    // above.
    if (!changed || !copy->TakePlace(&error)) {
        if (changed)
            report();
        gConn = std::move(book);
        return false;
    }
    // The old connection is closed only after the copy has taken the book's place. The new key is
    // remembered so that CreateConnection reopens the file and migrates it, and its result becomes
    // RekeyBook's.
    book.reset();
    RememberBookKey(path, copy->TakeKey());
    return CreateConnection();
}

void CloseConnection()
{
    // After this, every statement is reported as having no open connection until an open function
    // succeeds.
    gConn.reset();
}

bool DoSQL(const QString &statement)
{
    const QString word = firstWord(statement);
    // A SELECT or any other first word returns false with no report and opens no change group.
    if (word != QLatin1String("update") && word != QLatin1String("delete") && word != QLatin1String("insert"))
        return false;
    // Every change is an entry of the book's history, unless the command
    // that runs it has opened a group of its own.
    ChangeGroup change({});
    // Changes go through the same record-set path as reads, and the rows are thrown away.
    RecordSet ignored;
    const bool ran = runIntoRecords(QStringLiteral("DoSQL()"), statement, ignored);
    StoreError error;
    // The group is closed even when the statement failed. A close failure is reported, replaces
    // lastStoreFailure and makes the result false even if the statement ran.
    if (!change.Close(&error)) {
        lastStoreFailure = error.number;
        ShowError(QStringLiteral("DoSQL()"), moduleName, QString::number(error.number), error.description);
        return false;
    }
    return ran;
}

int LastStoreFailure()
{
    return lastStoreFailure;
}

bool RunSQL(const QString &statement, RecordSet &records)
{
    // Anything but a SELECT is refused silently.
    if (firstWord(statement) != QLatin1String("select"))
        return false;
    return runIntoRecords(QStringLiteral("RunSQL()"), statement, records);
}

bool RunSQLRows(const QString &statement, const RowVisitor &visit)
{
    if (firstWord(statement) != QLatin1String("select"))
        return false;
    // Reported under "RunSQL()" like RunSQL. AnswerDayTotal and the RecordSet are skipped, and
    // each row goes straight to visit.
    return runOnStore(QStringLiteral("RunSQL()"), statement,
                      [&](const QString &sql, const QVariantList &parameters, StoreError *error) {
                          return gConn->QueryRows(sql, visit, error, parameters);
                      });
}

std::unique_ptr<RowCursor> OpenSQLCursor(const QString &statement, const RowVisitor &visit)
{
    std::unique_ptr<RowCursor> cursor;
    if (firstWord(statement) != QLatin1String("select"))
        return cursor;
    // The result of runOnStore is not needed: failures are already reported, and a null cursor
    // tells the caller the statement did not start.
    runOnStore(QStringLiteral("RunSQL()"), statement,
               [&](const QString &sql, const QVariantList &parameters, StoreError *error) {
                   cursor = gConn->OpenCursor(sql, visit, error, parameters);
                   return cursor != nullptr;
               });
    return cursor;
}

bool ReadSQLCursor(RowCursor &cursor, qint64 count)
{
    if (cursor.Read(count))
        return true;
    // After a false Read, the cursor's Error() supplies the report. This failure does not change
    // lastStoreFailure.
    const StoreError &error = *cursor.Error();
    ShowError(QStringLiteral("RunSQL()"), moduleName, QString::number(error.number), error.description);
    return false;
}

bool RunSQLListTotals(const QString &statement, bool withUnpaid, std::optional<ListTotals> &totals)
{
    // Emptied first so that every path that does not total leaves it empty. A non-SELECT returns
    // true, not false, which tells the caller to do the totalling itself.
    totals.reset();
    if (firstWord(statement) != QLatin1String("select"))
        return true;
    return runOnStore(QStringLiteral("RunSQL()"), statement,
                      [&](const QString &sql, const QVariantList &parameters, StoreError *error) {
                          // Builds a totalling statement from the translated SQL and binds it with
                          // the original parameters. When no such statement can be built, the call
                          // succeeds with totals left empty.
                          const std::optional<QString> totalling = ListTotalsStatement(sql, withUnpaid);
                          if (!totalling)
                              return true;
                          // The visitor returns false after the first row, so only that row's
                          // first cell is parsed. A result with no rows leaves totals empty.
                          return gConn->QueryRows(*totalling, [&](const StoreRow &row) {
                              const QByteArrayView cell = row.Text(0);
                              totals = ListTotalsFromCell(cell.data(), static_cast<int>(cell.size()));
                              return false;
                          }, error, parameters);
                      });
}
