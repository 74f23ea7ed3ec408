#include "data/SessionKey.h"

namespace {

QString bookPath;
QString bookKey;

} // namespace

void RememberBookKey(const QString &path, const QString &key)
{
    bookPath = path;
    bookKey = key;
}

QString RememberedBookKey(const QString &path)
{
    return path == bookPath ? bookKey : QString();
}

void ForgetBookKey()
{
    bookKey.clear();
    bookPath.clear();
}
