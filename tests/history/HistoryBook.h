#pragma once
// A book at the current version with a few accounts and transactions put in
// before its history began, and a way to see all of its tracked rows at once.

#include "LumbrixTest.h"

#include <QString>

class HistoryBook : public LumbrixTest
{
public:
    // Every row of Account, Revenue and Expense, IDs and value types included.
    static QString Rows();
    static int Entries();
    static void Run(const QString &statement);

protected:
    void SetUp() override;
};
