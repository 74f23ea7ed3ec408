#include "LumbrixTest.h"

#include "core/PasswordHash.h"
#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "data/BookKey.h"
#include "data/BookMigration.h"
#include "data/BookUnlock.h"
#include "data/Connection.h"
#include "data/ProgramState.h"
#include "data/RecordSet.h"
#include "data/RekeyedCopy.h"
#include "data/modSQL.h"

#include <QDir>
#include <QFile>

namespace {

const QString formerDefaultKey = QStringLiteral("Lumbrix-book-key-2005");

class BookKeyTest : public LumbrixTest
{
protected:
    QString Path(const QString &name) const { return Folder() + QStringLiteral("/") + name + QStringLiteral(".mdb"); }

    static bool Opens(const QString &path, const QString &key)
    {
        StoreError error;
        return Connection::Open(path, key, &error) != nullptr;
    }

    static QByteArray Bytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A book as the program used to leave it: locked with KEY itself, at
    // version 0, holding one expense.
    void MakeFormerBook(const QString &name, const QString &key)
    {
        MakeAndOpenBook(name);
        StoreError error;
        ASSERT_TRUE(DoSQL(QStringLiteral("INSERT INTO Expense (AccountID, [Date], Amount, Description, Type, Paid) "
                                         "VALUES (1, '2005/1/7', 12.5, '午餐', 0, True)")));
        ASSERT_TRUE(gConn->Execute(QStringLiteral("PRAGMA user_version = 0"), &error));
        auto copy = RekeyedCopy::Write(*gConn, Path(name), key, &error);
        ASSERT_TRUE(copy) << error.description.toStdString();
        CloseConnection();
        ASSERT_TRUE(copy->TakePlace(&error)) << error.description.toStdString();
        ResetProgramState();
    }
};

} // namespace

// Nothing the program ships or stores opens a book: only its password does.
TEST_F(BookKeyTest, OnlyTheBooksPasswordOpensIt)
{
    MakeBook(QStringLiteral("Home"));
    SaveSetting(QStringLiteral("DatabasePassword"), QStringLiteral("a key of my own"));
    const QString path = Path(QStringLiteral("Home"));
    const struct {
        const char *what;
        QString password;
        BookAccess access;
    } typed[] = {
        {"the initial password", InitialPassword, BookAccess::Opened},
        {"another letter case", QStringLiteral("Lumbrix"), BookAccess::WrongPassword},
        {"an empty password", QString(), BookAccess::WrongPassword},
        {"the former default key", formerDefaultKey, BookAccess::WrongPassword},
        {"the key in the settings", QStringLiteral("a key of my own"), BookAccess::WrongPassword},
    };
    for (const auto &c : typed) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(UnlockBook(path, c.password).access, c.access);
    }
    for (const QString &key : {formerDefaultKey, QStringLiteral("a key of my own"), QString(), InitialPassword})
        EXPECT_FALSE(Opens(path, key)) << "raw key " << key.toStdString();
    EXPECT_EQ(Bytes(path), Bytes(ShareFolder() + QStringLiteral("/Lumbrix_template")))
        << "trying keys changes nothing";
}

// A book still locked with a former key opens with its login password, keeps
// every row, and from then on opens with that password only.
TEST_F(BookKeyTest, FormerBooksAreTakenOverWithTheirRows)
{
    const struct {
        const char *what;
        QString key;
        QString setting;
    } cases[] = {
        {"the former default key", formerDefaultKey, QString()},
        {"a key the user set", QStringLiteral("my old key"), QStringLiteral("my old key")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SaveSetting(QStringLiteral("DatabasePassword"), c.setting);
        MakeFormerBook(QStringLiteral("Old"), c.key);
        const QString path = Path(QStringLiteral("Old"));
        const QByteArray before = Bytes(path);

        EXPECT_EQ(UnlockBook(path, QStringLiteral("wrong")).access, BookAccess::WrongPassword);
        EXPECT_EQ(Bytes(path), before) << "a wrong password takes nothing over";

        gDBName = QStringLiteral("Old");
        ASSERT_EQ(OpenBookWithPassword(InitialPassword), BookAccess::Opened);
        RecordSet rows;
        ASSERT_TRUE(RunSQL(QStringLiteral("SELECT Expense.* FROM Expense"), rows));
        ASSERT_EQ(rows.RecordCount(), 1);
        EXPECT_EQ(rows.Fields(QStringLiteral("Description")).Value, QStringLiteral("午餐"));
        RecordSet version;
        StoreError error;
        ASSERT_TRUE(gConn->Query(QStringLiteral("PRAGMA user_version"), version, &error));
        EXPECT_EQ(version.Row(0).front().Value.toInt(), CurrentBookVersion());
        CloseConnection();

        EXPECT_FALSE(Opens(path, c.key));
        EXPECT_NE(BookSalt(path), before.left(16));
        EXPECT_EQ(UnlockBook(path, InitialPassword).access, BookAccess::Opened);
        EXPECT_EQ(QDir(Folder()).entryList({QStringLiteral("*Old*")}, QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("Old.mdb")})
            << "no copy is left behind";
    }
}
