#pragma once
// Reads a bank, card or e-invoice file in whichever format it is.

#include "import/ImportedFile.h"

// Files larger than this are no statement anyone downloads; they are refused
// before being read, which keeps memory bounded.
inline constexpr qint64 MaxImportFileBytes = 32 * 1024 * 1024;

ImportReading ReadImportFile(const QString &path, const ImportChoices &choices);

// "csv", "ofx", "qif", "einvoice"; nothing for any other name.
std::optional<ImportFormat> ImportFormatNamed(const QString &name);
