#pragma once
// Reads a bank, card or e-invoice file in whichever format it is.

#include "import/ImportedFile.h"

// Files larger than this are no statement anyone downloads; they are refused
// before being read, which keeps memory bounded.
inline constexpr qint64 MaxImportFileBytes = 32 * 1024 * 1024;

// PROGRESS, when given, is told how far the reading has come and may stop it.
ImportReading ReadImportFile(const QString &path, const ImportChoices &choices, const ImportProgress &progress = {});

// Column meanings as a person lists them, in Chinese (日期,說明,金額,支出,
// 存入,略過) or English (date,description,amount,debit,credit, or nothing):
// the role names ReadCsv takes. Nothing when a word names no role.
std::optional<QStringList> ColumnRoles(const QString &list);

// "csv", "ofx", "qif", "einvoice"; nothing for any other name.
std::optional<ImportFormat> ImportFormatNamed(const QString &name);
