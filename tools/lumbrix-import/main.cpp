// Brings a bank, card or e-invoice file into a book with the same engine as
// the import window: one line of counts, the refused lines on standard error.
// Exit 0 when the file was read (even with refused lines), 1 when it could
// not be read or the book refused the change (then nothing is written), 2 for
// a wrong call.

#include "core/BookPassword.h"
#include "core/NoCoreDumps.h"
#include "data/ConsoleBook.h"
#include "data/ProgramState.h"
#include "import/ImportFile.h"
#include "import/ImportPlan.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <unistd.h>

namespace {

// Every error and refused line goes to standard error as UTF-8, which keeps standard output free
// for the single line of counts.
void printError(const QString &text)
{
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
}

// How far the reading or the writing has come, on one line of the
// terminal; nothing when standard error goes to a file or a pipe, where it
// would only be noise.
ImportProgress progressOnTerminal(const QString &what)
{
    if (!isatty(fileno(stderr)))
        return {};
    // The lambda remembers the last percentage it printed in shown, which starts at -1 so the
    // first call always prints. It redraws only when the whole percentage changes: done 0.123 and
    // 0.129 both give 12, so the second call prints nothing. The leading \r makes each figure
    // overwrite the one before it on the same line.
    return [what = what.toUtf8(), shown = -1](double done) mutable {
        // The cast truncates, so 0.999 shows 99 and 100 appears only when done reaches 1.0.
        const int percent = static_cast<int>(done * 100);
        if (percent != shown) {
            shown = percent;
            std::fprintf(stderr, "\r%s %d%%", what.constData(), percent);
        }
        return true;
    };
}

void clearProgressLine()
{
    // \r and ESC[K go back to the start of the line and erase it, so a later message does not land
    // on top of a leftover percentage. Off a terminal nothing was drawn, so nothing is written.
    if (isatty(fileno(stderr)))
        std::fprintf(stderr, "\r\x1b[K");
}

// Everything taken from the command line; passwordFd stays -1 when --password-fd is not given.
struct Call {
    QString book;
    QString file;
    ImportChoices choices;
    ImportAccounts accounts;
    bool dryRun = false;
    int passwordFd = -1;
};

// For any wrong call it prints one message and returns nullopt, which main turns into exit code 2.
std::optional<Call> readCall(const QCoreApplication &application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("把銀行、信用卡或電子發票的匯出檔匯入帳本。"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("BOOK"), QStringLiteral("帳本檔（.mdb）"));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("要匯入的檔案"));
    const QCommandLineOption expense(QStringLiteral("expense-account"), QStringLiteral("支出列入的支出帳戶"),
                                     QStringLiteral("NAME"));
    const QCommandLineOption revenue(QStringLiteral("revenue-account"), QStringLiteral("收入列入的收入帳戶"),
                                     QStringLiteral("NAME"));
    const QCommandLineOption card(QStringLiteral("card"), QStringLiteral("信用卡對帳單：刷卡記在這張卡上"),
                                  QStringLiteral("NAME"));
    const QCommandLineOption format(QStringLiteral("format"), QStringLiteral("csv、ofx、qif 或 einvoice"),
                                    QStringLiteral("FORMAT"));
    const QCommandLineOption columns(QStringLiteral("columns"),
                                     QStringLiteral("CSV 各欄的意義，例如 date,amount,description"),
                                     QStringLiteral("LIST"));
    const QCommandLineOption dateOrder(QStringLiteral("date-order"), QStringLiteral("dmy 或 mdy"),
                                       QStringLiteral("ORDER"));
    const QCommandLineOption dryRun(QStringLiteral("dry-run"), QStringLiteral("只試算，不寫入帳本"));
    const QCommandLineOption passwordFd(QStringLiteral("password-fd"),
                                        QStringLiteral("由這個檔案描述元讀取帳本密碼（讀到第一個換行為止）"),
                                        QStringLiteral("N"));
    parser.addOptions({expense, revenue, card, format, columns, dateOrder, dryRun, passwordFd});
    parser.process(application);
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 2) {
        printError(QStringLiteral("用法：lumbrix-import BOOK FILE [--expense-account NAME] [--revenue-account NAME] "
                                  "[--card NAME] [--format csv|ofx|qif|einvoice] [--dry-run] [--password-fd N]"));
        return std::nullopt;
    }
    // The braces follow the field order of Call (book, file, choices, accounts, dryRun), and
    // passwordFd keeps its default.
    Call call{positional[0], positional[1], {}, {}, parser.isSet(dryRun)};
    // An option that is not given yields an empty name from parser.value.
    call.accounts = {parser.value(expense), parser.value(revenue), parser.value(card)};
    // Naming a card is what marks the file as a card statement; there is no separate switch for
    // it.
    call.choices.cardStatement = parser.isSet(card);
    if (parser.isSet(passwordFd)) {
        const std::optional<int> descriptor = PasswordDescriptor(parser.value(passwordFd));
        if (!descriptor) {
            printError(QStringLiteral("--password-fd 必須是一個檔案描述元的編號（0 或更大的整數）。"));
            return std::nullopt;
        }
        call.passwordFd = *descriptor;
    }
    if (parser.isSet(format)) {
        const std::optional<ImportFormat> named = ImportFormatNamed(parser.value(format));
        if (!named) {
            printError(QStringLiteral("不認得的格式「") + parser.value(format) + QStringLiteral("」。"));
            return std::nullopt;
        }
        call.choices.format = *named;
    }
    if (parser.isSet(columns)) {
        const std::optional<QStringList> roles = ColumnRoles(parser.value(columns));
        if (!roles) {
            printError(QStringLiteral("--columns 的每一欄只能是 date、amount、debit、credit、description 或留空。"));
            return std::nullopt;
        }
        call.choices.columns = *roles;
    }
    if (parser.isSet(dateOrder)) {
        const QString order = parser.value(dateOrder);
        // The comparison is exact, so only lowercase dmy or mdy passes; DMY counts as a wrong
        // call.
        if (order != QLatin1String("dmy") && order != QLatin1String("mdy")) {
            printError(QStringLiteral("--date-order 只能是 dmy 或 mdy。"));
            return std::nullopt;
        }
        call.choices.dateOrder = order == QLatin1String("dmy") ? DateOrder::DayMonthYear : DateOrder::MonthDayYear;
    }
    return call;
}

} // namespace

