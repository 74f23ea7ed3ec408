#pragma once
// Quicken interchange files of bank and card accounts (!Type:Bank, !Type:CCard).

#include "import/ImportedFile.h"

ImportReading ReadQif(const QString &text, const ImportChoices &choices, const ImportProgress &progress);
