/*
 * Each test calls Start after SetUp. Start builds frmMain, optionally adds the sample rows, shows
 * the window, calls Init, then clears the recorded messages so only the test's own commands are
 * counted. SetUp pins the current date at 2005-03-01 and routes any desktop launch into launched.
 * Helpers select nodes, trigger actions by object name, send double-clicks, read the list model
 * and count SQL rows. TearDown removes the opener and destroys the window before the base
 * fixture's own teardown runs.
 */
#pragma once
// A shown main window over the sample book, with the ways a user reaches the
// commands: toolbar buttons, popup-menu items and double-clicks.

#include "MainWindowFixture.h"
#include "ModalStep.h"

#include "data/Clock.h"
#include "data/RecordSet.h"
#include "ui/main/DesktopOpener.h"
#include "ui/main/NavigationTree.h"
#include "ui/main/TransactionListView.h"
#include "ui/main/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>
#include <QUrl>
#include <memory>

class CommandsFixture : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // A fixed day keeps date-dependent lists and periods the same on every run.
        SetFixedToday(QDate(2005, 3, 1));
        // No command under test may launch a program on the desktop.
        SetDesktopOpener([this](const QUrl &url) {
            launched << url;
            return true;
        });
    }

    void TearDown() override
    {
        SetDesktopOpener({});
        window.reset();
        MainWindowFixture::TearDown();
    }

    void Start(bool withRows = true)
    {
        window = std::make_unique<frmMain>();
        // Rows are added before Init so its first load of tree and list includes them.
        if (withRows)
            AddSampleRows();
        window->show();
        window->Init();
        messages.Clear();
    }

    void Select(const char *key)
    {
        QTreeWidgetItem *node = window->TreeView()->Node(QLatin1String(key));
        ASSERT_NE(node, nullptr) << key;
        window->TreeView()->SelectNode(node);
        // After selecting, the click handler is called directly so the list follows that node as
        // it would after a user's click.
        window->TreeView_NodeClick(node);
    }

    void SelectRow(int row)
    {
        window->ListView()->setCurrentIndex(window->ListView()->Model().index(row, 0));
    }

    // A toolbar button ("NewAccount") or a popup item ("mnuPopupLVDeleteExpense").
    void Trigger(const char *name)
    {
        // The toolbar is searched first, then the list popup, then the tree popup. The first match
        // wins because a found action stops the later searches.
        QAction *action = window->ToolBar()->findChild<QAction *>(QLatin1String(name));
        for (QMenu *menu : {window->mnuPopupLV(), window->mnuPopupTV()}) {
            if (!action)
                action = menu->findChild<QAction *>(QLatin1String(name));
        }
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
    }

    static void DoubleClick(QAbstractItemView *view, const QRect &rect)
    {
        // Aimed 10 pixels into the item at its vertical centre so the events land on the item
        // itself.
        const QPointF at(rect.left() + 10, rect.center().y());
        const QPointF global = view->viewport()->mapToGlobal(at);
        // The four events come in the order a real double-click produces them. Releases carry no
        // held buttons, while press and double-click hold the left one.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                  QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, at, global, Qt::LeftButton, held, {});
            QApplication::sendEvent(view->viewport(), &event);
        }
    }

    void DoubleClickRow(int row)
    {
        TransactionListView *list = window->ListView();
        DoubleClick(list, list->visualRect(list->Model().index(row, 0)));
    }

    void DoubleClickNode(const char *key)
    {
        NavigationTree *tree = window->TreeView();
        DoubleClick(tree, tree->visualItemRect(tree->Node(QLatin1String(key))));
    }

    int ListRows() const { return window->ListView()->Model().rowCount(); }
    QString Cell(int row, int column) const
    {
        const TransactionListModel &list = window->ListView()->Model();
        return list.data(list.index(row, column), Qt::DisplayRole).toString();
    }

    // Counts rows by walking the record set; a failing statement is reported as a test failure.
    static int Count(const QString &statement)
    {
        RecordSet records;
        EXPECT_TRUE(RunSQL(statement, records)) << statement.toStdString();
        int rows = 0;
        for (; !records.AtEOF(); records.MoveNext())
            ++rows;
        return rows;
    }

    std::unique_ptr<frmMain> window;
    // What the commands handed to the desktop.
    QList<QUrl> launched;
};
