#pragma once
// Reads a bank, card or e-invoice file in whichever format it is.

#include "import/ImportedFile.h"

// Files larger than this are no statement anyone downloads; they are refused
// before being read, which keeps memory bounded (a file of this size reads
// in a few seconds and under a hundred megabytes).
inline constexpr qint64 MaxImportFileBytes = 4 * 1024 * 1024;

// Transactions one import takes, counting those it cannot take: years of a
// busy account or card, and few enough that the whole import, written as one
// change, finishes in seconds. A longer file is refused whole and can be
// exported again in shorter periods.
inline constexpr int MaxImportRows = 5000;

// PROGRESS, when given, is told how far the reading has come and may stop it.
ImportReading ReadImportFile(const QString &path, const ImportChoices &choices, const ImportProgress &progress = {});

// Column meanings as a person lists them, in Chinese (日期,說明,金額,支出,
// 存入,略過) or English (date,description,amount,debit,credit, or nothing):
// the role names ReadCsv takes. Nothing when a word names no role.
std::optional<QStringList> ColumnRoles(const QString &list);

// "csv", "ofx", "qif", "einvoice"; nothing for any other name.
std::optional<ImportFormat> ImportFormatNamed(const QString &name);
