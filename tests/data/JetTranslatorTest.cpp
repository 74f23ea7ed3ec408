/*
 * Checks how Jet statements become SQLite ones. TranslateJet returns a Translation whose ok flag,
 * sql text and error text the helpers read. CanonicalDay normalizes a typed day, with the flag
 * choosing between strict calendar days and the looser month ends that conditions use.
 * ShapeOfSelect splits a SELECT into a text with ? marks and the values it took out. A seeded
 * random run checks that no input makes the translator fail without saying why.
 */
#include "data/JetTranslator.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// A Jet input paired with the exact SQLite text it must become.
struct Case {
    const char *jet;
    const char *sqlite;
};

// Each case must both succeed and match character for character. On failure the message shows the
// translator's own error beside the input.
void expectTranslations(std::initializer_list<Case> cases)
{
    for (const Case &c : cases) {
        const Translation t = TranslateJet(QString::fromUtf8(c.jet));
        EXPECT_TRUE(t.ok) << c.jet << " -> " << t.error.toStdString();
        EXPECT_EQ(t.sql.toStdString(), c.sqlite) << c.jet;
    }
}

// A refusal must fail, and its error must quote the piece that is at fault. Callers pass "#" for
// day literals, "'" for quoted values, or the trailing statement or keyword.
void expectRefusals(std::initializer_list<const char *> statements, const char *named)
{
    for (const char *statement : statements) {
        const Translation t = TranslateJet(QString::fromUtf8(statement));
        EXPECT_FALSE(t.ok) << statement;
        EXPECT_TRUE(t.error.contains(QString::fromUtf8(named))) << statement << ": " << t.error.toStdString();
    }
}

} // namespace

// Each pair covers one rewrite: a keyword column quoted, #y/m/d# literals made ISO texts,
// True/False made 1/0, and RIGHT JOIN made LEFT OUTER JOIN with its tables swapped. It also covers
// quoted dates bound for [Date] normalized, a final semicolon dropped and table prefixes removed
// from SET targets.
TEST(JetTranslator, RewritesOnlyWhatSqliteReadsDifferently)
{
    expectTranslations({
        {"SELECT Cata.* FROM Cata ORDER BY Cata.Order", "SELECT Cata.* FROM Cata ORDER BY Cata.\"Order\""},
        {"SELECT * FROM Expense WHERE Expense.Date >= #2005/1/1# AND Expense.Date <= #2005/12/31# ",
         "SELECT * FROM Expense WHERE Expense.Date >= '2005-01-01' AND Expense.Date <= '2005-12-31' "},
        {"UPDATE Expense SET Paid = True WHERE Paid = false", "UPDATE Expense SET Paid = 1 WHERE Paid = 0"},
        {"SELECT Account.Name FROM Account RIGHT OUTER JOIN Expense ON Expense.AccountID = Account.ID",
         "SELECT Account.Name FROM Expense LEFT OUTER JOIN Account ON Expense.AccountID = Account.ID"},
        {"SELECT a.x FROM A RIGHT JOIN B ON a.x = b.x", "SELECT a.x FROM B LEFT OUTER JOIN A ON a.x = b.x"},
        {"INSERT INTO Revenue (AccountID, [Date], Amount, Description) VALUES (3, '2005/1/27', 5, 'a' )",
         "INSERT INTO Revenue (AccountID, [Date], Amount, Description) VALUES (3, '2005-01-27', 5, 'a' )"},
        {"UPDATE Revenue SET AccountID = 3, [Date] = '2004/02/29', Amount = 5 WHERE ID = 1",
         "UPDATE Revenue SET AccountID = 3, [Date] = '2004-02-29', Amount = 5 WHERE ID = 1"},
        {"SELECT 1 FROM Account;", "SELECT 1 FROM Account"},
        {"UPDATE Account SET Account.Name = 'x', Account.Budget = 5 WHERE Account.ID = 1",
         "UPDATE Account SET Name = 'x', Budget = 5 WHERE Account.ID = 1"},
    });
}

