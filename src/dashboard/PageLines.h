#pragma once
// A dashboard page as the lines it is made of, each with its indent.

#include <QString>
#include <QStringList>

class PageLines
{
public:
    // One line: indent blanks, then the text.
    void Add(int indent, const QString &text);
    // Every line followed by CR LF, as the page file holds them.
    QString Text() const;
    const QStringList &Lines() const { return lines_; }

private:
    QStringList lines_;
};
