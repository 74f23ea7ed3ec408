#pragma once
// Groups the changes one command makes into one entry of the book's history,
// and makes them one transaction: a crash in the middle keeps all or nothing.
//
//     ChangeGroup group(QStringLiteral("刪除帳戶"));
//     DoSQL(...); DoSQL(...);
//
// Groups nest: an inner one (every DoSQL opens one) joins the outer. Outside
// a group each DoSQL is an entry of its own. On a book without history the
// group is still one transaction.

#include <QString>

struct StoreError;

class ChangeGroup
{
public:
    // KIND is what the user did, as the history window shows it; empty lets
    // the window name it from the first changed row.
    explicit ChangeGroup(const QString &kind);
    ~ChangeGroup();
    ChangeGroup(const ChangeGroup &) = delete;
    ChangeGroup &operator=(const ChangeGroup &) = delete;

    // Ends the group now; false (and the store's words) when its changes could
    // not be kept, in which case none of them are.
    bool Close(StoreError *error);
    // Ends the group taking back every change made in it, for a command that
    // must land whole or not at all; only the outermost group can.
    void Abandon();

private:
    bool outermost_ = false;
    bool open_ = false;
};
