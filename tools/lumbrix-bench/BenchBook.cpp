/*
 * Builds the benchmark book and points the program at it. MakeBenchBook puts the initial
 * password's hash into the template schema, creates an encrypted book at a fresh path, runs that
 * schema and then the generated fill in one transaction, and brings the book up to the current
 * schema through MigrateBook. BenchBookKey derives the same key from the book's own salt, and
 * UseBenchBook sets only the global book name.
 */
#include "BenchBook.h"

#include "core/PasswordHash.h"
#include "core/Settings.h"
#include "data/BookMigration.h"
#include "data/BookKey.h"
#include "data/Connection.h"
#include "data/ProgramState.h"

#include <QFile>
#include <cstdio>

namespace {

// Accounts 1-8 revenue, 9-58 expense with a budget, 59-63 cards. Amounts
// have cents; days spread evenly over 10,957 days from 1997-01-01.
const char *fill = R"(
BEGIN;
INSERT INTO Account (Name, CatalogID, Budget)
  WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 63)
  SELECT CASE WHEN i <= 8 THEN '收入' || i WHEN i <= 58 THEN '支出' || (i - 8) ELSE '卡' || (i - 58) END,
         CASE WHEN i <= 8 THEN 'Revenue' WHEN i <= 58 THEN 'Expense' ELSE 'Creditcard' END,
         CASE WHEN i > 8 AND i <= 58 THEN 1000 + 100 * i ELSE 0 END
  FROM n;
INSERT INTO Expense (AccountID, Date, Amount, Description, Type, Paid)
  WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000 * %1)
  SELECT 9 + (i * 7) % 50, date('1997-01-01', '+' || (((i - 1) * 10957) / (100000 * %1)) || ' days'),
         (i * 37) % 2000 + (i % 100) / 100.0, 'expense ' || i,
         CASE WHEN i % 3 = 0 THEN 59 + i % 5 ELSE 0 END, CASE WHEN i % 3 = 0 THEN i % 2 ELSE 1 END
  FROM n;
INSERT INTO Revenue (AccountID, Date, Amount, Description)
  WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 20000 * %1)
  SELECT 1 + i % 8, date('1997-01-01', '+' || (((i - 1) * 10957) / (20000 * %1)) || ' days'),
         (i * 53) % 9000 + 0.5, 'revenue ' || i
  FROM n;
COMMIT;
)";

// Always false, so a caller can print the store's message and fail in one `return failed(error)`.
bool failed(const StoreError &error)
{
    std::fprintf(stderr, "bench book: %s\n", error.description.toUtf8().constData());
    return false;
}

} // namespace

bool MakeBenchBook(const QString &path, int scale)
{
    // The template schema's path is fixed when the tool is built, through the LUMBRIX_TEMPLATE_SQL
    // macro.
    QFile schemaFile(QStringLiteral(LUMBRIX_TEMPLATE_SQL));
    if (!schemaFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bench book: cannot read %s\n", LUMBRIX_TEMPLATE_SQL);
        return false;
    }
    QString schema = QString::fromUtf8(schemaFile.readAll());
    // The schema holds a placeholder where the stored hash goes, so the book's administrator
    // password is the initial one.
    schema.replace(QStringLiteral("@INITIAL_PASSWORD_HASH@"), HashPassword(InitialPassword));
    // Removed first so the new book is never made on top of an older file at the same path.
    QFile::remove(path);
    StoreError error;
    auto book = Connection::Create(path, NewBookKey(InitialPassword), &error);
    // Every %1 in the fill becomes SCALE. For example, scale 2 gives 200,000 expenses and 40,000
    // revenues. The SQL's modulo signs are each followed by a space, so arg leaves them alone.
    if (!book || !book->ExecuteScript(schema, &error)
        || !book->ExecuteScript(QString::fromUtf8(fill).arg(scale), &error))
        return failed(error);
    // Anything but Ready is a failure, and the error filled by the migration is printed.
    if (MigrateBook(*book, &error) != MigrationResult::Ready)
        return failed(error);
    return true;
}

SecretText BenchBookKey(const QString &path)
{
    // The key comes from the initial password and the salt read from the book at PATH, so it holds
    // only for a book made by MakeBenchBook.
    return BookKey(InitialPassword, BookSalt(path));
}

void UseBenchBook(const QString &name)
{
    // The name is only stored here. The program's own login path later opens the book under that
    // name in the program folder.
    gDBName = name;
}
