#pragma once
// The four dashboard pages and what tells them apart.

#include <QString>
#include <array>

enum class DashboardPage { Today, ThisWeek, ThisMonth, ThisYear };

inline constexpr std::array<DashboardPage, 4> AllDashboardPages = {
    DashboardPage::Today, DashboardPage::ThisWeek, DashboardPage::ThisMonth, DashboardPage::ThisYear};

struct PageInfo {
    QString file;          // name in the Today folder
    QString tab;           // caption of its tab
    QString link;          // what the other pages' tabs link to
    QString revenueImage;  // chart image names in the Today folder
    QString expenseImage;
};

const PageInfo &PageInfoOf(DashboardPage page);

