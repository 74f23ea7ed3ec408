// The main window's navigation: building the tree from the book, the
// dispatch from a clicked node to its view, renaming accounts in place.

#include "ui/main/frmMain.h"

#include "core/ShowError.h"
#include "charts/ChartSpace.h"
#include "charts/modChart.h"
#include "dashboard/modToday.h"
#include "data/AccountNames.h"
#include "data/ProgramState.h"
#include "data/RecordSet.h"
#include "data/modSQL.h"
#include "data/modSQLTableAccount.h"
#include "ui/main/AccountName.h"
#include "ui/dialogs/AccountNameBox.h"
#include "ui/dialogs/AccountNameCheck.h"
#include "core/EndProgram.h"
#include "ui/main/ListProcedures.h"
#include "ui/main/NavigationTree.h"
#include "ui/main/PeriodTitle.h"
#include "ui/main/TransactionListView.h"

#include <QLabel>

namespace {

// This is the module name that each error report from this file carries.
const QString Module = QStringLiteral("frmMain");

// Each entry is one fixed analysis node: its key, the key of the node it hangs under, its caption
// and its image name. addChartNodes also passes the key as the node's tag.
struct ChartNode {
    const char *key;
    const char *parent;
    const char *text;
    const char *image;
};

// Each group row comes before the rows that name it as their parent.
const ChartNode ChartNodes[] = {
    {"RevenueExpenseBarChart", "Analysis", "收入/支出/信用卡長條圖", "ChartBar"},
    {"RevenueBarChart", "RevenueExpenseBarChart", "收入長條圖", "ChartBar"},
    {"ExpenseBarChart", "RevenueExpenseBarChart", "支出長條圖", "ChartBar"},
    {"CreditcardBarChart", "RevenueExpenseBarChart", "信用卡長條圖", "ChartBar"},
    {"YearRevenueExpenseBarChart", "Analysis", "收入/支出/信用卡長條圖(12個月)", "ChartBar"},
    {"YearRevenueBarChart", "YearRevenueExpenseBarChart", "收入長條圖(12個月)", "ChartBar"},
    {"YearExpenseBarChart", "YearRevenueExpenseBarChart", "支出長條圖(12個月)", "ChartBar"},
    {"YearCreditcardBarChart", "YearRevenueExpenseBarChart", "信用卡長條圖(12個月)", "ChartBar"},
    {"RevenueExpensePieChart", "Analysis", "收入/支出/信用卡圓餅圖", "ChartPie"},
    {"RevenuePieChart", "RevenueExpensePieChart", "收入圓餅圖", "ChartPie"},
    {"ExpensePieChart", "RevenueExpensePieChart", "支出圓餅圖", "ChartPie"},
    {"CreditcardPieChart", "RevenueExpensePieChart", "信用卡圓餅圖", "ChartPie"},
    {"RevenueExpenseLineChart", "Analysis", "收入/支出曲線圖", "ChartLine"},
};

// These nodes are opened once the tree is built. A key the tree lacks is passed over.
const char *const ExpandedNodes[] = {
    "Lumbrix", "Expense", "Revenue", "Creditcard", "Analysis",
    "RevenueExpenseBarChart", "RevenueExpensePieChart", "YearRevenueExpenseBarChart",
};

using ListProcedure = bool (*)(TransactionListModel &, const QString &, const QString &);

// The error is reported and the program ended. The false result is handed back as InitTreeView's
// own result.
bool readFailed(const QString &message)
{
    ShowError(QStringLiteral("InitTreeView()"), Module, AppErrorNumber, message);
    EndProgram();
    return false;
}

} // namespace

void frmMain::addChartNodes()
{
    for (const ChartNode &node : ChartNodes)
        treeView_->AddNode(QLatin1String(node.parent), QLatin1String(node.key), QString::fromUtf8(node.text),
                           QLatin1String(node.image), QLatin1String(node.key));
}

