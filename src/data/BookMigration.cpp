#include "data/BookMigration.h"

#include "data/Connection.h"
#include "data/RecordSet.h"

#include <iterator>

namespace {

// One migration: running script on a book below version brings it to version. The steps must stay
// in ascending version order, since MigrateBook runs them in array order and CurrentBookVersion
// takes the last one.
struct MigrationStep {
    int version;          // the book's version once this step has run
    const char *script;   // plain SQLite, run as one script
};

// Append only: a step that has shipped is never edited, since books out
// there already carry its version. Each step may meet what it makes already
// there (a book whose version was set back by another tool), so it only makes
// what is missing.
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
        "CREATE INDEX IF NOT EXISTS ExpenseAccountDateAmount ON Expense (AccountID, Date, Amount);\n"
        "CREATE INDEX IF NOT EXISTS ExpenseCardDateAmount ON Expense (Type, Date, Amount);\n"
        "CREATE INDEX IF NOT EXISTS ExpenseDateIDAmount ON Expense (Date, ID, Amount);\n"
        "CREATE INDEX IF NOT EXISTS RevenueAccountDateAmount ON Revenue (AccountID, Date, Amount);\n"
        "CREATE INDEX IF NOT EXISTS RevenueDateIDAmount ON Revenue (Date, ID, Amount);\n"
        "ANALYZE;"},
    // Version 3: the book keeps its own history of every change to accounts,
    // revenues and expenses, so that any of them can be undone and redone.
    {3, R"(
CREATE TABLE IF NOT EXISTS HistoryEntry (
    ID INTEGER PRIMARY KEY,
    At TEXT NOT NULL,
    Kind TEXT NOT NULL
);
-- One changed row: its image before (Old...) and after (New...). The value
-- columns have no type, so every value comes back exactly as it was stored.
CREATE TABLE IF NOT EXISTS HistoryRow (
    ID INTEGER PRIMARY KEY,
    EntryID INTEGER NOT NULL,
    TableName TEXT NOT NULL,
    Change TEXT NOT NULL,
    OldID, NewID,
    OldName, NewName,
    OldCatalogID, NewCatalogID,
    OldDescription, NewDescription,
    OldBudget, NewBudget,
    OldAccountID, NewAccountID,
    OldDate, NewDate,
    OldAmount, NewAmount,
    OldType, NewType,
    OldPaid, NewPaid
);
CREATE INDEX IF NOT EXISTS HistoryRowEntry ON HistoryRow (EntryID);
-- Kind is the open group's (NULL: none, every row is an entry of its own);
-- EntryID its entry once the first row came; Top the newest entry not undone.
CREATE TABLE IF NOT EXISTS HistoryState (
    Only INTEGER PRIMARY KEY CHECK (Only = 1),
    Recording INTEGER NOT NULL,
    Kind TEXT,
    EntryID INTEGER,
    Top INTEGER NOT NULL
);
INSERT OR IGNORE INTO HistoryState VALUES (1, 1, NULL, NULL, 0);
CREATE VIEW IF NOT EXISTS HistoryChange AS SELECT TableName, Change, OldID, NewID, OldName, NewName, OldCatalogID,
    NewCatalogID, OldDescription, NewDescription, OldBudget, NewBudget, OldAccountID, NewAccountID, OldDate,
    NewDate, OldAmount, NewAmount, OldType, NewType, OldPaid, NewPaid FROM HistoryRow;
-- The first row of a new entry drops the entries that were undone: they can
-- no longer be redone on top of a different book.
CREATE TRIGGER IF NOT EXISTS HistoryChangeInsert INSTEAD OF INSERT ON HistoryChange
BEGIN
    DELETE FROM HistoryRow WHERE (SELECT EntryID FROM HistoryState) IS NULL
        AND EntryID > (SELECT Top FROM HistoryState);
    DELETE FROM HistoryEntry WHERE (SELECT EntryID FROM HistoryState) IS NULL
        AND ID > (SELECT Top FROM HistoryState);
    INSERT INTO HistoryEntry (At, Kind)
        SELECT datetime('now', 'localtime'), coalesce(Kind, '') FROM HistoryState WHERE EntryID IS NULL;
    UPDATE HistoryState SET EntryID = last_insert_rowid(), Top = last_insert_rowid() WHERE EntryID IS NULL;
    INSERT INTO HistoryRow (EntryID, TableName, Change, OldID, NewID, OldName, NewName, OldCatalogID,
        NewCatalogID, OldDescription, NewDescription, OldBudget, NewBudget, OldAccountID, NewAccountID, OldDate,
        NewDate, OldAmount, NewAmount, OldType, NewType, OldPaid, NewPaid)
        SELECT EntryID, NEW.TableName, NEW.Change, NEW.OldID, NEW.NewID, NEW.OldName, NEW.NewName,
            NEW.OldCatalogID, NEW.NewCatalogID, NEW.OldDescription, NEW.NewDescription, NEW.OldBudget,
            NEW.NewBudget, NEW.OldAccountID, NEW.NewAccountID, NEW.OldDate, NEW.NewDate, NEW.OldAmount,
            NEW.NewAmount, NEW.OldType, NEW.NewType, NEW.OldPaid, NEW.NewPaid FROM HistoryState;
    UPDATE HistoryState SET EntryID = NULL WHERE Kind IS NULL;
END;
CREATE TRIGGER IF NOT EXISTS HistoryAccountInsert AFTER INSERT ON Account
WHEN (SELECT Recording FROM HistoryState) = 1
BEGIN
    INSERT INTO HistoryChange (TableName, Change, NewID, NewName, NewCatalogID, NewDescription, NewBudget)
        VALUES ('Account', 'insert', NEW.ID, NEW.Name, NEW.CatalogID, NEW.Description, NEW.Budget);
END;
CREATE TRIGGER IF NOT EXISTS HistoryAccountUpdate AFTER UPDATE ON Account
WHEN (SELECT Recording FROM HistoryState) = 1
    AND (OLD.ID IS NOT NEW.ID OR OLD.Name IS NOT NEW.Name OR OLD.CatalogID IS NOT NEW.CatalogID OR
        OLD.Description IS NOT NEW.Description OR OLD.Budget IS NOT NEW.Budget)
BEGIN
    INSERT INTO HistoryChange (TableName, Change, OldID, NewID, OldName, NewName, OldCatalogID, NewCatalogID,
        OldDescription, NewDescription, OldBudget, NewBudget)
        VALUES ('Account', 'update', OLD.ID, NEW.ID, OLD.Name, NEW.Name, OLD.CatalogID, NEW.CatalogID,
            OLD.Description, NEW.Description, OLD.Budget, NEW.Budget);
END;
CREATE TRIGGER IF NOT EXISTS HistoryAccountDelete AFTER DELETE ON Account
WHEN (SELECT Recording FROM HistoryState) = 1
BEGIN
    INSERT INTO HistoryChange (TableName, Change, OldID, OldName, OldCatalogID, OldDescription, OldBudget)
        VALUES ('Account', 'delete', OLD.ID, OLD.Name, OLD.CatalogID, OLD.Description, OLD.Budget);
END;
CREATE TRIGGER IF NOT EXISTS HistoryRevenueInsert AFTER INSERT ON Revenue
WHEN (SELECT Recording FROM HistoryState) = 1
BEGIN
    INSERT INTO HistoryChange (TableName, Change, NewID, NewAccountID, NewDate, NewAmount, NewDescription)
        VALUES ('Revenue', 'insert', NEW.ID, NEW.AccountID, NEW.Date, NEW.Amount, NEW.Description);
END;
CREATE TRIGGER IF NOT EXISTS HistoryRevenueUpdate AFTER UPDATE ON Revenue
WHEN (SELECT Recording FROM HistoryState) = 1
    AND (OLD.ID IS NOT NEW.ID OR OLD.AccountID IS NOT NEW.AccountID OR OLD.Date IS NOT NEW.Date OR OLD.Amount IS
        NOT NEW.Amount OR OLD.Description IS NOT NEW.Description)
BEGIN
    INSERT INTO HistoryChange (TableName, Change, OldID, NewID, OldAccountID, NewAccountID, OldDate, NewDate,
        OldAmount, NewAmount, OldDescription, NewDescription)
        VALUES ('Revenue', 'update', OLD.ID, NEW.ID, OLD.AccountID, NEW.AccountID, OLD.Date, NEW.Date,
            OLD.Amount, NEW.Amount, OLD.Description, NEW.Description);
END;
CREATE TRIGGER IF NOT EXISTS HistoryRevenueDelete AFTER DELETE ON Revenue
WHEN (SELECT Recording FROM HistoryState) = 1
BEGIN
    INSERT INTO HistoryChange (TableName, Change, OldID, OldAccountID, OldDate, OldAmount, OldDescription)
        VALUES ('Revenue', 'delete', OLD.ID, OLD.AccountID, OLD.Date, OLD.Amount, OLD.Description);
END;
CREATE TRIGGER IF NOT EXISTS HistoryExpenseInsert AFTER INSERT ON Expense
WHEN (SELECT Recording FROM HistoryState) = 1
BEGIN
    INSERT INTO HistoryChange (TableName, Change, NewID, NewAccountID, NewDate, NewAmount, NewDescription,
        NewType, NewPaid)
        VALUES ('Expense', 'insert', NEW.ID, NEW.AccountID, NEW.Date, NEW.Amount, NEW.Description, NEW.Type,
            NEW.Paid);
END;
CREATE TRIGGER IF NOT EXISTS HistoryExpenseUpdate AFTER UPDATE ON Expense
WHEN (SELECT Recording FROM HistoryState) = 1
    AND (OLD.ID IS NOT NEW.ID OR OLD.AccountID IS NOT NEW.AccountID OR OLD.Date IS NOT NEW.Date OR OLD.Amount IS
        NOT NEW.Amount OR OLD.Description IS NOT NEW.Description OR OLD.Type IS NOT NEW.Type OR OLD.Paid IS NOT
        NEW.Paid)
BEGIN
    INSERT INTO HistoryChange (TableName, Change, OldID, NewID, OldAccountID, NewAccountID, OldDate, NewDate,
        OldAmount, NewAmount, OldDescription, NewDescription, OldType, NewType, OldPaid, NewPaid)
        VALUES ('Expense', 'update', OLD.ID, NEW.ID, OLD.AccountID, NEW.AccountID, OLD.Date, NEW.Date,
            OLD.Amount, NEW.Amount, OLD.Description, NEW.Description, OLD.Type, NEW.Type, OLD.Paid, NEW.Paid);
END;
CREATE TRIGGER IF NOT EXISTS HistoryExpenseDelete AFTER DELETE ON Expense
WHEN (SELECT Recording FROM HistoryState) = 1
BEGIN
    INSERT INTO HistoryChange (TableName, Change, OldID, OldAccountID, OldDate, OldAmount, OldDescription,
        OldType, OldPaid)
        VALUES ('Expense', 'delete', OLD.ID, OLD.AccountID, OLD.Date, OLD.Amount, OLD.Description, OLD.Type,
            OLD.Paid);
END;
)"},
    // Which rows an import brought in under the file's own IDs (OFX FITID,
    // invoice number), so that importing the file again adds nothing twice.
    {4, "CREATE TABLE IF NOT EXISTS ImportKey (Kind TEXT NOT NULL, ExternalID TEXT NOT NULL, TableName TEXT NOT NULL, "
        "RowID INTEGER NOT NULL, PRIMARY KEY (Kind, ExternalID));"},
    // Version 5: a card list totals its unpaid charges from the card index
    // alone, without a table page per charge.
    {5, "CREATE INDEX IF NOT EXISTS ExpenseCardDateAmountPaid ON Expense (Type, Date, Amount, Paid);\n"
        "DROP INDEX IF EXISTS ExpenseCardDateAmount;\n"
        "ANALYZE;"},
};

