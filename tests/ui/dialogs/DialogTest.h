/*
 * SetUp runs LumbrixTest::SetUp, opens the default "Home" book, and then fixes today at
 * 2005-01-27, so dialogs that default to today give known dates. The helpers are static and report
 * a missing control or a failed statement through EXPECT, so the failure is recorded and the test
 * goes on. Rows reads a whole result set into maps. AddAccount and LastID read the highest ID back
 * from it.
 */
#pragma once
// A fixture book with today fixed, plus the small moves every dialog test
// makes: find a named control, type into it, press a button, read rows back.

#include "LumbrixTest.h"

#include "data/Clock.h"
#include "data/RecordSet.h"
#include "data/modSQL.h"
#include "data/modSQLTableAccount.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QLineEdit>
#include <QVariantMap>

class DialogTest : public LumbrixTest
{
protected:
    static inline const QDate today{2005, 1, 27};

    void SetUp() override
    {
        LumbrixTest::SetUp();
        MakeAndOpenBook();
        SetFixedToday(today);
    }

    // The new account's ID.
    static QString AddAccount(const QString &catalog, const QString &name, const QString &budget = QStringLiteral("0"))
    {
        EXPECT_TRUE(DoSQL(SqlInsertAccount(catalog, name, budget)));
        // The first row of the descending ID list, the highest ID, is taken as the new account's.
        return Rows(SqlAccountIDsDescending()).front().value(QStringLiteral("ID")).toString();
    }

    static QString LastID(const QString &table)
    {
        // For "Revenue" this runs "SELECT Revenue.ID FROM Revenue ORDER BY Revenue.ID DESC" and
        // reads the first row.
        return Rows(QStringLiteral("SELECT ") + table + QStringLiteral(".ID FROM ") + table
                    + QStringLiteral(" ORDER BY ") + table + QStringLiteral(".ID DESC"))
            .front().value(QStringLiteral("ID")).toString();
    }

    // Every row of a SELECT, each column under its name as the store gives it.
    static std::vector<QVariantMap> Rows(const QString &statement)
    {
        std::vector<QVariantMap> rows;
        RecordSet records;
        EXPECT_TRUE(RunSQL(statement, records)) << statement.toStdString();
        // The cursor is walked to its end and closed before the rows are returned.
        for (; !records.AtEOF(); records.MoveNext()) {
            QVariantMap row;
            for (const QString &column : records.ColumnNames())
                row.insert(column, records.Fields(column).Value);
            rows.push_back(row);
        }
        records.Close();
        return rows;
    }

    template <class T>
    static T *Child(const QWidget *dialog, const QString &name)
    {
        // findChild searches all descendants by object name, so controls nested in frames are
        // found.
        T *child = dialog->findChild<T *>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }

    static void Type(const QWidget *dialog, const QString &box, const QString &text)
    {
        Child<QLineEdit>(dialog, box)->setText(text);
    }

    static QString Text(const QWidget *dialog, const QString &box)
    {
        return Child<QLineEdit>(dialog, box)->text();
    }

    static void Click(const QWidget *dialog, const QString &button)
    {
        // QAbstractButton matches push buttons, check boxes and radio buttons alike.
        Child<QAbstractButton>(dialog, button)->click();
    }

    // result() keeps the value set by the last accept or reject, so this is true only after an
    // accept.
    static bool Accepted(const QDialog &dialog) { return dialog.result() == QDialog::Accepted; }
};
