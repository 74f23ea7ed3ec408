#include "ui/panes/BrowserPane.h"

#include "core/ProgramFolder.h"

#include <QDir>
#include <QFileInfo>

QString ResolveLocalFile(const QString &path)
{
    const QFileInfo info(path);
    if (info.isFile())
        return info.absoluteFilePath();
    const QDir folder = info.absoluteDir();
    for (const QString &name : folder.entryList(QDir::Files)) {
        if (name.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return folder.absoluteFilePath(name);
    }
    return {};
}

namespace {

// Links written in another letter case than the file they lead to are
// followed to that file, as they would be on a case-blind file system.
QUrl resolved(const QUrl &url)
{
    if (!url.isLocalFile())
        return url;
    const QString file = ResolveLocalFile(url.toLocalFile());
    if (file.isEmpty())
        return url;
    QUrl result = QUrl::fromLocalFile(file);
    result.setFragment(url.fragment());
    return result;
}

} // namespace

// A browser keeps a number, a percentage or a date on one line and lets a
// table grow to its content; Qt's text layout would break inside them to
// fit the pane. The pages themselves stay as written.
const char *const PageStyle = "td, th { white-space: nowrap; }";

BrowserPane::BrowserPane(QWidget *parent) : QTextBrowser(parent)
{
    setOpenLinks(true);
    setOpenExternalLinks(false);
    document()->setDefaultStyleSheet(QString::fromLatin1(PageStyle));
}

void BrowserPane::Navigate(const QString &target)
{
    if (target == QLatin1String("about:blank")) {
        blank_ = true;
        clear();
        emit DocumentComplete();
        return;
    }
    // The same address again means a rewritten file (or a pane cleared in
    // between); Qt would only scroll, so load it anew.
    const QUrl address = QUrl::fromLocalFile(RealPath(target));
    if (resolved(address) == source())
        reload();
    else
        setSource(address);
}

QString BrowserPane::LocationURL() const
{
    return blank_ ? QStringLiteral("about:blank") : source().toString();
}

void BrowserPane::doSetSource(const QUrl &name, QTextDocument::ResourceType type)
{
    QTextBrowser::doSetSource(resolved(name), type);
    if (name.isEmpty())
        return;
    blank_ = false;
    emit DocumentComplete();
}

QVariant BrowserPane::loadResource(int type, const QUrl &name)
{
    return QTextBrowser::loadResource(type, resolved(name));
}
