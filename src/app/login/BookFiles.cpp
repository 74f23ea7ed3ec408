#include "app/login/BookFiles.h"

#include "core/PasswordHash.h"
#include "core/ProgramFolder.h"
#include "data/BookKey.h"
#include "data/BookUnlock.h"
#include "data/RekeyedCopy.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString extension = QStringLiteral(".mdb");

QString unopenedTemplate(const UnlockedBook &book, const QString &path)
{
    switch (book.access) {
    case BookAccess::Failed:
        return path + QStringLiteral("：") + book.error.description;
    case BookAccess::WrongPassword:
        return path + QStringLiteral(" 無法以初始密碼開啟。");
    default:
        return BookAccessMessage(book.access, path);
    }
}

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
    const QString source = ProgramFolder() + QStringLiteral("/Lumbrix_template");
    if (!QFileInfo(source).isFile()) {
        *error = source + QStringLiteral("：檔案不存在");
        return false;
    }
    // Opening the template also brings one of the former kind up to date.
    // The template is the program's own file, not a user's book: there is
    // nothing of the owner's to keep before it is taken over.
    UnlockedBook templateBook = UnlockBook(source, InitialPassword, [](const QString &, StoreError *) { return true; });
    if (templateBook.access != BookAccess::Opened) {
        *error = unopenedTemplate(templateBook, source);
        return false;
    }
    // Re-encrypted, never copied byte for byte: every book gets its own salt.
    StoreError failure;
    if (!RekeyedCopy::Replace(std::move(templateBook.connection), target, NewBookKey(InitialPassword), &failure)) {
        *error = failure.description;
        return false;
    }
    return true;
}
