#pragma once
// A list as it is shown, written as a CSV file that spreadsheet programs read
// as it is: UTF-8 with a byte-order mark, so Chinese stays Chinese, days as
// yyyy/mm/dd and amounts as plain numbers without separators.

#include <QString>

class QAbstractItemModel;

struct ListCsvRoles {
    int tag;      // a row's tag; rows tagged "Total" are sums, not transactions
    int value;    // a cell's value before formatting, where it has one
};

// Writes the header captions and every transaction row of MODEL to PATH
// (ExportFile.h). False, with the reason and what became of PATH, when the
// file could not be written whole; an older file of that name is then kept.
// A text that a spreadsheet would run as a formula is written after an
// apostrophe; numbers and days are written as they are.
bool WriteListCsv(const QAbstractItemModel &model, const ListCsvRoles &roles, const QString &path, QString *error);
