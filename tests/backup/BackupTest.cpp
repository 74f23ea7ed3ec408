/*
 * Covers book backups, their rotation, restoring from them and the damage check. Each test starts
 * from a freshly made and opened book with one revenue of 100, and today is fixed to a set day.
 * The helpers read amounts through a separate read-only connection, lay down empty backup files by
 * stamp, list the backups of Home by file name and overwrite bytes near the end of a file. The
 * tests call the backup, rotation, restore and pass-tracking functions directly and then inspect
 * the files on disk.
 */
#include "LumbrixTest.h"

#include "backup/BookBackup.h"
#include "backup/BookCheck.h"
#include "backup/BookRestore.h"
#include "core/PasswordHash.h"
#include "core/Settings.h"
#include "data/BookKey.h"
#include "data/BookMigration.h"
#include "data/Clock.h"
#include "data/Connection.h"
#include "data/ProgramState.h"
#include "data/RecordSet.h"
#include "data/modSQL.h"
#include "data/modSQLTableRevenue.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class BackupTest : public LumbrixTest
{
protected:
    void SetUp() override
    {
        LumbrixTest::SetUp();
        // Backup names and rotation cut-offs follow this fixed day, so the stamps and removals
        // below are predictable.
        SetFixedToday(QDate(2026, 12, 13));
        MakeAndOpenBook();
        AddRevenue(QStringLiteral("100"));
    }

    static void AddRevenue(const QString &amount)
    {
        ASSERT_TRUE(DoSQL(SqlInsertRevenue(QStringLiteral("1"), QStringLiteral("2026/12/01"), amount,
                                           QStringLiteral("x"))));
    }

    // The amounts of the book at PATH, or the reason it cannot be read.
    static QString Amounts(const QString &path)
    {
        // Opens read-only with the salt of the file itself, so a copy under another key fails here
        // and its error text is returned in place of amounts.
        StoreError error;
        auto book = Connection::OpenReadOnly(path, BookKey(InitialPassword, BookSalt(path)), &error);
        RecordSet rows;
        // group_concat joins every amount into one field, such as 100,7 after a second revenue of
        // 7.
        if (!book || !book->Query(QStringLiteral("SELECT group_concat(Amount) AS A FROM Revenue"), rows, &error))
            return error.description;
        // A readable book that the damage check flags returns the damage text, so any comparison
        // with amounts fails.
        const QString damage = BookDamage(*book);
        return damage.isEmpty() ? rows.Fields(QStringLiteral("A")).Value.toString() : damage;
    }

    void PutFakeBackups(const QStringList &stamps)
    {
        ASSERT_TRUE(QDir().mkpath(BackupFolder()));
        for (const QString &stamp : stamps) {
            // The files stay empty; the tests that use them look only at names and at which files
            // remain.
            QFile file(BackupFolder() + QStringLiteral("/Home-") + stamp + QStringLiteral(".mdb"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

    static QStringList Names()
    {
        QStringList names;
        // Names come back in ListBackups order, which the tests below expect to run newest first.
        for (const BackupFile &backup : ListBackups(QStringLiteral("Home")))
            names << QFileInfo(backup.path).fileName();
        return names;
    }

    static void Damage(const QString &path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Overwrites 200 bytes starting 600 before the end, inside the file's last pages.
        file.seek(file.size() - 600);
        file.write(QByteArray(200, 'x'));
    }
};

TEST_F(BackupTest, BackupIsAPrivateConsistentCopyKeyedLikeTheBook)
{
    QString error;
    const QString path = BackupBook(*gConn, QStringLiteral("Home"), &error);
    ASSERT_FALSE(path.isEmpty()) << error.toStdString();
    // The name is the book name followed by the fixed day's stamp; the time part is not checked.
    EXPECT_TRUE(QFileInfo(path).fileName().startsWith(QStringLiteral("Home-20261213-")));
    EXPECT_EQ(QFileInfo(path).absolutePath(), Folder() + QStringLiteral("/Backup"));
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    // No execute bit for anyone, and no access for group or others.
    EXPECT_EQ(QFile::permissions(path) & (others | QFile::ExeOwner), QFile::Permissions());
    EXPECT_EQ(Amounts(path), QStringLiteral("100"));
    StoreError failure;
    auto copy = Connection::OpenReadOnly(path, BookKey(InitialPassword, BookSalt(path)), &failure);
    ASSERT_TRUE(copy);
    EXPECT_EQ(MigrateBook(*copy, &failure), MigrationResult::Ready) << "at the book's version, nothing to do";
    EXPECT_EQ(QDir(BackupFolder()).entryList(QDir::Files | QDir::Hidden).size(), 1) << "no leftovers";
}

TEST_F(BackupTest, RotationKeepsTheLastTenAndTheNewestOfEachMonthForAYear)
{
    // Builds BackupFile entries straight from stamps, so rotation is tested without touching the
    // disk.
    const auto backups = [](const QStringList &stamps) {
        QList<BackupFile> list;
        for (const QString &stamp : stamps)
            list.append({stamp, QStringLiteral("Home"), QDateTime::fromString(stamp, QStringLiteral("yyyyMMdd-HHmmss"))});
        return list;
    };
    // Thirteen daily stamps of the fixed month, from the 13th down to the 1st, newest first.
    QStringList december;
    for (int day = 13; day >= 1; --day)
        december << QStringLiteral("202612%1-120000").arg(day, 2, 10, QLatin1Char('0'));
    // Each case lists stamps newest first, together with the ones BackupsToRemove must return, in
    // the same order.
    const struct {
        const char *name;
        QStringList stamps;   // newest first
        QStringList removed;
    } cases[] = {
        {"ten or fewer are all kept", december.mid(0, 10), {}},
        {"beyond ten, this month's older ones go", december, december.mid(10)},
        {"the newest of each earlier month stays for a year",
         december.mid(0, 10) + QStringList{"20261130-090000", "20261101-090000", "20260615-090000",
                                            "20260101-090000", "20251231-235959", "20250101-090000"},
         {"20261101-090000", "20251231-235959", "20250101-090000"}},
        {"old ones among the last ten stay", {"20240101-000000", "20200101-000000"}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // In the third case the ten newest stay. November keeps its 30th, so its 1st goes. June
        // and January of the current year each stay as the newest of their month. The two stamps
        // from the year before go.
        EXPECT_EQ(BackupsToRemove(backups(c.stamps), QDate(2026, 12, 13)), c.removed);
    }
}

TEST_F(BackupTest, NewBackupRotatesOnTheFixedDate)
{
    QStringList stamps;
    for (int day = 11; day >= 1; --day)
        stamps << QStringLiteral("202612%1-080000").arg(day, 2, 10, QLatin1Char('0'));
    // Eleven stamps of this month plus one from the year before. After the new backup, the ten
    // kept are the new one and the fakes down to the 3rd; the 2nd, the 1st and the older one go.
    PutFakeBackups(stamps + QStringList{"20251201-080000"});
    // A backup kept with its journal: the two go together.
    const QString removedJournal = BackupFolder() + QStringLiteral("/Home-20261201-080000.mdb-journal");
    const QString keptJournal = BackupFolder() + QStringLiteral("/Home-20261203-080000.mdb-journal");
    for (const QString &journal : {removedJournal, keptJournal}) {
        QFile file(journal);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QString error;
    ASSERT_FALSE(BackupBook(*gConn, QStringLiteral("Home"), &error).isEmpty()) << error.toStdString();
    const QStringList names = Names();
    ASSERT_EQ(names.size(), 10);
    EXPECT_TRUE(names.front().startsWith(QStringLiteral("Home-20261213-")));
    // The oldest kept is the 3rd, so its journal must stay while the 1st's journal goes with its
    // backup.
    EXPECT_EQ(names.back(), QStringLiteral("Home-20261203-080000.mdb"));
    EXPECT_FALSE(QFile::exists(removedJournal));
    EXPECT_TRUE(QFile::exists(keptJournal));
}

TEST_F(BackupTest, AtExitOnlyAChangedBookIsBackedUpAndAFailureIsReportedOnce)
{
    CloseConnection();
    ASSERT_TRUE(OpenBook(QStringLiteral("Home")));
    // Freshly opened with nothing written, the book needs no backup at exit, so none is made.
    EXPECT_FALSE(BackupOpenBookIfChanged());
    EXPECT_TRUE(Names().isEmpty());
    AddRevenue(QStringLiteral("5"));
    EXPECT_TRUE(BackupOpenBookIfChanged());
    EXPECT_EQ(Names().size(), 1);
    EXPECT_TRUE(messages.shown.empty());

    // A plain file under the backup folder's name keeps the folder from being made, so each backup
    // fails.
    ASSERT_TRUE(QDir(BackupFolder()).removeRecursively());
    QFile blocker(BackupFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    EXPECT_FALSE(BackupOpenBook());
    // The second failure stays quiet, leaving one message in total.
    EXPECT_FALSE(BackupOpenBook());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(messages.shown.front().text.contains(QStringLiteral("無法備份資料檔「Home」")));
}

TEST_F(BackupTest, RestoreKeepsTheCurrentBookAndLeavesTheBackupUntouched)
{
    QString error;
    const QString backup = BackupBook(*gConn, QStringLiteral("Home"), &error);
    ASSERT_FALSE(backup.isEmpty());
    AddRevenue(QStringLiteral("7"));
    CloseConnection();
    // The backup is made read-only, so the restore must work without writing to it.
    QFile::setPermissions(backup, QFile::ReadOwner);
    // Hash of the content plus the modification time, so even rewriting identical bytes would
    // show.
    const auto fingerprint = [&backup] {
        QFile file(backup);
        file.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex()
            + QFileInfo(backup).lastModified().toString(Qt::ISODateWithMs).toUtf8();
    };
    const QByteArray before = fingerprint();

    ASSERT_TRUE(RestoreBackup(backup, QStringLiteral("Home"), InitialPassword, &error)) << error.toStdString();
    // The book is back to the backup's single amount of 100.
    EXPECT_EQ(Amounts(Folder() + QStringLiteral("/Home.mdb")), QStringLiteral("100"));
    EXPECT_EQ(fingerprint(), before);
    const QList<BackupFile> backups = ListBackups(QStringLiteral("Home"));
    // Two backups: the original one, and a copy of the replaced book holding 100 and 7, which is
    // listed first as the newer.
    ASSERT_EQ(backups.size(), 2);
    EXPECT_EQ(Amounts(backups.front().path), QStringLiteral("100,7")) << "the replaced book was kept first";
    EXPECT_FALSE(QFile::exists(Folder() + QStringLiteral("/.Home.mdb.restoring")));
}

TEST_F(BackupTest, DamagedBookIsFoundAndOnlyAGoodBackupIsOfferedOrRestored)
{
    QString error;
    const QString good = BackupBook(*gConn, QStringLiteral("Home"), &error);
    // Two backups in a row; the newer one is damaged, so the newest good backup is the older one.
    const QString bad = BackupBook(*gConn, QStringLiteral("Home"), &error);
    ASSERT_FALSE(good.isEmpty());
    ASSERT_FALSE(bad.isEmpty());
    Damage(bad);
    EXPECT_EQ(NewestGoodBackup(QStringLiteral("Home"), InitialPassword), good);

    EXPECT_TRUE(BookDamage(*gConn).isEmpty());
    // Enough rows that the last pages of the file hold rows, not the schema.
    StoreError failure;
    ASSERT_TRUE(gConn->ExecuteScript(QStringLiteral("INSERT INTO Revenue (AccountID, Amount) WITH RECURSIVE "
                                                    "n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                                                    "SELECT 1, i FROM n"),
                                     &failure));
    CloseConnection();
    const QString book = Folder() + QStringLiteral("/Home.mdb");
    // The book is damaged while closed, then reopened so the check reads the changed file.
    Damage(book);
    ASSERT_TRUE(OpenBook(QStringLiteral("Home")));
    EXPECT_FALSE(BookDamage(*gConn).isEmpty());
    CloseConnection();

    // Restoring from the damaged backup is refused, and the book keeps its damaged content.
    EXPECT_FALSE(RestoreBackup(bad, QStringLiteral("Home"), InitialPassword, &error));
    EXPECT_FALSE(Amounts(book).startsWith(QStringLiteral("100"))) << "a refused restore leaves the book alone";
    ASSERT_TRUE(RestoreBackup(good, QStringLiteral("Home"), InitialPassword, &error)) << error.toStdString();
    EXPECT_EQ(Amounts(book), QStringLiteral("100"));
    // The damaged book is kept byte for byte, outside the rotation.
    EXPECT_EQ(QDir(BackupFolder()).entryList({QStringLiteral("Home-*-damaged.mdb")}).size(), 1);
}

TEST_F(BackupTest, ACheckIsSkippedOnlyWhileTheFileIsAsItWasWhenItPassed)
{
    const QString book = Folder() + QStringLiteral("/Home.mdb");
    StoreError failure;
    // Enough rows that the last pages of the file hold rows, not the schema.
    ASSERT_TRUE(gConn->ExecuteScript(QStringLiteral("INSERT INTO Revenue (AccountID, Amount) WITH RECURSIVE "
                                                    "n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                                                    "SELECT 1, i FROM n"),
                                     &failure));
    EXPECT_FALSE(PassedUnchanged(book)) << "never checked";
    // A clean check records a pass for the file as it now stands.
    ASSERT_TRUE(BookDamageSinceLastPass(*gConn, book).isEmpty());
    EXPECT_TRUE(PassedUnchanged(book));

    // Reading, closing and opening again leave the file as it passed.
    RecordSet rows;
    ASSERT_TRUE(gConn->Query(QStringLiteral("SELECT count(*) AS N FROM Revenue"), rows, &failure));
    // The 3000 inserted rows plus the revenue from SetUp give 3001.
    EXPECT_EQ(rows.Fields(QStringLiteral("N")).Value.toInt(), 3001);
    CloseConnection();
    ASSERT_TRUE(OpenBook(QStringLiteral("Home")));
    EXPECT_TRUE(PassedUnchanged(book));

    // A change made in the program is checked as the book is let go, so
    // the next login need not.
    AddRevenue(QStringLiteral("5"));
    EXPECT_FALSE(PassedUnchanged(book));
    // Checks the changed book while it is still open, so the recorded pass matches the file as it
    // is closed.
    CheckOpenBookForNextLogin();
    CloseConnection();
    EXPECT_TRUE(PassedUnchanged(book));

    // Damage written behind the store's back, with the modification time
    // set back as it was: the check runs and finds it, and it is not
    // remembered as a pass.
    const QDateTime modified = QFileInfo(book).lastModified();
    Damage(book);
    {
        QFile file(book);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Puts the old modification time back, so only the content differs from the file that
        // passed.
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    ASSERT_EQ(QFileInfo(book).lastModified(), modified);
    ASSERT_TRUE(OpenBook(QStringLiteral("Home")));
    EXPECT_FALSE(BookDamageSinceLastPass(*gConn, book).isEmpty());
    EXPECT_FALSE(PassedUnchanged(book));
    EXPECT_FALSE(BookDamageSinceLastPass(*gConn, book).isEmpty()) << "asked again, the check runs again";
}

} // namespace