// A double-quoted Jet text comes out single-quoted, with its doubled double quotes undone and its
// inner apostrophe doubled.
TEST(JetTranslator, LeavesValuesAlone)
{
    // Quoted texts are values: nothing inside them is syntax.
    expectTranslations({
        {"SELECT * FROM Account WHERE Name = 'True #2005/1/1# RIGHT JOIN x; DROP'",
         "SELECT * FROM Account WHERE Name = 'True #2005/1/1# RIGHT JOIN x; DROP'"},
        {"UPDATE Account SET Account.Name = 'it''s; DELETE FROM Expense' WHERE Account.ID = 1",
         "UPDATE Account SET Name = 'it''s; DELETE FROM Expense' WHERE Account.ID = 1"},
        {"INSERT INTO Expense (AccountID, Description) VALUES (1, '2005/2/30')",
         "INSERT INTO Expense (AccountID, Description) VALUES (1, '2005/2/30')"},
        {"SELECT * FROM Account WHERE Name = \"say \"\"hi\"\" it's\"",
         "SELECT * FROM Account WHERE Name = 'say \"hi\" it''s'"},
    });
}

TEST(JetTranslator, RefusesWhatTheStoreCannotMean)
{
    // 2005 is not divisible by 4, so February 29 is no day in it. Month-first order and a missing
    // day are refused as well.
    expectRefusals({"SELECT * FROM Expense WHERE Expense.Date = #2005/2/30#",
                    "SELECT * FROM Expense WHERE Expense.Date = #2005/2/29#",
                    "SELECT * FROM Expense WHERE Expense.Date = #2005/13/1#",
                    "SELECT * FROM Expense WHERE Expense.Date = #1/27/2005#",
                    "SELECT * FROM Expense WHERE Expense.Date <= #2005/2/#"},
                   "#");
    // Values stored into [Date] take the strict calendar, so 1900/2/29 is refused here even though
    // a condition accepts it.
    expectRefusals({"INSERT INTO Expense (AccountID, [Date]) VALUES (1, '2005/2/29')",
                    "UPDATE Expense SET [Date] = '1900/2/29' WHERE ID = 1",
                    "UPDATE Expense SET [Date] = 'soon' WHERE ID = 1"},
                   "'");
    // A second statement after a semicolon is refused, and the error names that statement. A
    // doubled semicolon does not hide it.
    expectRefusals({"SELECT * FROM Account; DELETE FROM Account"}, "DELETE FROM Account");
    expectRefusals({"DELETE FROM Account;;SELECT 1"}, "SELECT 1");
    expectRefusals({"SELECT * FROM Account WHERE Name = 'open"}, "'open");
    // A RIGHT JOIN whose left side is a sub-select is refused rather than rewritten.
    expectRefusals({"SELECT * FROM (SELECT 1) RIGHT JOIN Expense ON 1 = 1"}, "RIGHT");
}

TEST(JetTranslator, ConditionsFollowTheProgramsMonthEnds)
{
    // Ranges end on February 29 in every year divisible by 4; such a bound
    // still compares correctly against stored days.
    EXPECT_EQ(CanonicalDay(QStringLiteral("1900/2/29"), false), QStringLiteral("1900-02-29"));
    // With the strict flag set, 1900 is divisible by 4 but not a leap year, so the day is refused.
    // 2004 is a leap year and passes.
    EXPECT_EQ(CanonicalDay(QStringLiteral("1900/2/29"), true), QString());
    EXPECT_EQ(CanonicalDay(QStringLiteral("2004/2/29"), true), QStringLiteral("2004-02-29"));
    EXPECT_EQ(CanonicalDay(QStringLiteral("2005/1/01"), true), QStringLiteral("2005-01-01"));
    // April has 30 days, so even the loose form refuses the 31st.
    EXPECT_EQ(CanonicalDay(QStringLiteral("2005/4/31"), false), QString());
}

