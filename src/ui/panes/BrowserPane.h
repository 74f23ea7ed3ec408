#pragma once
// The browser pane: shows local HTML files (the dashboard pages with their
// images and relative links) or "about:blank", and says where it is once a
// document has loaded.

#include <QTextBrowser>

class BrowserPane : public QTextBrowser
{
    Q_OBJECT
public:
    explicit BrowserPane(QWidget *parent = nullptr);

    // A local file path (either separator) or "about:blank".
    void Navigate(const QString &target);
    // "about:blank" or the file:/// address of the shown file.
    QString LocationURL() const;

signals:
    void DocumentComplete();

protected:
    void doSetSource(const QUrl &name, QTextDocument::ResourceType type) override;
    QVariant loadResource(int type, const QUrl &name) override;

private:
    // Qt keeps the last source when asked for an empty one.
    bool blank_ = true;
};

// The existing file that a link means: the path itself, or the one file in
// its folder whose name differs only in letter case. Empty when none.
QString ResolveLocalFile(const QString &path);
