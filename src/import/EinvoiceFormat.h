#pragma once
// The e-invoice carrier export: "M|" lines for invoices, "D|" lines for their
// items, fields separated by "|".

#include "import/ImportedFile.h"

ImportReading ReadEinvoice(const QString &text, const ImportProgress &progress);
