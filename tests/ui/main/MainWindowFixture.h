#pragma once
// A book named Home in the test's program folder, a way to put rows into it,
// and a recorder in place of ending the program.

#include "LumbrixTest.h"

#include "core/ProgramFolder.h"
#include "data/ProgramState.h"
#include "data/modSQL.h"
#include "core/EndProgram.h"

#include <QString>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

class MainWindowFixture : public LumbrixTest
{
protected:
    void SetUp() override
    {
        LumbrixTest::SetUp();
        SetEndProgramHandler([this] { ++programEnded; });
        InstallProgramFiles();
        MakeBook(QStringLiteral("Home"));
        // Logged in, as the main window expects: the book's key is remembered
        // and the window opens its own connection.
        ASSERT_TRUE(OpenBook(QStringLiteral("Home")));
        CloseConnection();
    }

    void TearDown() override
    {
        SetEndProgramHandler({});
        LumbrixTest::TearDown();
    }

    static void Run(const QString &statement)
    {
        ASSERT_TRUE(DoSQL(statement)) << statement.toStdString();
    }

    // Accounts 1 薪水 (revenue), 2 食 (expense), 3 卡A (card), 4 行 (expense),
    // and transactions of 2005 over them.
    static void AddSampleRows()
    {
        Run(QStringLiteral("INSERT INTO Account (Name, CatalogID, Description, Budget) VALUES ( '薪水', 'Revenue', '', 0 )"));
        Run(QStringLiteral("INSERT INTO Account (Name, CatalogID, Description, Budget) VALUES ( '食', 'Expense', '', 0 )"));
        Run(QStringLiteral("INSERT INTO Account (Name, CatalogID, Description, Budget) VALUES ( '卡A', 'Creditcard', '', 0 )"));
        Run(QStringLiteral("INSERT INTO Account (Name, CatalogID, Description, Budget) VALUES ( '行', 'Expense', '', 0 )"));
        Run(QStringLiteral("INSERT INTO Revenue (AccountID, [Date], Amount, Description) VALUES (1, '2005/01/05', 1234567, '一月' )"));
        Run(QStringLiteral("INSERT INTO Revenue (AccountID, [Date], Amount, Description) VALUES (1, '2005/02/05', 1000, '二月' )"));
        // Expense 1 cash, 2 on the card unpaid, 3 on the card paid, 4 cash for
        // the other account.
        Run(QStringLiteral("INSERT INTO Expense (AccountID, [Date], Amount, Description, Type, Paid) VALUES (2, '2005/01/10', 120, '午餐', 0, True)"));
        Run(QStringLiteral("INSERT INTO Expense (AccountID, [Date], Amount, Description, Type, Paid) VALUES (2, '2005/01/11', 2500.6, '晚餐', 3, False)"));
        Run(QStringLiteral("INSERT INTO Expense (AccountID, [Date], Amount, Description, Type, Paid) VALUES (2, '2005/01/12', 300, '早餐', 3, True)"));
        Run(QStringLiteral("INSERT INTO Expense (AccountID, [Date], Amount, Description, Type, Paid) VALUES (4, '2005/01/13', 45, '公車', 0, True)"));
    }

    int programEnded = 0;
};
