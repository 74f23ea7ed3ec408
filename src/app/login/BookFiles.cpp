#include "app/login/BookFiles.h"

#include "core/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

const QString extension = QStringLiteral(".mdb");

} // namespace

QStringList ListBookNames()
{
    // Case-sensitive, so that Home.MDB, which no login could open, is not offered.
    const QDir folder(ProgramFolder(), QStringLiteral("*") + extension, QDir::Name,
                      QDir::Files | QDir::CaseSensitive);
    QStringList names;
    for (QString file : folder.entryList())
        names << file.remove(extension);
    return names;
}

bool IsAcceptableBookName(const QString &name)
{
    return !name.isEmpty() && !name.startsWith(QLatin1Char('.'))
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

QString BookFileOf(const QString &name)
{
    return ProgramFolder() + QStringLiteral("/") + name + extension;
}

bool CopyTemplateTo(const QString &target, QString *error)
{
    QFile source(ProgramFolder() + QStringLiteral("/Lumbrix_template"));
    if (!source.open(QIODevice::ReadOnly)) {
        *error = source.fileName() + QStringLiteral("：") + source.errorString();
        return false;
    }
    QSaveFile copy(target);
    if (!copy.open(QIODevice::WriteOnly)) {
        *error = copy.errorString();
        return false;
    }
    copy.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QByteArray content = source.readAll();
    if (source.error() != QFileDevice::NoError) {
        *error = source.fileName() + QStringLiteral("：") + source.errorString();
        copy.cancelWriting();
        return false;
    }
    if (copy.write(content) != content.size() || !copy.commit()) {
        *error = copy.errorString();
        return false;
    }
    return true;
}
