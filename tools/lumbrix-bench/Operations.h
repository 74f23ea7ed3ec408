#pragma once
// Every tree click the benchmark times, each with the plain SQLite that
// computes the same displayed result.

#include <QString>
#include <QStringList>
#include <vector>

struct Operation {
    QString name;        // as printed
    QString nodeKey;     // the tree node clicked
    QStringList raw;     // statements of the raw lower bound
};

// YEAR is the year the twelve-month charts show (the last year with a
// transaction); TODAY the dashboard's day as "yyyy-mm-dd".
std::vector<Operation> TreeOperations(int year, const QString &today);
