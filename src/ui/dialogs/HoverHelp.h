#pragma once
// Puts a hint into a dialog's help label while the pointer is over a caption,
// and the dialog's general hint back when it moves over the background.

#include <QHash>
#include <QObject>
#include <QString>

class QLabel;
class QWidget;

class HoverHelp : public QObject
{
    Q_OBJECT
public:
    // The background hint shows whenever the pointer moves over `background`
    // itself (not over one of its controls).
    HoverHelp(QLabel *helpLabel, QWidget *background, const QString &backgroundHint);

    void Add(QWidget *caption, const QString &hint);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *helpLabel_;
    QWidget *background_;
    QString backgroundHint_;
    QHash<QObject *, QString> hints_;
};
