#pragma once
// What a reader makes of one bank, card or e-invoice file: dated amounts with
// their line numbers, and the lines it could not read, with why.

#include "import/ImportText.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Negative cents are money out (a purchase, a charge), positive money in.
struct ImportRow {
    int line = 0;
    QDate day;
    qint64 cents = 0;
    QString description;
    QString externalID;   // the file's own ID of the row, when it has one
};

struct ImportRefusal {
    int line = 0;
    QString reason;
};

struct ImportedFile {
    std::vector<ImportRow> rows;
    std::vector<ImportRefusal> refusals;
    // Names the space the external IDs are unique in ("einvoice", "ofx:ACCOUNT");
    // empty when the rows carry none.
    QString idKind;
    // OFX has no meaningful lines: rows and refusals are numbered by
    // transaction instead.
    bool numberedByTransaction = false;
};

enum class ImportFormat { Detect, Csv, Ofx, Qif, Einvoice };

// The positions of the CSV columns when the file has no recognisable header:
// each entry is "date", "amount", "debit", "credit", "description" or empty.
struct ImportChoices {
    ImportFormat format = ImportFormat::Detect;
    // A card's statement lists charges as positive amounts.
    bool cardStatement = false;
    // Asked for when the file's own dates leave day and month ambiguous.
    DateOrder dateOrder = DateOrder::YearFirst;
    QStringList columns;
};

struct ImportReading {
    bool ok = false;
    QString error;        // why the file could not be read at all
    ImportedFile file;
};

// Told how far a reading has come, from 0 to 1, now and then; answers whether
// to go on. A reading told to stop refuses the file and keeps nothing of it.
using ImportProgress = std::function<bool(double done)>;

// Reports DONE of TOTAL to PROGRESS (when there is one); false when it asks to stop.
bool GoOn(const ImportProgress &progress, qint64 done, qint64 total);

// What a reading told to stop says.
QString StoppedText();

// Why a file with COUNT transactions, more than one import takes, is refused.
QString TooManyRowsText(qint64 count);
