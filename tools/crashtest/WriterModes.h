#pragma once
// What the crash writers share: each runs one named mode on one book of the
// program folder in LUMBRIX_HOME, so the scripts can kill it mid-way.

#include "data/ProgramState.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <functional>
#include <span>

struct WriterMode {
    const char *name;
    std::function<int(const QStringList &)> run;
};

// "WRITER MODE BOOK [ARGUMENTS...]": runs MODE on BOOK; 2 for a wrong call.
inline int RunWriterMode(int argc, char **argv, std::span<const WriterMode> modes)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() >= 2) {
        gAppTitle = QStringLiteral("Lumbrix");
        gDBName = arguments[1];
        for (const WriterMode &mode : modes) {
            if (arguments[0] == QLatin1String(mode.name))
                return mode.run(arguments.mid(2));
        }
    }
    QStringList names;
    for (const WriterMode &mode : modes)
        names << QLatin1String(mode.name);
    std::fprintf(stderr, "usage: LUMBRIX_HOME=FOLDER %s %s BOOK [ARGUMENTS...]\n", argv[0],
                 names.join(QLatin1Char('|')).toUtf8().constData());
    return 2;
}
