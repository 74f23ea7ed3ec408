/*
 * Opens URLs through a replaceable handler kept in a function-local static. While no handler is
 * set, QDesktopServices does the opening, and the result reports whether the request was taken.
 */
#include "ui/main/DesktopOpener.h"

#include <QDesktopServices>

namespace {

std::function<bool(const QUrl &)> &installedOpener()
{
    static std::function<bool(const QUrl &)> opener;
    return opener;
}

} // namespace

bool OpenOnDesktop(const QUrl &url)
{
    if (installedOpener())
        return installedOpener()(url);
    return QDesktopServices::openUrl(url);
}

void SetDesktopOpener(std::function<bool(const QUrl &)> opener)
{
    installedOpener() = std::move(opener);
}