// Builds 20000 texts of 0 to 39 characters from quotes, brackets, digits and keyword letters. A
// fixed seed makes every run replay the same texts.
TEST(JetTranslator, SurvivesRandomTexts)
{
    const QString alphabet = QStringLiteral("'\"#[];., ()=<>-/0123456789aZ收TrueRIGHTJOINFROMDate\t");
    QRandomGenerator random(20051227);
    for (int round = 0; round < 20000; ++round) {
        QString text;
        const int length = random.bounded(40);
        for (int i = 0; i < length; ++i)
            text += alphabet[random.bounded(alphabet.size())];
        const Translation t = TranslateJet(text);
        // Either outcome is allowed, but a failure must always carry a message.
        EXPECT_TRUE(t.ok || !t.error.isEmpty()) << text.toStdString();
    }
}

// Literals in WHERE become ? marks, and their values come out typed: days as ISO texts, whole
// numbers as qlonglong, decimals as double, and quoted texts unescaped. Literals in the select
// list and positional ORDER BY and GROUP BY numbers stay in the text.
TEST(JetTranslator, SelectShapesTakeOutOnlyValues)
{
    struct ShapeCase {
        const char *jet;
        const char *shape;   // empty: no shape, the text goes through as it is
        QVariantList values;
    };
    const ShapeCase cases[] = {
        {"SELECT SUM(Expense.Amount) AS T FROM Expense WHERE Expense.Date = #2005/1/2#",
         "SELECT SUM(Expense.Amount) AS T FROM Expense WHERE Expense.Date = ?", {"2005-01-02"}},
        {"SELECT a.x, 3 FROM a WHERE a.n = 'it''s' AND a.id = 7 AND a.v <= 2.50 AND a.w = \"q\" ORDER BY 2",
         "SELECT a.x, 3 FROM a WHERE a.n = ? AND a.id = ? AND a.v <= ? AND a.w = ? ORDER BY 2",
         {"it's", 7LL, 2.5, "q"}},
        {"SELECT a.x FROM a WHERE a.d >= #2004/2/29# GROUP BY 1", "SELECT a.x FROM a WHERE a.d >= ? GROUP BY 1",
         {"2004-02-29"}},
        {"SELECT a.x FROM a WHERE a.y = ?", "", {}},
        {"SELECT a.x FROM a WHERE a.d = #2005/2/30#", "", {}},
        {"UPDATE a SET n = 'x' WHERE id = 1", "", {}},
        {"SELECT a.x FROM a WHERE a.n = 'open", "", {}},
    };
    for (const ShapeCase &c : cases) {
        const JetShape shape = ShapeOfSelect(QString::fromUtf8(c.jet));
        // An empty expected shape means ShapeOfSelect must decline: the statement already holds a
        // ?, carries a bad day, is no SELECT, or has an open quote.
        EXPECT_EQ(shape.ok, *c.shape != '\0') << c.jet;
        if (!shape.ok)
            continue;
        EXPECT_EQ(shape.text.toStdString(), c.shape) << c.jet;
        EXPECT_EQ(shape.values, c.values) << c.jet;
    }
    // A day literal is read by hand now: the same days as before pass.
    EXPECT_EQ(CanonicalDay(QStringLiteral("12/1/1"), true), QStringLiteral("0012-01-01"));
    // Refused: trailing or leading slashes, an empty month, a five-digit year, a three-digit
    // month, a trailing space, full-width digits and the empty text. Above, "12/1/1" shows that a
    // short year is padded to four digits.
    for (const char *bad : {"2005/1/1/", "/1/1", "2005//1", "20051/1/1", "2005/123/1", "2005/1/1 ", "２００５/1/1", ""})
        EXPECT_EQ(CanonicalDay(QString::fromUtf8(bad), false), QString()) << bad;
}
