/*
 * Keeps one path and its key in file-level statics; remembering again replaces both.
 */
#include "data/SessionKey.h"

#include <utility>

namespace {

QString bookPath;
SecretText bookKey;

} // namespace

void RememberBookKey(const QString &path, SecretText key)
{
    bookPath = path;
    bookKey = std::move(key);
}

const SecretText *RememberedBookKey(const QString &path)
{
    // The path must match exactly, and an empty key counts as none.
    return path == bookPath && !bookKey.isEmpty() ? &bookKey : nullptr;
}

void ForgetBookKey()
{
    bookKey = SecretText();
    bookPath.clear();
}
