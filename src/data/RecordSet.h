#pragma once
// The rows of one SELECT, fetched in full when it is opened.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

// One column of the current row. Value is null (an invalid QVariant), a
// number (qlonglong or double), a QString, a QDate or a bool.
struct Field {
    QVariant Value;
};

class RecordSet
{
public:
    // EOF is a C macro, hence the longer name: true past the last row, and at
    // once for an empty result.
    bool AtEOF() const;
    // The named column of the current row; names are compared without regard
    // to letter case. An unknown name or a position past the end gives null.
    const Field &Fields(const QString &name) const;
    void MoveNext();
    int RecordCount() const;
    void Close();
    bool IsOpen() const { return open_; }

    const QStringList &ColumnNames() const { return columns_; }
    const std::vector<Field> &Row(int index) const { return rows_[static_cast<size_t>(index)]; }

    // Used by the connection to fill it.
    void Open(QStringList columns, std::vector<std::vector<Field>> rows);

private:
    bool open_ = false;
    QStringList columns_;
    std::vector<std::vector<Field>> rows_;
    size_t position_ = 0;
};
