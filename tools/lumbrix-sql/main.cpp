// Runs one Jet-dialect statement on a book through the program's own runner
// and prints the rows as tab-separated text: the way to inspect or export a
// book, and to check the dialect from outside.

#include "core/BookPassword.h"
#include "core/NoCoreDumps.h"
#include "data/ConsoleBook.h"
#include "data/NumberFormat.h"
#include "data/ProgramState.h"
#include "data/RecordSet.h"
#include "data/modSQL.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringList>
#include <cstdio>

namespace {

// Turns one cell into one tab-separated field. A null or invalid value becomes empty, a date is
// written as year/month/day, a bool as True or False, and a double goes through PlainNumber. Any
// other type uses QVariant's own text.
QString plainText(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("yyyy/MM/dd"));
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
        return PlainNumber(value.toDouble());
    default:
        return value.toString();
    }
}

void printLine(const QStringList &cells)
{
    std::printf("%s\n", cells.join(QLatin1Char('\t')).toUtf8().constData());
}

} // namespace

int main(int argc, char **argv)
{
    KeepSecretsOutOfDumps();
    QCoreApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    // Starts at -1, meaning no descriptor. It becomes nullopt only when PasswordDescriptor refuses
    // the given value, and the usage check below catches that.
    std::optional<int> passwordFd = -1;
    // --password-fd is recognised only as the first argument and only when exactly two arguments
    // follow it. It is then removed together with its value, leaving BOOK and STATEMENT.
    if (arguments.size() == 4 && arguments[0] == QLatin1String("--password-fd")) {
        passwordFd = PasswordDescriptor(arguments[1]);
        arguments = arguments.mid(2);
    }
    // A missing argument, an extra one or a refused descriptor number all give exit 2.
    if (arguments.size() != 2 || !passwordFd) {
        std::fprintf(stderr, "usage: lumbrix-sql [--password-fd N] BOOK.mdb \"STATEMENT\"\n");
        return 2;
    }
    gAppTitle = QStringLiteral("Lumbrix");
    QString reason;
    if (!OpenBookForConsole(arguments[0], *passwordFd, &reason)) {
        std::fprintf(stderr, "%s\n", reason.toUtf8().constData());
        return 1;
    }
    const QString statement = arguments[1];
    // The kind of statement is judged from the first six letters after leading spaces, lowercased,
    // so "  Select" counts as select.
    const QString word = statement.trimmed().left(6).toLower();
    if (word == QLatin1String("select")) {
        RecordSet records;
        if (!RunSQL(statement, records))
            return 1;
        // The column names form the first line, then each record gets one line.
        printLine(records.ColumnNames());
        for (int row = 0; row < records.RecordCount(); ++row) {
            QStringList cells;
            for (const Field &field : records.Row(row))
                cells << plainText(field.Value);
            printLine(cells);
        }
        return 0;
    }
    if (word == QLatin1String("insert") || word == QLatin1String("update") || word == QLatin1String("delete"))
        return DoSQL(statement) ? 0 : 1;
    // Any other statement is refused with exit 1, not the usage code 2.
    std::fprintf(stderr, "只接受 SELECT、INSERT、UPDATE 或 DELETE 指令。\n");
    return 1;
}
