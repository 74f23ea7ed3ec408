/*
 * Splits separated-values text into records of cells, and guesses which separator the text uses.
 * DetectSeparator only looks at a sample of the first lines. SplitRecords walks every character
 * once, tracking whether it is inside quotes, and gives each record the line on which it starts.
 * SplitRecords asks the progress callback whether to go on and returns nothing if told to stop.
 */
#include "import/CsvRecords.h"

QChar DetectSeparator(const QString &text)
{
    // Only the first 8192 characters and at most 20 non-empty lines are sampled, so a long file is
    // scored no slower than a short one.
    const QStringList lines = text.left(8192).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(0, 20);
    QChar best = QLatin1Char(',');
    int bestScore = 0;
    for (const QChar candidate : {QChar(u','), QChar(u';'), QChar(u'\t'), QChar(u'|')}) {
        int score = 0;
        for (const QString &line : lines) {
            bool quoted = false;
            int count = 0;
            for (const QChar c : line) {
                if (c == QLatin1Char('"'))
                    quoted = !quoted;
                else if (c == candidate && !quoted)
                    ++count;
            }
            // A line scores one point if it has at least one unquoted candidate, however many it
            // has.
            score += count > 0 ? 1 : 0;
        }
        // The strict comparison keeps the earlier candidate on a tie. With no candidate found at
        // all, the comma is returned.
        if (score > bestScore) {
            best = candidate;
            bestScore = score;
        }
    }
    return best;
}

std::optional<std::vector<CsvRecord>> SplitRecords(const QString &text, QChar separator,
                                                   const ImportProgress &progress)
{
    std::vector<CsvRecord> records;
    CsvRecord current{1, {}};
    QString cell;
    bool quoted = false;
    int line = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Progress is checked at the first character and then every 65536 characters.
        if (i % 65536 == 0 && !GoOn(progress, i, text.size()))
            return std::nullopt;
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes, a doubled quote adds a single quote to the cell and skips the second
            // quote.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                cell += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                // A line break inside quotes stays in the cell but still counts, so the next
                // record's line number is correct.
                if (c == QLatin1Char('\n'))
                    ++line;
                cell += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == separator) {
            current.cells << cell;
            cell.clear();
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            // A CR LF pair ends a single record, not two.
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            current.cells << cell;
            cell.clear();
            records.push_back(std::move(current));
            current = CsvRecord{++line, {}};
        } else {
            cell += c;
        }
    }
    // The last record is kept even without a final line break. A final break adds no empty record,
    // but an empty line in the middle gives a record with one empty cell.
    if (!cell.isEmpty() || !current.cells.isEmpty()) {
        current.cells << cell;
        records.push_back(std::move(current));
    }
    return records;
}
