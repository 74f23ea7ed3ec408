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
    // Which rows an import brought in under the file's own IDs (OFX FITID,
    // invoice number), so that importing the file again adds nothing twice.
    {4, "CREATE TABLE ImportKey (Kind TEXT NOT NULL, ExternalID TEXT NOT NULL, TableName TEXT NOT NULL, "
        "RowID INTEGER NOT NULL, PRIMARY KEY (Kind, ExternalID));"},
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