// The tree is rebuilt from nothing in a fixed order: the root, the catalogs under the root, each
// account under its catalog, then the chart nodes. "Today" is then selected and its view filled.
// If a read fails, the program ends and false is returned.
bool frmMain::InitTreeView()
{
    const ReportScope operation;
    RefreshUndoButtons();
    treeView_->RemoveAll();
    // The root node shows the open book's name.
    treeView_->AddNode({}, QStringLiteral("Lumbrix"), gDBName, QStringLiteral("Lumbrix"), QStringLiteral("Lumbrix"));

    RecordSet catalogs;
    if (!RunSQL(SqlCatalogNodes(), catalogs))
        return readFailed(QStringLiteral("取得 Catalog 資料失敗！"));
    for (; !catalogs.AtEOF(); catalogs.MoveNext())
        treeView_->AddNode(QStringLiteral("Lumbrix"), catalogs.Fields(QStringLiteral("Id")).Value.toString(),
                           catalogs.Fields(QStringLiteral("Name")).Value.toString(),
                           catalogs.Fields(QStringLiteral("Image")).Value.toString(), QStringLiteral("Catalog"));
    catalogs.Close();

    RecordSet accounts;
    if (!RunSQL(SqlAccountsByCatalog(QStringLiteral("All")), accounts))
        return readFailed(QStringLiteral("取得 Account 資料失敗！"));
    for (; !accounts.AtEOF(); accounts.MoveNext()) {
        const QString catalog = accounts.Fields(QStringLiteral("CatalogID")).Value.toString();
        // An account's key joins its catalog ID and its own ID. For example, catalog "Expense" and
        // ID 7 give "Expense7", so equal IDs in different catalogs still get different keys.
        treeView_->AddNode(catalog, catalog + accounts.Fields(QStringLiteral("ID")).Value.toString(),
                           accounts.Fields(QStringLiteral("Name")).Value.toString(),
                           QStringLiteral("Account"), QStringLiteral("Account"));
    }
    accounts.Close();

    addChartNodes();
    for (const char *key : ExpandedNodes) {
        if (QTreeWidgetItem *node = treeView_->Node(QLatin1String(key)))
            node->setExpanded(true);
    }
    treeView_->SelectNode(treeView_->Node(QStringLiteral("Today")));
    // The view is filled here directly. followHistory clears LastNodeKey before calling, so the
    // early return in TreeView_NodeClick cannot skip this.
    TreeView_NodeClick(treeView_->SelectedNode());
    return true;
}

void frmMain::TreeView_NodeClick(QTreeWidgetItem *node)
{
    if (!node)
        return;
    const ReportScope operation;
    const QString key = NavigationTree::Key(node);
    const QString parentKey = NavigationTree::ParentKey(node);
    // A second click on the node already shown does nothing, unless a transaction changed since.
    if (key == LastNodeKey && !TransactionChanged)
        return;
    TransactionListModel &list = listView_->Model();
    // The list is emptied and the matching pane shown before the dispatch below, so a view that
    // fails to load leaves an empty list.
    list.Clear();
    ShowViewPane();

    static const QHash<QString, ListProcedure> catalogLists{
        {QStringLiteral("Revenue"), ListRevenueAll},
        {QStringLiteral("Expense"), ListExpenseAll},
        {QStringLiteral("Creditcard"), ListCreditcardAll},
    };
    static const QHash<QString, ListProcedure> accountLists{
        {QStringLiteral("Revenue"), ListRevenueAccount},
        {QStringLiteral("Expense"), ListExpenseAccount},
        {QStringLiteral("Creditcard"), ListCreditcardAccount},
    };
    static const QStringList chartParents{
        QStringLiteral("Analysis"), QStringLiteral("RevenueExpenseBarChart"),
        QStringLiteral("RevenueExpensePieChart"), QStringLiteral("YearRevenueExpenseBarChart")};

    // A catalog key lists all of its transactions. "Lumbrix" and "Billing" only tag the list.
    // "Budget" and "Analysis" tag it with their own names. Any other key is an account or chart
    // node and is handled by its parent's key.
    if (key == QLatin1String("Lumbrix")) {
        list.SetListTag(key);
    } else if (key == QLatin1String("Today")) {
        ShowToday(Panes());
    } else if (const auto catalog = catalogLists.constFind(key); catalog != catalogLists.constEnd()) {
        // The tag is set before listing because EditTransaction and deleteTransaction read it to
        // pick the table.
        list.SetListTag(key);
        if (!InitColumnHeader(list, key, parentKey) || !(*catalog)(list, key, parentKey))
            return;
    } else if (key == QLatin1String("Billing")) {
        list.SetListTag(key);
    } else if (key == QLatin1String("Budget")) {
        list.SetListTag(QStringLiteral("BudgetAll"));
    } else if (key == QLatin1String("Analysis")) {
        list.SetListTag(QStringLiteral("AnalysisAll"));
        ClearChart(*chartSpace_);
    } else {
        // Column headers are set up for chart nodes too, before the parent's key decides between
        // listing and drawing.
        if (!InitColumnHeader(list, key, parentKey))
            return;
        if (const auto account = accountLists.constFind(parentKey); account != accountLists.constEnd()) {
            if (!(*account)(list, key, parentKey))
                return;
        } else if (chartParents.contains(parentKey)) {
            RefreshChart(key);
        }
    }
    // The key is kept only after a successful fill. An early return leaves the old key, so the
    // next click on this node tries again.
    LastNodeKey = key;
}

