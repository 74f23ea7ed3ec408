#include "import/OfxFormat.h"

#include "import/ImportFile.h"
#include "import/OfxShape.h"

#include <QDateTime>
#include <QMutex>
#include <algorithm>
#include <cmath>
#include <libofx/libofx.h>

namespace {

// Far beyond any statement a bank sends (a few levels of aggregates with a
// dozen fields in the deepest), and small enough that libofx reads any file
// within them, and within the transactions one import takes, in a few
// seconds.
constexpr int maxDepth = 40;
constexpr int maxTags = 100000;

struct OfxCollector {
    ImportReading reading{true, {}, {}};
    int ordinal = 0;
    int expected = 0;
    const ImportProgress *progress = nullptr;
};

std::optional<QString> shapeRefusal(const OfxShape &shape)
{
    if (shape.depth > maxDepth)
        return QStringLiteral("OFX 檔的標籤層層相套超過 %1 層，不像是銀行的對帳單，可能已損壞。").arg(maxDepth);
    if (shape.transactions > MaxImportRows)
        return TooManyRowsText(shape.transactions);
    if (shape.tags > maxTags)
        return QStringLiteral("OFX 檔的標籤超過 %1 個，不像是銀行的對帳單，可能已損壞。").arg(maxTags);
    return std::nullopt;
}

// libofx hands amounts over as doubles. An amount written with at most two
// decimals and below 10^13 comes back to exactly its cents by rounding, so
// nothing of it is lost on the way to the book.
std::optional<qint64> centsOf(double amount)
{
    if (!std::isfinite(amount) || std::fabs(amount) >= 1e13)
        return std::nullopt;
    return std::llround(amount * 100.0);
}

int onTransaction(const OfxTransactionData data, void *context)
{
    auto *collector = static_cast<OfxCollector *>(context);
    ImportedFile &file = collector->reading.file;
    const int ordinal = ++collector->ordinal;
    // libofx cannot be stopped halfway; a stopped reading only stops keeping
    // rows. Counting the tags was the first tenth of the way.
    if (*collector->progress
        && !(*collector->progress)(0.1 + 0.9 * ordinal / std::max(ordinal, collector->expected)))
        collector->reading = {false, StoppedText(), {}};
    if (!collector->reading.ok)
        return 0;
    if (data.account_id_valid && file.idKind.isEmpty())
        file.idKind = QStringLiteral("ofx:") + QString::fromUtf8(data.account_id);
    const std::optional<qint64> cents = data.amount_valid ? centsOf(data.amount) : std::nullopt;
    if (!cents || *cents == 0) {
        file.refusals.push_back({ordinal, QStringLiteral("沒有可用的金額")});
        return 0;
    }
    if (!data.date_posted_valid) {
        file.refusals.push_back({ordinal, QStringLiteral("沒有日期")});
        return 0;
    }
    QStringList description;
    if (data.name_valid)
        description << FoldWidth(QString::fromUtf8(data.name));
    if (data.memo_valid) {
        const QString memo = FoldWidth(QString::fromUtf8(data.memo));
        if (!memo.isEmpty() && !description.contains(memo))
            description << memo;
    }
    const QDate day = QDateTime::fromSecsSinceEpoch(data.date_posted).date();
    const QString id = data.fi_id_valid ? QString::fromUtf8(data.fi_id) : QString();
    file.rows.push_back({ordinal, day, *cents, description.join(QLatin1Char(' ')), id});
    return 0;
}

// libofx reads what it can of a cut-off file without complaint, so a file
// without its closing tag is refused before it is parsed at all.
bool isWhole(const QByteArray &bytes)
{
    return bytes.toUpper().contains("</OFX>");
}

} // namespace

ImportReading ReadOfx(const QString &path, const QByteArray &bytes, const ImportProgress &progress)
{
    const QByteArray upper = bytes.left(4096).toUpper();
    if (!upper.contains("OFXHEADER") && !upper.contains("<OFX>"))
        return {false, QStringLiteral("這不是 OFX 或 QFX 檔。"), {}};
    if (!isWhole(bytes))
        return {false, QStringLiteral("OFX 檔不完整（找不到結尾的 </OFX>），可能下載時被截斷了，請重新下載。"), {}};
    const ImportProgress counting = progress ? [&progress](double done) { return progress(done / 10); }
                                             : ImportProgress();
    const std::optional<OfxShape> shape = MeasureOfx(bytes, counting);
    if (!shape)
        return {false, StoppedText(), {}};
    if (const std::optional<QString> why = shapeRefusal(*shape))
        return {false, *why, {}};
    // libofx keeps its settings in globals: one file at a time.
    static QMutex oneAtATime;
    const QMutexLocker locked(&oneAtATime);
    ofx_PARSER_msg = ofx_DEBUG_msg = ofx_DEBUG1_msg = ofx_DEBUG2_msg = ofx_DEBUG3_msg = ofx_DEBUG4_msg
        = ofx_DEBUG5_msg = ofx_STATUS_msg = ofx_INFO_msg = ofx_WARNING_msg = ofx_ERROR_msg = 0;
    OfxCollector collector;
    collector.reading.file.numberedByTransaction = true;
    collector.expected = shape->transactions;
    collector.progress = &progress;
    LibofxContextPtr context = libofx_get_new_context();
    ofx_set_transaction_cb(context, onTransaction, &collector);
    const QByteArray file = path.toLocal8Bit();
    const int status = libofx_proc_file(context, file.constData(), AUTODETECT);
    libofx_free_context(context);
    if (collector.reading.ok && status != 0 && collector.reading.file.rows.empty())
        return {false, QStringLiteral("無法讀取這個 OFX 檔。"), {}};
    return std::move(collector.reading);
}
