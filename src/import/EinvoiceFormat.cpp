/*
 * Turns an e-invoice export into import rows, one per invoice, in two passes. The first pass
 * collects invoices from "M" lines and attaches item names from "D" lines to them by invoice
 * number. The second pass checks each invoice's date and total. It refuses the ones it cannot
 * read, and makes the others outgoing rows whose description is the store and its items. The
 * invoice number becomes the row's external ID under the kind "einvoice".
 */
#include "import/EinvoiceFormat.h"

#include <QHash>

namespace {

struct Invoice {
    int line = 0;
    QString date;
    QString store;
    QString number;
    QString total;
    QStringList items;
};

QStringList fieldsOf(const QString &line)
{
    // Trailing blank fields are dropped so a line ending in "|" still has its status as the last
    // field, which the reader counts back from.
    QStringList fields = line.split(QLatin1Char('|'));
    while (!fields.isEmpty() && fields.back().trimmed().isEmpty())
        fields.removeLast();
    for (QString &field : fields)
        field = FoldWidth(field);
    return fields;
}

} // namespace

ImportReading ReadEinvoice(const QString &text, const ImportProgress &progress)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    std::vector<Invoice> invoices;
    QHash<QString, size_t> byNumber;
    ImportReading reading{true, {}, {}};
    reading.file.idKind = QStringLiteral("einvoice");
    bool sawInvoice = false;
    for (int i = 0; i < lines.size(); ++i) {
        // Progress is checked at the first line and then every 4096 lines.
        if (i % 4096 == 0 && !GoOn(progress, i, lines.size()))
            return {false, StoppedText(), {}};
        const QStringList fields = fieldsOf(lines[i]);
        if (fields.isEmpty())
            continue;
        if (fields.front() == QLatin1String("M")) {
            // This is set before the field count is checked, so a file whose "M" lines are all too
            // short still reads, with every invoice refused.
            sawInvoice = true;
            // The carrier fields before the date vary between exports, so the
            // invoice is read from its last fields.
            if (fields.size() < 7) {
                reading.file.refusals.push_back({i + 1, QStringLiteral("發票資料欄位不足")});
                continue;
            }
            const qsizetype last = fields.size() - 1;
            // An invoice whose last field contains 作廢 is skipped without a refusal.
            if (fields[last].contains(QStringLiteral("作廢")))
                continue;
            // Counting back from the last field: last−5 is the date, last−3 the store, last−2 the
            // number, and last−1 the total. For example, with 7 fields, these are fields 1, 3, 4
            // and 5.
            Invoice invoice{i + 1, fields[last - 5], fields[last - 3], fields[last - 2], fields[last - 1], {}};
            // A repeated invoice number points the lookup at the later invoice. Only that one then
            // receives the items of later "D" lines.
            byNumber.insert(invoice.number, invoices.size());
            invoices.push_back(invoice);
        } else if (fields.front() == QLatin1String("D") && fields.size() >= 4) {
            // A "D" line is attached only to an invoice already read above it. Items whose number
            // has no earlier "M" line are dropped.
            if (const auto found = byNumber.constFind(fields[1]); found != byNumber.constEnd())
                invoices[*found].items << fields[3];
        }
    }
    if (!sawInvoice)
        return {false, QStringLiteral("這不是電子發票載具匯出檔：找不到「M|」開頭的發票資料。"), {}};
    for (const Invoice &invoice : invoices) {
        const QDate day = ParseDay(invoice.date);
        if (!day.isValid()) {
            reading.file.refusals.push_back(
                {invoice.line, QStringLiteral("無法辨識發票日期「") + invoice.date + QStringLiteral("」")});
            continue;
        }
        const std::optional<qint64> cents = ParseCents(invoice.total);
        // A zero or negative total is refused along with an unreadable one.
        if (!cents || *cents <= 0) {
            reading.file.refusals.push_back({invoice.line, QStringLiteral("無法辨識發票金額")});
            continue;
        }
        QString description = invoice.store;
        if (!invoice.items.isEmpty())
            description += QStringLiteral("：") + invoice.items.join(QStringLiteral("、"));
        // The total is negated so the invoice counts as money out. For example, a total of 120.00
        // becomes −12000 cents.
        reading.file.rows.push_back({invoice.line, day, -*cents, description, invoice.number});
    }
    return reading;
}
