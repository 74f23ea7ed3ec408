#pragma once
// Bank and card statements as comma-, semicolon-, tab- or bar-separated text.

#include "import/ImportedFile.h"

ImportReading ReadCsv(const QString &text, const ImportChoices &choices, const ImportProgress &progress);