int main(int argc, char **argv)
{
    KeepSecretsOutOfDumps();
    QCoreApplication application(argc, argv);
    gAppTitle = QStringLiteral("Lumbrix");
    const std::optional<Call> call = readCall(application);
    // A wrong call ends here, before any file or book has been opened.
    if (!call)
        return 2;
    // The file is read before the book is opened, so an unreadable file fails without any password
    // being read from the descriptor.
    const ImportReading reading = ReadImportFile(call->file, call->choices, progressOnTerminal(QStringLiteral("讀取檔案…")));
    // The progress line is cleared whether or not reading succeeded, so an error message starts on
    // a clean line.
    clearProgressLine();
    if (!reading.ok) {
        printError(call->file + QStringLiteral("：") + reading.error);
        return 1;
    }
    QString reason;
    if (!OpenBookForConsole(call->book, call->passwordFd, &reason)) {
        printError(reason);
        return 1;
    }
    const ImportPlan plan = PlanImport(reading.file, call->accounts);
    if (!plan.ok) {
        printError(plan.error);
        return 1;
    }
    QString why;
    // With --dry-run, ApplyImport is never called and refused stays false, so the plan is only
    // summarised. Otherwise a false result means the book refused the change, and why holds the
    // reason.
    const bool refused = !call->dryRun && !ApplyImport(plan, &why, progressOnTerminal(QStringLiteral("寫入帳本…")));
    clearProgressLine();
    if (refused) {
        printError(why);
        return 1;
    }
    // A dry run puts a prefix before the counts, so a script can tell a trial from a real import.
    std::printf("%s%s\n", call->dryRun ? "試算（未寫入帳本）：" : "", ImportSummary(plan).toUtf8().constData());
    // Refused lines follow the summary and still end with exit 0, because the file itself was
    // read.
    for (const ImportRefusal &refusal : plan.refusals)
        printError(RefusalText(plan, refusal));
    return 0;
}
