/*
 * Builds and tears down the shared fixture and records message boxes. SetUp resets program-wide
 * state and the fixed day, then points LUMBRIX_HOME and the user-scope INI settings into a fresh
 * temporary directory. It then installs the recorder as the message handler. TearDown clears the
 * same state and empties both handlers, so no handler holding a finished test's objects stays
 * installed. The book helpers copy the template, open it with a password the way the login does,
 * and can turn a new book into a former one.
 */
#include "LumbrixTest.h"

#include "core/EndProgram.h"
#include "core/ProgramFolder.h"
#include "data/Clock.h"
#include "data/Connection.h"
#include "data/ProgramState.h"
#include "data/RekeyedCopy.h"
#include "data/modSQL.h"

#include <QFile>
#include <QSettings>

void MessageRecorder::Install()
{
    // The lambda captures this, so the recorder must outlive the handler; TearDown replaces it
    // with an empty one. Each request is kept before it is answered, so Texts() also lists boxes
    // whose answer came from the queue.
    SetMessageHandler([this](const MessageRequest &request) {
        shown.push_back(request);
        // With answers {No}, the first box gets No and every later box gets Ok.
        if (answers.empty())
            return MsgAnswer::Ok;
        const MsgAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    });
}

QStringList MessageRecorder::Texts() const
{
    QStringList texts;
    for (const MessageRequest &request : shown)
        texts << request.text;
    return texts;
}

void LumbrixTest::SetUp()
{
    // A failed assertion here ends SetUp before any path inside the directory is used.
    ASSERT_TRUE(dir_.isValid());
    ResetProgramState();
    gAppTitle = QStringLiteral("Lumbrix");
    SetFixedToday(std::nullopt);
    qputenv("LUMBRIX_HOME", dir_.path().toLocal8Bit());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path() + QStringLiteral("/settings"));
    messages.Install();
}

void LumbrixTest::TearDown()
{
    ResetProgramState();
    SetFixedToday(std::nullopt);
    SetMessageHandler({});
    SetEndProgramHandler({});
}

void LumbrixTest::MakeBook(const QString &name)
{
    const QString target = dir_.path() + QStringLiteral("/") + name + QStringLiteral(".mdb");
    // QFile::copy does not overwrite an existing file, so an old copy is removed first.
    QFile::remove(target);
    ASSERT_TRUE(QFile::copy(ShareFolder() + QStringLiteral("/Lumbrix_template"), target))
        << "template missing under " << ShareFolder().toStdString();
    // Owner read and write are set whatever permissions the copy came with, so the book can be
    // written.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
}

bool LumbrixTest::OpenBook(const QString &name, const QString &password)
{
    gDBName = name;
    return OpenBookWithPassword(password) == BookAccess::Opened;
}

void LumbrixTest::MakeAndOpenBook(const QString &name)
{
    MakeBook(name);
    // On failure, the recorded message texts show why the book did not open.
    ASSERT_TRUE(OpenBook(name)) << messages.Texts().join(QLatin1Char('\n')).toStdString();
}

void LumbrixTest::MakeFormerBook(const QString &name, const QString &key)
{
    MakeAndOpenBook(name);
    StoreError error;
    // The expense is added before the rekeyed copy is written, so the former book holds it.
    ASSERT_TRUE(DoSQL(QStringLiteral("INSERT INTO Expense (AccountID, [Date], Amount, Description, Type, Paid) "
                                     "VALUES (1, '2005/1/7', 12.5, '午餐', 0, True)")));
    ASSERT_TRUE(gConn->Execute(QStringLiteral("PRAGMA user_version = 0"), &error));
    auto copy = RekeyedCopy::Write(*gConn, BookPath(), SecretText::Utf8(key), &error);
    ASSERT_TRUE(copy) << error.description.toStdString();
    // The connection is closed before the copy takes the book's place. Program state is then
    // reset, so the test opens the former book itself.
    CloseConnection();
    ASSERT_TRUE(copy->TakePlace(&error)) << error.description.toStdString();
    ResetProgramState();
}
