#include "LumbrixTest.h"

#include "core/PasswordHash.h"
#include "core/ProgramFolder.h"
#include "core/Settings.h"
#include "backup/BookBackup.h"
#include "backup/FormerBookBackup.h"
#include "data/BookKey.h"
#include "data/BookMigration.h"
#include "data/BookUnlock.h"
#include "data/Connection.h"
#include "data/ConsoleBook.h"
#include "data/ProgramState.h"
#include "data/RecordSet.h"
#include "data/RekeyedCopy.h"
#include "data/modSQL.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdlib>

namespace {

const QString formerDefaultKey = QStringLiteral("Lumbrix-book-key-2005");

class BookKeyTest : public LumbrixTest
{
protected:
    QString Path(const QString &name) const { return Folder() + QStringLiteral("/") + name + QStringLiteral(".mdb"); }

    static bool Opens(const QString &path, const QString &key)
    {
        StoreError error;
        return Connection::Open(path, SecretText::Utf8(key), &error) != nullptr;
    }

    static QByteArray Bytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
        QString name;
        QString key;
        QString setting;
    } cases[] = {
        {"the former default key", QStringLiteral("Old"), formerDefaultKey, QString()},
        {"a key the user set", QStringLiteral("Older"), QStringLiteral("my old key"), QStringLiteral("my old key")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SaveSetting(QStringLiteral("DatabasePassword"), c.setting);
        MakeFormerBook(c.name, c.key);
        const QString path = Path(c.name);
        const QByteArray before = Bytes(path);

        EXPECT_EQ(UnlockBook(path, QStringLiteral("wrong"), KeepFormerBookAsBackup).access,
                  BookAccess::WrongPassword);
        EXPECT_EQ(Bytes(path), before) << "a wrong password takes nothing over";

        gDBName = c.name;
        ASSERT_EQ(OpenBookWithPassword(InitialPassword, KeepFormerBookAsBackup), BookAccess::Opened);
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
        EXPECT_EQ(QDir(Folder()).entryList({c.name + QStringLiteral("*")}, QDir::Files | QDir::Hidden),
                  QStringList{c.name + QStringLiteral(".mdb")})
            << "no copy is left behind";

        // Whoever wrote the hash the password matched, the owner's file is
        // kept as it was, and it still opens the old way.
        const QStringList kept = QDir(BackupFolder()).entryList({c.name + QStringLiteral("-*")}, QDir::Files);
        ASSERT_EQ(kept.size(), 1);
        EXPECT_TRUE(kept[0].endsWith(QStringLiteral("-former-key.mdb"))) << kept[0].toStdString();
        EXPECT_EQ(Bytes(BackupFolder() + QLatin1Char('/') + kept[0]), before);
        EXPECT_TRUE(Opens(BackupFolder() + QLatin1Char('/') + kept[0], c.key));
        EXPECT_TRUE(ListBackups(c.name).isEmpty()) << "the rotation never removes it";
        EXPECT_FALSE(GetSetting(QStringLiteral("DatabasePassword")).isValid());
    }
}

// Only the login window takes a former book over, and only once its file is
// kept: without a way to keep it, or when keeping fails, the book is refused
// and not one byte of it changes. The console tools say what to do.
TEST_F(BookKeyTest, FormerBooksAreNeverChangedWithoutAKeptCopy)
{
    MakeFormerBook(QStringLiteral("Old"), formerDefaultKey);
    const QString path = Path(QStringLiteral("Old"));
    const QByteArray before = Bytes(path);
    const struct {
        const char *what;
        KeepFormerBook keep;
        BookAccess access;
    } cases[] = {
        {"no way to keep it", {}, BookAccess::FormerKey},
        {"keeping fails", [](const QString &, StoreError *error) {
             *error = {0, QStringLiteral("full")};
             return false;
         }, BookAccess::Failed},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(UnlockBook(path, InitialPassword, c.keep).access, c.access);
        EXPECT_EQ(Bytes(path), before);
    }

    ASSERT_EQ(::setenv("LUMBRIX_PASSWORD", "lumbrix", 1), 0);
    QString reason;
    EXPECT_FALSE(OpenBookForConsole(path, -1, &reason));
    EXPECT_TRUE(reason.contains(QStringLiteral("請先以 Lumbrix 程式登入這個帳本一次"))) << reason.toStdString();
    EXPECT_EQ(Bytes(path), before);
    EXPECT_FALSE(QFileInfo::exists(BackupFolder()));
}

// The setting's key is a secret in the clear: it goes once no book of the
// folder needs it any more, and not before.
TEST_F(BookKeyTest, TheFormerKeySettingGoesWithTheLastBookLockedWithIt)
{
    const QString key = QStringLiteral("my old key");
    SaveSetting(QStringLiteral("DatabasePassword"), key);
    MakeFormerBook(QStringLiteral("First"), key);
    MakeFormerBook(QStringLiteral("Second"), key);
    for (const char *name : {"First", "Second"}) {
        gDBName = QString::fromLatin1(name);
        ASSERT_EQ(OpenBookWithPassword(InitialPassword, KeepFormerBookAsBackup), BookAccess::Opened) << name;
        CloseConnection();
        EXPECT_EQ(GetSetting(QStringLiteral("DatabasePassword")).isValid(), gDBName == QLatin1String("First"))
            << name;
    }
}

// The key text SQLCipher takes: x' then the derived key and the salt in
// hexadecimal, then '. A slip in it would lock a book with another key.
TEST_F(BookKeyTest, TheKeyTextIsTheDerivedKeyAndTheSaltInHex)
{
    const QByteArray salt = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
    const SecretText derived = DeriveKey(QStringLiteral("密碼 Ünï"), salt);
    const SecretText text = BookKey(QStringLiteral("密碼 Ünï"), salt);
    ASSERT_EQ(derived.size(), KeyBytes);
    EXPECT_EQ(QByteArray(text.data(), text.size()),
              "x'" + QByteArray(derived.data(), derived.size()).toHex() + salt.toHex() + "'");
    EXPECT_TRUE(BookKey(InitialPassword, salt.left(15)).isEmpty());
}
