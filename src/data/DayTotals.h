#pragma once
// One day's total of a table, as the line chart asks it for every day of
// thirty years, two statements a day: answered from one grouped pass over
// the date index, kept while the book stays as it was (the program's own
// writes and those of any other connection, such as a console tool's, are
// both noticed).

#include <QString>
#include <QVariantList>
#include <optional>

class Connection;

struct DayTotalAnswer {
    QString sql;               // gives the same one-row result as the question
    QVariantList parameters;
};

// For SQL (a translated SELECT with its PARAMETERS) that asks one day's
// total of a table: a statement that gives the same result without reading
// the table. None for any other statement, or when the book's totals by day
// cannot be read (the question then runs as it is, and reports what it
// meets).
std::optional<DayTotalAnswer> AnswerDayTotal(Connection &book, const QString &sql, const QVariantList &parameters);
