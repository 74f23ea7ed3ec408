// A program made to be killed while it changes, undoes, backs up or restores
// a book through the program's own store, history and backups. It says on
// standard output each step the book has acknowledged, so that
// tools/crashtest/history-run.sh can kill it with SIGKILL at any moment and
// then check the book and every backup.
//
//   LUMBRIX_HOME=FOLDER lumbrix-crash-history MODE BOOK
//
// BOOK is the book's base name in FOLDER; the modes are listed in `modes`.

#include "backup/BookBackup.h"
#include "backup/BookRestore.h"
#include "core/PasswordHash.h"
#include "data/BookKey.h"
#include "data/BookMigration.h"
#include "data/Connection.h"
#include "data/ProgramState.h"
#include "data/RecordSet.h"
#include "data/SessionKey.h"
#include "data/modSQL.h"
#include "data/modSQLTableExpense.h"
#include "history/UndoHistory.h"

#include "WriterModes.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <functional>

namespace {

void say(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

bool open()
{
    StoreError error;
    RememberBookKey(BookPath(), BookKey(InitialPassword, BookSalt(BookPath())));
    if (CreateConnection() && MigrateBook(*gConn, &error) == MigrationResult::Ready)
        return true;
    say(QStringLiteral("cannot open"));
    return false;
}

qlonglong single(Connection &book, const QString &statement)
{
    RecordSet records;
    StoreError error;
    if (!book.Query(statement, records, &error) || records.AtEOF())
        return -1;
    return records.Row(0).front().Value.toLongLong();
}

bool insertNext()
{
    const qlonglong next = single(*gConn, QStringLiteral("SELECT coalesce(max(Amount), 0) FROM Expense")) + 1;
    return DoSQL(SqlInsertExpense(QStringLiteral("1"), QStringLiteral("2005/1/27"), QString::number(next),
                                  QStringLiteral("crash test"), QStringLiteral("0"), QStringLiteral("True")));
}

// Inserts expenses whose amounts count on from the largest there, each its
// own entry; "ack N" once N is committed. With a number, stops after that many.
int change(const QStringList &arguments)
{
    if (!open())
        return 1;
    const int limit = arguments.value(0, QStringLiteral("-1")).toInt();
    for (int done = 0; done != limit; ++done) {
        if (!insertNext())
            return 1;
        say(QStringLiteral("ack %1").arg(single(*gConn, QStringLiteral("SELECT max(Amount) FROM Expense"))));
    }
    return 0;
}

// Undoes every entry, then redoes every one, over and over; "ack top T"
// after each step with the newest entry not undone.
int undo(const QStringList &)
{
    if (!open())
        return 1;
    for (;;) {
        while (CanUndo()) {
            if (!Undo())
                return 1;
            say(QStringLiteral("ack top %1").arg(single(*gConn, QStringLiteral("SELECT Top FROM HistoryState"))));
        }
        while (CanRedo()) {
            if (!Redo())
                return 1;
            say(QStringLiteral("ack top %1").arg(single(*gConn, QStringLiteral("SELECT Top FROM HistoryState"))));
        }
    }
}

// Backs the book up and changes it, over and over; "ack backup PATH". With
// a number, stops after that many backups.
int backup(const QStringList &arguments)
{
    if (!open())
        return 1;
    const int limit = arguments.value(0, QStringLiteral("-1")).toInt();
    for (int done = 0; done != limit; ++done) {
        QString error;
        const QString path = BackupBook(*gConn, gDBName, &error);
        if (path.isEmpty() || !insertNext())
            return 1;
        say(QStringLiteral("ack backup ") + path);
    }
    return 0;
}

// Puts the backup FROM back in place of the book, over and over; "ack restore".
int restore(const QStringList &arguments)
{
    for (;;) {
        QString error;
        if (!RestoreBackup(arguments.value(0), gDBName, InitialPassword, &error)) {
            say(QStringLiteral("failed ") + error);
            return 1;
        }
        say(QStringLiteral("ack restore"));
    }
}

// The book's PRAGMA integrity_check, its expenses (count, largest amount),
// its history (top, entries), and how many backups there are and how many
// of them fail to open or to pass the check.
int check(const QStringList &)
{
    StoreError error;
    auto book = Connection::Open(BookPath(), BookKey(InitialPassword, BookSalt(BookPath())), &error);
    if (!book) {
        say(QStringLiteral("integrity cannot open: ") + error.description);
        return 1;
    }
    RecordSet integrity;
    say(QStringLiteral("integrity ")
        + (book->Query(QStringLiteral("PRAGMA integrity_check"), integrity, &error)
               ? integrity.Row(0).front().Value.toString()
               : error.description));
    say(QStringLiteral("rows %1").arg(single(*book, QStringLiteral("SELECT count(*) FROM Expense"))));
    say(QStringLiteral("max %1").arg(single(*book, QStringLiteral("SELECT coalesce(max(Amount), 0) FROM Expense"))));
    say(QStringLiteral("top %1").arg(single(*book, QStringLiteral("SELECT Top FROM HistoryState"))));
    say(QStringLiteral("entries %1").arg(single(*book, QStringLiteral("SELECT count(*) FROM HistoryEntry"))));
    int bad = 0;
    const QList<BackupFile> backups = ListBackups();
    for (const BackupFile &file : backups) {
        auto copy = Connection::OpenReadOnly(file.path, BookKey(InitialPassword, BookSalt(file.path)), &error);
        RecordSet result;
        if (!copy || !copy->Query(QStringLiteral("PRAGMA integrity_check"), result, &error)
            || result.Row(0).front().Value.toString() != QLatin1String("ok"))
            ++bad;
    }
    say(QStringLiteral("backups %1").arg(backups.size()));
    say(QStringLiteral("bad-backups %1").arg(bad));
    return 0;
}

const WriterMode modes[] = {
    {"change", change}, {"undo", undo}, {"backup", backup}, {"restore", restore}, {"check", check},
};

} // namespace

int main(int argc, char **argv)
{
    return RunWriterMode(argc, argv, modes);
}
