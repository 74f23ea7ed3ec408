/*
 * Takes a per-user lock file and keeps it in a function-local static until the process ends, so a
 * second call in the same process succeeds without locking again.
 */
#include "core/SingleInstance.h"

#include "core/MessageBox.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <memory>
#include <unistd.h>

bool CheckPrevInstance()
{
    static std::unique_ptr<QLockFile> lock;
    if (lock)
        return true;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // The shared temporary folder is the fallback, so the name carries the user.
    if (folder.isEmpty())
        folder = QDir::tempPath();
    const QString name = QStringLiteral("/lumbrix-%1.lock").arg(getuid());
    auto candidate = std::make_unique<QLockFile>(folder + name);
    // With a stale time of 0, the lock's age alone never counts as stale.
    candidate->setStaleLockTime(0);
    // A wait of 0 returns at once instead of waiting for the other copy.
    if (!candidate->tryLock(0)) {
        ShowMessage(QStringLiteral("Lumbrix 已經執行！"), {}, MsgIcon::Critical);
        return false;
    }
    // Kept only once taken, so a refused attempt leaves lock empty.
    lock = std::move(candidate);
    return true;
}
