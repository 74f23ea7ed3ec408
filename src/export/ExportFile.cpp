#include "export/ExportFile.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The reasons a person can act on; anything else is said in the system's words.
struct Reason {
    int errnum;
    const char16_t *text;
};
constexpr Reason reasons[] = {
    {ENOSPC, u"磁碟空間不足"},
    {EDQUOT, u"磁碟空間不足"},
    {EFBIG, u"磁碟空間不足"},
    {EACCES, u"沒有寫入這個資料夾的權限"},
    {EPERM, u"沒有寫入這個資料夾的權限"},
    {EROFS, u"這個磁碟只能讀取"},
    {ENOENT, u"資料夾不存在"},
    {ENOTDIR, u"資料夾不存在"},
};

QString reasonText(int errnum)
{
    for (const Reason &reason : reasons) {
        if (reason.errnum == errnum)
            return QString::fromUtf16(reason.text);
    }
    return QStringLiteral("無法寫入（") + QString::fromLocal8Bit(std::strerror(errnum)) + QStringLiteral("）");
}

// The system's number for the first write that failed, or 0.
int writeAll(int handle, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(handle, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        // A regular file takes nothing more only when its disk is full.
        if (written == 0)
            return ENOSPC;
        done += written;
    }
    return 0;
}

} // namespace

QString ExportFailure(int errnum, const QString &path, bool kept)
{
    return reasonText(errnum) + (kept ? QStringLiteral("，原有的「") + path + QStringLiteral("」保持不變。")
                                      : QStringLiteral("，「") + path + QStringLiteral("」沒有寫入。"));
}

bool WriteExportFile(const QString &path, const QByteArray &bytes, QString *error)
{
    const bool existed = QFileInfo::exists(path);
    const QFileInfo target(path);
    // Beside the target, so that the rename stays on its file system; mkostemp
    // makes it for the owner only.
    QByteArray partial = QFile::encodeName(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                                           + QStringLiteral(".XXXXXX"));
    const int handle = ::mkostemp(partial.data(), O_CLOEXEC);
    if (handle < 0) {
        *error = ExportFailure(errno, path, existed);
        return false;
    }
    // A full disk may show only when the data reaches it, hence the sync.
    int failure = writeAll(handle, bytes);
    if (!failure && ::fsync(handle) != 0)
        failure = errno;
    if (::close(handle) != 0 && !failure)
        failure = errno;
    if (!failure && std::rename(partial.constData(), QFile::encodeName(path).constData()) != 0)
        failure = errno;
    if (failure) {
        ::unlink(partial.constData());
        *error = ExportFailure(failure, path, existed);
        return false;
    }
    return true;
}
