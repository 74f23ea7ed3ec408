// Makes the book template from its readable SQL script: a new file locked
// with the key of the initial password, the tables and fixed rows of the
// script, the hash of the initial password, at the program's schema version.

#include "core/PasswordHash.h"
#include "data/BookKey.h"
#include "data/BookMigration.h"
#include "data/Connection.h"

#include <QFile>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SCRIPT.sql OUTPUT\n", argv[0]);
        return 2;
    }
    QFile script(QString::fromLocal8Bit(argv[1]));
    if (!script.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    QString sql = QString::fromUtf8(script.readAll());
    sql.replace(QStringLiteral("@INITIAL_PASSWORD_HASH@"), HashPassword(InitialPassword));

    const QString output = QString::fromLocal8Bit(argv[2]);
    const QString partial = output + QStringLiteral(".partial");
    QFile::remove(partial);
    StoreError error;
    {
        auto book = Connection::Create(partial, NewBookKey(InitialPassword), &error);
        if (!book || !book->ExecuteScript(sql, &error) || MigrateBook(*book, &error) != MigrationResult::Ready) {
            std::fprintf(stderr, "template: %s\n", error.description.toUtf8().constData());
            QFile::remove(partial);
            return 1;
        }
    }
    QFile::remove(output);
    if (!QFile::rename(partial, output)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
