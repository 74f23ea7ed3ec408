#include "data/RecordSet.h"

namespace {
const Field nullField;
}

bool RecordSet::AtEOF() const
{
    return position_ >= rows_.size();
}

const Field &RecordSet::Fields(const QString &name) const
{
    if (AtEOF())
        return nullField;
    for (qsizetype column = 0; column < columns_.size(); ++column) {
        if (columns_[column].compare(name, Qt::CaseInsensitive) == 0)
            return rows_[position_][static_cast<size_t>(column)];
    }
    return nullField;
}

void RecordSet::MoveNext()
{
    if (!AtEOF())
        ++position_;
}

int RecordSet::RecordCount() const
{
    return static_cast<int>(rows_.size());
}

void RecordSet::Close()
{
    open_ = false;
    columns_.clear();
    rows_.clear();
    position_ = 0;
}

void RecordSet::Open(QStringList columns, std::vector<std::vector<Field>> rows)
{
    columns_ = std::move(columns);
    rows_ = std::move(rows);
    position_ = 0;
    open_ = true;
}