int bookVersion(Connection &book, StoreError *error)
{
    RecordSet version;
    if (!book.Query(QStringLiteral("PRAGMA user_version"), version, error) || version.AtEOF())
        return -1;
    return static_cast<int>(version.Row(0).front().Value.toLongLong());
}

// Runs one step and stamps its version atomically: either the script's changes and the new
// user_version both commit, or neither does.
bool runStep(Connection &book, const MigrationStep &step, StoreError *error)
{
    const QString script = QStringLiteral("BEGIN IMMEDIATE;\n") + QString::fromUtf8(step.script)
        + QStringLiteral("\nPRAGMA user_version = ") + QString::number(step.version)
        + QStringLiteral(";\nCOMMIT;");
    if (book.ExecuteScript(script, error))
        return true;
    // The rollback's own error is discarded so that error keeps the cause of the failed step. If
    // the failure came before BEGIN took effect, the rollback fails too and nothing changes.
    StoreError ignored;
    book.ExecuteScript(QStringLiteral("ROLLBACK;"), &ignored);
    // Prefixes the store's description with the step number: a failure in step 4, for example,
    // reads as an upgrade to version 4 failing, followed by the store's own text.
    error->description = QStringLiteral("資料檔升級到第 %1 版失敗：").arg(step.version) + error->description;
    return false;
}

} // namespace

// The version a fully migrated book carries, taken from the last step in the array; with the steps
// above that is 5.
int CurrentBookVersion()
{
    return std::prev(std::end(steps))->version;
}

// Returns Failed when the version cannot be read or a step fails, and TooNew when the book is
// stamped beyond the last step. Otherwise returns Ready once every pending step has committed,
// including when none was pending.
MigrationResult MigrateBook(Connection &book, StoreError *error)
{
    const int version = bookVersion(book, error);
    // Any negative number is taken as failure, including one another tool stored in user_version.
    if (version < 0)
        return MigrationResult::Failed;
    // A book stamped beyond the last step is left untouched rather than run through steps it has
    // already passed.
    if (version > CurrentBookVersion())
        return MigrationResult::TooNew;
    // Runs, in array order, only the steps above the book's version. A book at version 2 runs
    // steps 3, 4 and 5; a book at version 0 runs all five, with step 1 only stamping it.
    for (const MigrationStep &step : steps) {
        // Stops at the first failing step. The steps before it have already committed, so the book
        // stays at the version before that step, and the next call starts again from there.
        if (step.version > version && !runStep(book, step, error))
            return MigrationResult::Failed;
    }
    return MigrationResult::Ready;
}