void frmMain::RefreshChart(const QString &key)
{
    // Twelve months of a damaged book fail alike: one report for the chart.
    const ReportScope operation;
    DrawChartForNode(key, Panes());
}

void frmMain::TreeView_AfterLabelEdit(QTreeWidgetItem *node, const QString &newString)
{
    // An edit that ends with the text it started with, such as a click on
    // the selected node followed by a click elsewhere, stores nothing.
    if (!node || NavigationTree::Tag(node) != QLatin1String("Account") || newString == node->text(0))
        return;
    const QString old = node->text(0);
    // Blanks around a name are no part of it, also those a cut leaves at its end.
    const QString name = PlainAccountName(CutAccountName(PlainAccountName(newString), LongestAccountName(old)));
    // An empty result, or one equal to the old text, stores nothing.
    if (name.isEmpty() || name == old)
        return;
    const QString parentKey = NavigationTree::ParentKey(node);
    const QString id = AccountIdOf(NavigationTree::Key(node), parentKey);
    // Only a name that reads differently can clash; a book made before names
    // had to differ keeps its pairs until one of them is renamed.
    const NameCheck check = name == PlainAccountName(old)
        ? NameCheck::Accepted
        : CheckAccountName(parentKey, name, id.toLongLong(), QStringLiteral("CheckAccountName()"), Module);
    if (check == NameCheck::Refused)
        return;
    node->setText(0, name);
    // An error is reported when the name check could not read the book, or when the rename
    // statement fails.
    if (check == NameCheck::Unread || !DoSQL(SqlRenameAccount(id, name)))
        ShowError(QStringLiteral("TreeView_AfterLabelEdit()"), Module, AppErrorNumber,
                  QStringLiteral("更新帳戶名稱失敗！"));
    // The undo buttons are refreshed after the store attempt, so their state follows it.
    RefreshUndoButtons();
}

void frmMain::TreeView_DblClick()
{
    const ReportScope operation;
    // Only an account node leads to a new transaction: catalog, chart and
    // root nodes have no account to preselect.
    const QString parentKey = NavigationTree::ParentKey(treeView_->SelectedNode());
    // "Creditcard" accounts share the expense dialog with "Expense" accounts.
    if (parentKey == QLatin1String("Revenue"))
        NewRevenue();
    else if (parentKey == QLatin1String("Creditcard") || parentKey == QLatin1String("Expense"))
        NewExpense();
}

void frmMain::SetListViewTitle()
{
    // The caption beside the search box shows the period, built from the period mode and its two
    // parameters.
    titles_[1]->setText(PeriodTitleText(PeriodMode, Parameter1, Parameter2));
}
