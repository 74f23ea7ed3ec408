#include "WindowClicks.h"

#include "app/login/frmLogin.h"
#include "core/PasswordHash.h"
#include "core/Settings.h"
#include "data/ProgramState.h"
#include "data/modSQL.h"
#include "ui/main/ListSearchBox.h"
#include "ui/main/NavigationTree.h"
#include "ui/main/TransactionListModel.h"
#include "ui/main/TransactionListView.h"
#include "ui/main/frmMain.h"

#include <QAbstractEventDispatcher>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {

std::unique_ptr<frmLogin> login;

// A click is over once no event is left. One pass is not enough: a chart
// drawn on a queued call adds its views to the pane's layout, which shows
// them on a queued call of its own, and only then do they lay out their
// labels. Timers are not the click's: the clock, or a list reading the rest
// of its rows while the window idles. A bound keeps anything that posts
// again and again from holding the benchmark.
void settle(QWidget &window)
{
    QAbstractEventDispatcher *events = QAbstractEventDispatcher::instance();
    for (int pass = 0; pass < 50 && events->processEvents(QEventLoop::AllEvents | QEventLoop::X11ExcludeTimers);
         ++pass) {
    }
    window.repaint();
}

} // namespace

WindowClicks::WindowClicks() = default;

WindowClicks::~WindowClicks()
{
    Close();
}

qint64 WindowClicks::ShowLogin()
{
    login = std::make_unique<frmLogin>();
    login->Init();
    login->show();
    settle(*login);
    return login->findChild<QWidget *>(QStringLiteral("cmbDB")) ? 1 : 0;
}

bool WindowClicks::LogIn()
{
    if (!login)
        ShowLogin();
    login->findChild<QComboBox *>(QStringLiteral("cmbDB"))->setCurrentText(gDBName);
    login->findChild<QLineEdit *>(QStringLiteral("txtPassword"))->setText(InitialPassword);
    login->findChild<QPushButton *>(QStringLiteral("cmdLogin"))->click();
    login.reset();
    if (!gLoginOK)
        return false;
    LoadSettings();
    PeriodMode = PeriodAll;
    window_ = std::make_unique<frmMain>();
    window_->resize(1200, 800);
    window_->show();
    window_->Init();
    settle(*window_);
    return gConn != nullptr;
}

qint64 WindowClicks::Click(const QString &key)
{
    QTreeWidgetItem *node = window_->TreeView()->Node(key);
    if (!node)
        return -1;
    // A second click on the node already shown does nothing by design.
    LastNodeKey.clear();
    window_->TreeView()->SelectNode(node);
    window_->TreeView_NodeClick(node);
    settle(*window_);
    return window_->ListView()->isHidden() ? 0 : window_->ListView()->Model().rowCount();
}

qint64 WindowClicks::Search(const QString &text)
{
    window_->txtSearch()->setText(text);
    settle(*window_);
    return window_->ListView()->Model().rowCount();
}

qint64 WindowClicks::ReadListToTheEnd()
{
    TransactionListModel &list = window_->ListView()->Model();
    while (!list.IsComplete())
        QCoreApplication::processEvents();
    return list.rowCount();
}

void WindowClicks::Close()
{
    window_.reset();
    CloseConnection();
}
