#pragma once
// The book's history as the history window lists it: one line per entry,
// newest first.

#include <QList>
#include <QString>

struct HistoryLine {
    qint64 entry = 0;
    QString time;       // "yyyy/MM/dd hh:mm:ss"
    QString kind;       // what was done, and how many rows when more than one
    QString account;
    QString amounts;    // "old → new"; one side is empty for an add or a delete
    bool undone = false;   // can be redone
};

// Every entry of the open book's history; empty without history.
QList<HistoryLine> ReadHistory();
