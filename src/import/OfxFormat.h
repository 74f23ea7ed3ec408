#pragma once
// OFX and QFX statements of bank and card accounts, read through libofx.

#include "import/ImportedFile.h"

ImportReading ReadOfx(const QString &path, const QByteArray &bytes, const ImportProgress &progress);
