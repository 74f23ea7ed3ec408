#pragma once
// The images of the tree nodes and the toolbar buttons, drawn by the
// program, addressed by the same keys the tree and the toolbar use.

#include <QIcon>
#include <QString>

// "Lumbrix", "Today", "Revenue", "Expense", "Creditcard", "Analysis",
// "Account", "Catalog", "ChartBar", "ChartPie", "ChartLine", "Billing",
// "Budget", "Profile", "Help", "HelpFile". Null for an unknown key.
QIcon TreeViewIcon(const QString &key);

// "NewAccount", "NewTransaction", "SetPeriod", "Undo", "Redo", "History",
// "Help", "About", "ChangeDB", "Exit", "Login". Null for an unknown key.
QIcon ToolbarIcon(const QString &key);
