#pragma once
// Which rows of a read file go into which account of the open book, which
// are there already, and which cannot go anywhere. Planning only reads the
// book; ApplyImport writes the plan as one change, all rows or none.

#include "import/ImportedFile.h"

// Names of the accounts the rows go to; an empty name names none.
struct ImportAccounts {
    QString expenseAccount;
    QString revenueAccount;
    QString card;
};

struct PlannedRow {
    int line = 0;
    bool isExpense = true;
    QString accountID;
    QString day;          // yyyy/mm/dd
    QString amount;       // exact decimal text
    QString description;
    QString type;         // expenses: "0" for cash or the card's ID
    QString paid;         // expenses: "True" or "False"
    QString externalID;
};

struct ImportPlan {
    bool ok = false;
    QString error;        // why nothing can be imported (an unknown account)
    QString idKind;
    bool numberedByTransaction = false;
    std::vector<PlannedRow> rows;
    int duplicates = 0;
    std::vector<ImportRefusal> refusals;   // in line order
};

ImportPlan PlanImport(const ImportedFile &file, const ImportAccounts &accounts);

// Writes every planned row in one transaction. On any refusal nothing is
// written, the store's report has been shown, and WHY (when given) tells the
// person in their words what happened and that the book is as it was.
// PROGRESS is told now and then how much of the plan is written; when it asks
// to stop, nothing is written either.
bool ApplyImport(const ImportPlan &plan, QString *why = nullptr, const ImportProgress &progress = {});

// "已匯入 N 筆，略過重複 M 筆，無法匯入 K 筆"
QString ImportSummary(const ImportPlan &plan);
// "第 12 行：無法辨識金額" (or "第 3 筆交易：…" where the file has no lines).
QString RefusalText(const ImportPlan &plan, const ImportRefusal &refusal);
