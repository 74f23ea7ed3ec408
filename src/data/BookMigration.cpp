#include "data/BookMigration.h"

#include "data/Connection.h"
#include "data/RecordSet.h"

#include <iterator>

namespace {

struct MigrationStep {
    int version;          // the book's version once this step has run
    const char *script;   // plain SQLite, run as one script
};

// Append only: a step that has shipped is never edited, since books out
// there already carry its version.
const MigrationStep steps[] = {
    // Version 1 is the template's own schema; older books have version 0 and
    // the same tables.
    {1, ""},
    // Sums by account, by card and by day read the amount from the index
    // itself instead of fetching (and decrypting) a table page per row. Each
    // new index starts with the columns of the one it replaces, so no lookup
    // loses its index.
    {2, "DROP INDEX IF EXISTS ExpenseAccountDate;\n"
        "DROP INDEX IF EXISTS ExpenseCardDate;\n"
        "DROP INDEX IF EXISTS ExpenseDate;\n"
        "DROP INDEX IF EXISTS RevenueAccountDate;\n"
        "DROP INDEX IF EXISTS RevenueDate;\n"
        "CREATE INDEX ExpenseAccountDateAmount ON Expense (AccountID, Date, Amount);\n"
        "CREATE INDEX ExpenseCardDateAmount ON Expense (Type, Date, Amount);\n"
        "CREATE INDEX ExpenseDateAmount ON Expense (Date, Amount);\n"
        "CREATE INDEX RevenueAccountDateAmount ON Revenue (AccountID, Date, Amount);\n"
        "CREATE INDEX RevenueDateAmount ON Revenue (Date, Amount);\n"
        "ANALYZE;"},
};

int bookVersion(Connection &book, StoreError *error)
{
    RecordSet version;
    if (!book.Query(QStringLiteral("PRAGMA user_version"), version, error) || version.AtEOF())
        return -1;
    return static_cast<int>(version.Row(0).front().Value.toLongLong());
}

bool runStep(Connection &book, const MigrationStep &step, StoreError *error)
{
    const QString script = QStringLiteral("BEGIN IMMEDIATE;\n") + QString::fromUtf8(step.script)
        + QStringLiteral("\nPRAGMA user_version = ") + QString::number(step.version)
        + QStringLiteral(";\nCOMMIT;");
    if (book.ExecuteScript(script, error))
        return true;
    StoreError ignored;
    book.ExecuteScript(QStringLiteral("ROLLBACK;"), &ignored);
    error->description = QStringLiteral("資料檔升級到第 %1 版失敗：").arg(step.version) + error->description;
    return false;
}

} // namespace

int CurrentBookVersion()
{
    return std::prev(std::end(steps))->version;
}

MigrationResult MigrateBook(Connection &book, StoreError *error)
{
    const int version = bookVersion(book, error);
    if (version < 0)
        return MigrationResult::Failed;
    if (version > CurrentBookVersion())
        return MigrationResult::TooNew;
    for (const MigrationStep &step : steps) {
        if (step.version > version && !runStep(book, step, error))
            return MigrationResult::Failed;
    }
    return MigrationResult::Ready;
}
