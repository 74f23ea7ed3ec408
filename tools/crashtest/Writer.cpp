// A program made to be killed. It changes a book through the program's own
// store and runner and says on standard output each change the book has
// acknowledged, so that tools/crashtest/run.sh can kill it with SIGKILL at
// any moment and then check that the book is whole and keeps every
// acknowledged change.
//
//   LUMBRIX_HOME=FOLDER lumbrix-crash-writer MODE BOOK ARGUMENTS...
//
// BOOK is the book's base name in FOLDER; the modes are listed in `modes`.

#include "core/PasswordHash.h"
#include "data/BookUnlock.h"
#include "data/ProgramState.h"
#include "data/RecordSet.h"
#include "data/modSQL.h"
#include "data/modSQLTableAccount.h"
#include "data/modSQLTableExpense.h"

#include "WriterModes.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <functional>

namespace {

void say(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

bool open(const QString &password)
{
    if (OpenBookWithPassword(password) == BookAccess::Opened)
        return true;
    say(QStringLiteral("cannot open"));
    return false;
}

QVariant single(const QString &statement)
{
    RecordSet records;
    if (!RunSQL(statement, records) || records.AtEOF())
        return {};
    return records.Row(0).front().Value;
}

// PASSWORD: inserts expenses whose amounts count on from the largest there,
// one transaction each, until killed; "ack N" once N is committed.
int write(const QStringList &arguments)
{
    if (arguments.size() != 1 || !open(arguments[0]))
        return 1;
    long long next = single(QStringLiteral("SELECT Max(Expense.Amount) AS MaxAmount FROM Expense")).toLongLong() + 1;
    for (;; ++next) {
        if (!DoSQL(SqlInsertExpense(QStringLiteral("1"), QStringLiteral("2005/1/27"), QString::number(next),
                                    QStringLiteral("crash test"), QStringLiteral("0"), QStringLiteral("True"))))
            return 1;
        say(QStringLiteral("ack %1").arg(next));
    }
}

// OLD NEW: changes the password as the password change window does;
// "ack rekey" once the change is made.
int rekey(const QStringList &arguments)
{
    if (arguments.size() != 2 || !open(arguments[0]))
        return 1;
    if (!RekeyBook(arguments[1], SqlUpdatePassword(QStringLiteral("administrator"), HashPassword(arguments[1]))))
        return 1;
    say(QStringLiteral("ack rekey"));
    return 0;
}

// PASSWORD...: which of them opens the book ("opens I", counted from 0, or
// "opens none"), then "integrity" with PRAGMA integrity_check's answer,
// "hash ok" when the stored hash matches that password, and the number of
// expenses and their largest amount.
int check(const QStringList &arguments)
{
    for (int i = 0; i < arguments.size(); ++i) {
        if (OpenBookWithPassword(arguments[i]) != BookAccess::Opened)
            continue;
        say(QStringLiteral("opens %1").arg(i));
        RecordSet integrity;
        StoreError error;
        say(QStringLiteral("integrity ")
            + (gConn->Query(QStringLiteral("PRAGMA integrity_check"), integrity, &error)
                   ? integrity.Row(0).front().Value.toString()
                   : error.description));
        RecordSet user;
        RunSQL(SqlUserByName(QStringLiteral("administrator")), user);
        say(QStringLiteral("hash ")
            + (VerifyPassword(user.Fields(QStringLiteral("pwd")).Value, arguments[i]) ? QStringLiteral("ok")
                                                                                       : QStringLiteral("bad")));
        say(QStringLiteral("rows %1").arg(single(QStringLiteral("SELECT count(*) AS n FROM Expense")).toLongLong()));
        say(QStringLiteral("max %1").arg(
            single(QStringLiteral("SELECT Max(Expense.Amount) AS MaxAmount FROM Expense")).toLongLong()));
        return 0;
    }
    say(QStringLiteral("opens none"));
    return 1;
}

const WriterMode modes[] = {
    {"write", write},
    {"rekey", rekey},
    {"check", check},
};

} // namespace

int main(int argc, char **argv)
{
    return RunWriterMode(argc, argv, modes);
}
