#pragma once
// Reads a bank, card or e-invoice file in whichever format it is.

#include "import/ImportedFile.h"

// Files larger than this are no statement anyone downloads; they are refused
// before being read, which keeps memory bounded: room for the most rows one
// import takes with long descriptions, and a file of this size, however
// short its lines, is read and refused in seconds and under 300 MB.
inline constexpr qint64 MaxImportFileBytes = 8 * 1024 * 1024;

// Transactions one import takes, counting those it cannot take: decades of a
// busy account or card, and few enough that the whole import, written as one
// change, finishes in a few seconds and is undone as quickly. A longer file
// is refused whole and can be exported again in shorter periods.
inline constexpr int MaxImportRows = 100000;

// PROGRESS, when given, is told how far the reading has come and may stop it.
ImportReading ReadImportFile(const QString &path, const ImportChoices &choices, const ImportProgress &progress = {});

// Column meanings as a person lists them, in Chinese (日期,說明,金額,支出,
// 存入,略過) or English (date,description,amount,debit,credit, or nothing):
// the role names ReadCsv takes. Nothing when a word names no role.
std::optional<QStringList> ColumnRoles(const QString &list);

// "csv", "ofx", "qif", "einvoice"; nothing for any other name.
std::optional<ImportFormat> ImportFormatNamed(const QString &name);
