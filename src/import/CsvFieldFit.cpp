#include "import/CsvFieldFit.h"

#include "import/ImportText.h"

namespace {

class Fitter
{
public:
    Fitter(const QStringList &cells, const QStringList &roles, QChar separator)
        : cells_(cells), roles_(roles), separator_(separator)
    {
    }

    std::optional<QStringList> Fit()
    {
        QStringList chosen;
        fit(0, 0, chosen);
        if (ambiguous_ || !found_)
            return std::nullopt;
        return found_;
    }

private:
    // Cells from CELL on fill the columns from COLUMN on.
    void fit(qsizetype column, qsizetype cell, QStringList &chosen)
    {
        // A record split many times over in many columns has too many
        // readings to weigh; it is refused like one that has two.
        if (ambiguous_ || --budget_ < 0) {
            ambiguous_ = true;
            return;
        }
        if (column == roles_.size()) {
            if (cell == cells_.size())
                keep(chosen);
            return;
        }
        const qsizetype columnsAfter = roles_.size() - column - 1;
        for (qsizetype end = cell + 1; end <= cells_.size() - columnsAfter; ++end) {
            const QString joined = cells_.mid(cell, end - cell).join(separator_);
            if (end - cell > 1 && !holds(roles_[column], joined))
                continue;
            chosen << joined;
            fit(column + 1, end, chosen);
            chosen.removeLast();
        }
    }

    // Whether a column of that role can hold text that has the separator in it.
    static bool holds(const QString &role, const QString &joined)
    {
        if (role == QLatin1String("date"))
            return false;
        if (role == QLatin1String("description") || role.isEmpty())
            return true;
        return ParseCents(joined).has_value();
    }

    void keep(const QStringList &chosen)
    {
        if (!found_) {
            found_ = chosen;
            return;
        }
        for (qsizetype i = 0; i < roles_.size(); ++i) {
            if (!roles_[i].isEmpty() && (*found_)[i] != chosen[i])
                ambiguous_ = true;
        }
    }

    const QStringList &cells_;
    const QStringList &roles_;
    QChar separator_;
    std::optional<QStringList> found_;
    bool ambiguous_ = false;
    int budget_ = 20000;
};

} // namespace

std::optional<QStringList> FitCells(const QStringList &cells, const QStringList &roles, QChar separator)
{
    return Fitter(cells, roles, separator).Fit();
}
