#pragma once
// What every test starts from: a private program folder and settings file,
// the program-wide values at their starting state, a message seam that
// records every box and answers it, and a way to make and open fixture books.

#include "core/MessageBox.h"
#include "core/PasswordHash.h"

#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>
#include <vector>

class MessageRecorder
{
public:
    std::vector<MessageRequest> shown;
    // Answers given in order; Ok once they run out.
    std::deque<MsgAnswer> answers;

    void Install();
    QStringList Texts() const;
    void Clear() { shown.clear(); }
};

class LumbrixTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    QString Folder() const { return dir_.path(); }
    // Copies the template byte for byte into the program folder as NAME.mdb:
    // quicker than a new book and the same but for the salt.
    void MakeBook(const QString &name);
    // Sets gDBName and opens gConn on it with PASSWORD, as the login does.
    bool OpenBook(const QString &name, const QString &password = InitialPassword);
    // MakeBook then OpenBook.
    void MakeAndOpenBook(const QString &name = QStringLiteral("Home"));
    // A book as the program used to leave it: locked with KEY itself, at
    // version 0, holding one expense; its password is the initial one.
    void MakeFormerBook(const QString &name, const QString &key);

    MessageRecorder messages;

private:
    QTemporaryDir dir_;
};
