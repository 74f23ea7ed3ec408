#include "data/JetTranslator.h"

#include <QDate>
#include <QSet>
#include <optional>
#include <vector>

namespace {

enum class Kind { Space, Word, Number, String, Bracketed, DateLiteral, Symbol };

struct Token {
    Kind kind;
    QString text;   // as written, quotes and brackets included
};

bool isWordStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

bool isWordPart(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Reads a run closed by `close`, where a doubled closing character stands for
// itself (quoted texts). Returns the position after the close, or nullopt.
std::optional<qsizetype> endOfQuoted(const QString &text, qsizetype start, QChar close, bool doubledEscapes)
{
    for (qsizetype i = start + 1; i < text.size(); ++i) {
        if (text[i] != close)
            continue;
        if (doubledEscapes && i + 1 < text.size() && text[i + 1] == close) {
            ++i;
            continue;
        }
        return i + 1;
    }
    return std::nullopt;
}

struct Tokens {
    std::vector<Token> list;
    QString error;
};

Tokens tokenize(const QString &text)
{
    Tokens out;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        qsizetype end = i + 1;
        Kind kind = Kind::Symbol;
        if (c.isSpace()) {
            kind = Kind::Space;
            while (end < text.size() && text[end].isSpace())
                ++end;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('[')
                   || c == QLatin1Char('#')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            const bool quoted = c == QLatin1Char('\'') || c == QLatin1Char('"');
            const auto found = endOfQuoted(text, i, close, quoted);
            if (!found) {
                out.error = QStringLiteral("未結束的 %1：%2").arg(c).arg(text.mid(i, 40));
                return out;
            }
            end = *found;
            kind = quoted ? Kind::String : c == QLatin1Char('[') ? Kind::Bracketed : Kind::DateLiteral;
        } else if (isWordStart(c)) {
            kind = Kind::Word;
            while (end < text.size() && isWordPart(text[end]))
                ++end;
        } else if (c.isDigit()) {
            kind = Kind::Number;
            while (end < text.size() && (text[end].isDigit() || text[end] == QLatin1Char('.')))
                ++end;
        } else if (end < text.size()) {
            // Compared in place: a chart sends thousands of statements, each
            // with a few symbols.
            const QStringView two = QStringView(text).mid(i, 2);
            for (const char *pair : {"<>", "<=", ">=", "!=", "||"}) {
                if (two == QLatin1String(pair))
                    end = i + 2;
            }
        }
        QString piece = text.mid(i, end - i);
        // Jet reads a double-quoted text as a value, not as a name.
        if (kind == Kind::String && c == QLatin1Char('"')) {
            QString inner = piece.mid(1, piece.size() - 2);
            inner.replace(QStringLiteral("\"\""), QStringLiteral("\""));
            inner.replace(QStringLiteral("'"), QStringLiteral("''"));
            piece = QLatin1Char('\'') + inner + QLatin1Char('\'');
        }
        out.list.push_back({kind, std::move(piece)});
        i = end;
    }
    return out;
}

bool isWord(const Token &token, const char *word)
{
    return token.kind == Kind::Word && token.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool isSymbol(const Token &token, const char *symbol)
{
    return token.kind == Kind::Symbol && token.text == QLatin1String(symbol);
}

// A column name, written plainly or in brackets.
QString nameOf(const Token &token)
{
    if (token.kind == Kind::Bracketed)
        return token.text.mid(1, token.text.size() - 2);
    return token.kind == Kind::Word ? token.text : QString();
}

bool isDateColumn(const Token &token)
{
    return nameOf(token).compare(QLatin1String("Date"), Qt::CaseInsensitive) == 0;
}

QString unquoted(const QString &quoted)
{
    QString inner = quoted.mid(1, quoted.size() - 2);
    return inner.replace(QStringLiteral("''"), QStringLiteral("'"));
}

// Names that SQLite reads as keywords and so cannot stand bare after "Table.".
bool isSqliteKeyword(const QString &word)
{
    static const QSet<QString> keywords = [] {
        QSet<QString> set;
        for (const char *k : {"ABORT", "ADD", "ALL", "ALTER", "AND", "AS", "ASC", "BETWEEN", "BY",
                              "CASE", "CAST", "CHECK", "COLLATE", "COLUMN", "COMMIT", "CONSTRAINT",
                              "CREATE", "CROSS", "DEFAULT", "DELETE", "DESC", "DISTINCT", "DROP",
                              "ELSE", "END", "ESCAPE", "EXCEPT", "EXISTS", "FOREIGN", "FROM", "FULL",
                              "GLOB", "GROUP", "HAVING", "IN", "INDEX", "INNER", "INSERT", "INTERSECT",
                              "INTO", "IS", "ISNULL", "JOIN", "KEY", "LEFT", "LIKE", "LIMIT", "MATCH",
                              "NATURAL", "NOT", "NOTNULL", "NULL", "OF", "OFFSET", "ON", "OR", "ORDER",
                              "OUTER", "PRIMARY", "REFERENCES", "RIGHT", "ROLLBACK", "SELECT", "SET",
                              "TABLE", "THEN", "TO", "TRANSACTION", "UNION", "UNIQUE", "UPDATE",
                              "USING", "VALUES", "WHEN", "WHERE"})
            set.insert(QString::fromLatin1(k));
        return set;
    }();
    return keywords.contains(word.toUpper());
}

class Translator
{
public:
    explicit Translator(std::vector<Token> tokens) : tokens_(std::move(tokens))
    {
        for (size_t i = 0; i < tokens_.size(); ++i)
            if (tokens_[i].kind != Kind::Space)
                significant_.push_back(i);
    }

    Translation run()
    {
        if (!keepOneStatement() || !storeDateValues() || !convertDateLiterals()
            || !rewriteRightJoins())
            return {false, {}, error_};
        convertWords();
        QString sql;
        for (const Token &token : tokens_)
            sql += token.text;
        return {true, sql, {}};
    }

private:
    Token &at(size_t significantIndex) { return tokens_[significant_[significantIndex]]; }

    QString textFrom(size_t significantIndex) const
    {
        QString text;
        for (size_t i = significant_[significantIndex]; i < tokens_.size(); ++i)
            text += tokens_[i].text;
        return text;
    }

    bool fail(const QString &message)
    {
        error_ = message;
        return false;
    }

    bool keepOneStatement()
    {
        for (size_t s = 0; s < significant_.size(); ++s) {
            if (!isSymbol(at(s), ";"))
                continue;
            if (s + 1 < significant_.size())
                return fail(QStringLiteral("一次只能執行一個 SQL 指令，分號之後還有：%1").arg(textFrom(s + 1)));
            tokens_.resize(significant_[s]);
            significant_.resize(s);
        }
        return true;
    }

    // A day given as a quoted text for the Date column of an INSERT or an
    // UPDATE is stored in the canonical form, so comparisons, Max, Min and
    // ORDER BY follow the calendar.
    bool storeDateValues()
    {
        if (significant_.empty())
            return true;
        if (isWord(at(0), "INSERT"))
            return storeInsertedDate();
        if (isWord(at(0), "UPDATE")) {
            unqualifyAssignedColumns();
            return storeUpdatedDate();
        }
        return true;
    }

    // SQLite wants bare column names left of "=" in SET ("SET Account.Name =
    // ..." is a syntax error there); the table is the one being updated.
    void unqualifyAssignedColumns()
    {
        bool inSet = false;
        for (size_t s = 0; s + 3 < significant_.size(); ++s) {
            if (isWord(at(s), "SET")) {
                inSet = true;
            } else if (isWord(at(s), "WHERE")) {
                return;
            }
            const bool startsTarget = isWord(at(s), "SET") || isSymbol(at(s), ",");
            if (!inSet || !startsTarget || !isSymbol(at(s + 2), ".") || s + 4 >= significant_.size()
                || !isSymbol(at(s + 4), "="))
                continue;
            at(s + 1).text.clear();
            at(s + 2).text.clear();
            Token &column = at(s + 3);
            if (column.kind == Kind::Word && isSqliteKeyword(column.text))
                column.text = QLatin1Char('"') + column.text + QLatin1Char('"');
        }
    }

    bool storeDay(Token &token)
    {
        const QString day = CanonicalDay(unquoted(token.text), true);
        if (day.isEmpty())
            return fail(QStringLiteral("不正確的日期：%1").arg(token.text));
        token.text = QLatin1Char('\'') + day + QLatin1Char('\'');
        return true;
    }

    // The significant positions of each comma-separated item of the
    // parenthesised list that opens at `open`; the position after it too.
    std::vector<std::vector<size_t>> listItems(size_t open, size_t *after)
    {
        std::vector<std::vector<size_t>> items(1);
        int depth = 0;
        for (size_t s = open; s < significant_.size(); ++s) {
            const Token &token = at(s);
            if (isSymbol(token, "(") && depth++ == 0)
                continue;
            if (isSymbol(token, ")") && --depth == 0) {
                *after = s + 1;
                return items;
            }
            if (depth == 1 && isSymbol(token, ","))
                items.emplace_back();
            else
                items.back().push_back(s);
        }
        *after = significant_.size();
        return {};
    }

    bool storeInsertedDate()
    {
        size_t open = 0;
        while (open < significant_.size() && !isSymbol(at(open), "("))
            ++open;
        size_t afterColumns = 0;
        const auto columns = listItems(open, &afterColumns);
        if (afterColumns >= significant_.size() || !isWord(at(afterColumns), "VALUES"))
            return true;
        size_t afterValues = 0;
        const auto values = listItems(afterColumns + 1, &afterValues);
        for (size_t c = 0; c < columns.size() && c < values.size(); ++c) {
            if (columns[c].size() == 1 && isDateColumn(at(columns[c][0])) && values[c].size() == 1
                && at(values[c][0]).kind == Kind::String && !storeDay(at(values[c][0])))
                return false;
        }
        return true;
    }

    bool storeUpdatedDate()
    {
        for (size_t s = 0; s + 2 < significant_.size(); ++s) {
            if (isDateColumn(at(s)) && isSymbol(at(s + 1), "=") && at(s + 2).kind == Kind::String
                && !storeDay(at(s + 2)))
                return false;
        }
        return true;
    }

    bool convertDateLiterals()
    {
        for (Token &token : tokens_) {
            if (token.kind != Kind::DateLiteral)
                continue;
            const QString day = CanonicalDay(token.text.mid(1, token.text.size() - 2), false);
            if (day.isEmpty())
                return fail(QStringLiteral("不正確的日期：%1").arg(token.text));
            token = {Kind::String, QLatin1Char('\'') + day + QLatin1Char('\'')};
        }
        return true;
    }

    // This SQLite has no RIGHT JOIN: "FROM A RIGHT [OUTER] JOIN B" becomes
    // "FROM B LEFT OUTER JOIN A", which keeps every row of B.
    bool rewriteRightJoins()
    {
        for (size_t s = 0; s < significant_.size(); ++s) {
            if (!isWord(at(s), "RIGHT"))
                continue;
            const size_t join = s + 1 < significant_.size() && isWord(at(s + 1), "OUTER") ? s + 2 : s + 1;
            const bool simple = s >= 2 && isWord(at(s - 2), "FROM") && !nameOf(at(s - 1)).isEmpty()
                && join + 1 < significant_.size() && isWord(at(join), "JOIN")
                && !nameOf(at(join + 1)).isEmpty();
            if (!simple)
                return fail(QStringLiteral("不支援這種 RIGHT JOIN 寫法：%1").arg(at(s).text));
            std::swap(at(s - 1).text, at(join + 1).text);
            at(s).text = QStringLiteral("LEFT");
            if (join == s + 1)
                at(s).text += QStringLiteral(" OUTER");
        }
        return true;
    }

    void convertWords()
    {
        for (size_t s = 0; s < significant_.size(); ++s) {
            Token &token = at(s);
            if (token.kind != Kind::Word)
                continue;
            const bool qualified = s > 0 && isSymbol(at(s - 1), ".");
            if (qualified) {
                if (isSqliteKeyword(token.text))
                    token.text = QLatin1Char('"') + token.text + QLatin1Char('"');
            } else if (isWord(token, "True")) {
                token.text = QStringLiteral("1");
            } else if (isWord(token, "False")) {
                token.text = QStringLiteral("0");
            }
        }
    }

    std::vector<Token> tokens_;
    std::vector<size_t> significant_;
    QString error_;
};

// A number compared with a column: the only place where a literal and a
// bound value of the same type mean the same (after ORDER BY or GROUP BY a
// number names a column).
bool isComparison(const Token &token)
{
    if (token.kind != Kind::Symbol)
        return false;
    for (const char *symbol : {"=", "<>", "<", ">", "<=", ">=", "!="}) {
        if (token.text == QLatin1String(symbol))
            return true;
    }
    return false;
}

QVariant numberValue(const QString &text)
{
    bool ok = false;
    if (!text.contains(QLatin1Char('.'))) {
        const qlonglong whole = text.toLongLong(&ok);
        return ok ? QVariant(whole) : QVariant();
    }
    const double real = text.toDouble(&ok);
    return ok ? QVariant(real) : QVariant();
}

int monthEndByRule(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && year % 4 == 0 ? 29 : days[month - 1];
}

} // namespace

QString CanonicalDay(const QString &yearMonthDay, bool calendarOnly)
{
    // Read by hand rather than by pattern: a line chart sends a day literal
    // for every day of thirty years.
    int parts[3] = {0, 0, 0};
    const int widest[3] = {4, 2, 2};
    int part = 0;
    int digits = 0;
    for (const QChar c : yearMonthDay) {
        if (c == QLatin1Char('/') && part < 2 && digits > 0) {
            ++part;
            digits = 0;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9') && digits < widest[part]) {
            parts[part] = parts[part] * 10 + (c.unicode() - '0');
            ++digits;
        } else {
            return {};
        }
    }
    const int year = parts[0];
    const int month = parts[1];
    const int day = parts[2];
    if (part != 2 || digits == 0 || year < 1 || month < 1 || month > 12 || day < 1)
        return {};
    const int last = calendarOnly ? QDate(year, month, 1).daysInMonth() : monthEndByRule(year, month);
    if (day > last)
        return {};
    const char text[] = {char('0' + year / 1000), char('0' + year / 100 % 10), char('0' + year / 10 % 10),
                         char('0' + year % 10), '-', char('0' + month / 10), char('0' + month % 10), '-',
                         char('0' + day / 10), char('0' + day % 10)};
    return QString::fromLatin1(text, sizeof text);
}

JetShape ShapeOfSelect(const QString &jet)
{
    Tokens tokens = tokenize(jet);
    JetShape shape;
    if (!tokens.error.isEmpty())
        return shape;
    shape.text.reserve(jet.size());
    const Token *previous = nullptr;
    for (Token &token : tokens.list) {
        if (isSymbol(token, "?"))
            return {};
        QVariant value;
        if (token.kind == Kind::String) {
            value = unquoted(token.text);
        } else if (token.kind == Kind::DateLiteral) {
            const QString day = CanonicalDay(token.text.mid(1, token.text.size() - 2), false);
            if (day.isEmpty())
                return {};
            value = day;
        } else if (token.kind == Kind::Number && previous && isComparison(*previous)) {
            value = numberValue(token.text);
        }
        if (token.kind != Kind::Space)
            previous = &token;
        if (value.isValid()) {
            shape.values << value;
            token = {Kind::Symbol, QStringLiteral("?")};
        }
        shape.text += token.text;
    }
    if (tokens.list.empty() || !isWord(tokens.list.front(), "SELECT"))
        return {};
    shape.ok = true;
    return shape;
}

Translation TranslateJet(const QString &jet)
{
    Tokens tokens = tokenize(jet);
    if (!tokens.error.isEmpty())
        return {false, {}, tokens.error};
    return Translator(std::move(tokens.list)).run();
}

namespace {

QString nameLookup(const QString &table, const QString &column)
{
    return QStringLiteral("(select Account.Name from Account where %1.%2 = Account.ID)").arg(table, column);
}

QString joined(std::vector<Token>::const_iterator from, std::vector<Token>::const_iterator to)
{
    QString text;
    for (; from != to; ++from)
        text += from->text;
    return text;
}

// A whole condition "Expense.Type <> v" (v a number or a parameter), found
// between WHERE, AND, OR or brackets and the next AND, OR, GROUP, ORDER,
// bracket or the end: the text around it and v, with every parameter
// numbered in order ("?1", "?2"...) so that a rewrite may repeat a piece and
// each parameter still takes its own value. SQLite reads "<>" from no index
// and so walks every expense, cash and card alike; "< v" and "> v" are
// ranges of the card index. Any value lies below, at or above v and a null
// compares as nothing, so the two ranges pass the same rows.
struct CardNotEqual {
    QString before;
    QString value;
    QString after;
    bool onlyAnded = false;   // the WHERE's first condition, the rest joined to it by AND alone
};

std::optional<CardNotEqual> cardNotEqual(const QString &sql)
{
    // The tokenizer turns double quotes into single ones.
    if (sql.contains(QLatin1Char('"')))
        return std::nullopt;
    Tokens tokens = tokenize(sql);
    if (!tokens.error.isEmpty())
        return std::nullopt;
    int parameters = 0;
    std::vector<std::vector<Token>::const_iterator> words;
    for (auto t = tokens.list.begin(); t != tokens.list.end(); ++t) {
        // Parameters numbered already (by a rewrite before) stay as they are.
        if (isSymbol(*t, "?") && t + 1 != tokens.list.end() && (t + 1)->kind == Kind::Number)
            return std::nullopt;
        if (isSymbol(*t, "?"))
            t->text = QStringLiteral("?%1").arg(++parameters);
        if (t->kind != Kind::Space)
            words.push_back(t);
    }
    const auto isValue = [](const Token &t) {
        return t.kind == Kind::Number || (t.kind == Kind::Symbol && t.text.startsWith(QLatin1Char('?')));
    };
    const auto endsCondition = [](const Token &t) {
        return isWord(t, "AND") || isWord(t, "OR") || isWord(t, "GROUP") || isWord(t, "ORDER") || isSymbol(t, ")");
    };
    for (size_t w = 1; w + 4 < words.size(); ++w) {
        const Token &opener = *words[w - 1];
        if (!isWord(*words[w], "Expense") || !isSymbol(*words[w + 1], ".") || !isWord(*words[w + 2], "Type")
            || !isSymbol(*words[w + 3], "<>") || !isValue(*words[w + 4])
            || !(isWord(opener, "WHERE") || isWord(opener, "AND") || isWord(opener, "OR") || isSymbol(opener, "("))
            || !(w + 5 == words.size() || endsCondition(*words[w + 5])))
            continue;
        bool onlyAnded = isWord(opener, "WHERE");
        int depth = 0;
        for (size_t rest = w + 5; rest < words.size() && onlyAnded; ++rest) {
            const Token &t = *words[rest];
            if (depth == 0 && (isWord(t, "GROUP") || isWord(t, "ORDER") || isSymbol(t, ")")))
                break;
            depth += isSymbol(t, "(") ? 1 : isSymbol(t, ")") ? -1 : 0;
            onlyAnded = depth > 0 || !isWord(t, "OR");
        }
        return CardNotEqual{joined(tokens.list.cbegin(), words[w]), words[w + 4]->text,
                            joined(words[w + 4] + 1, tokens.list.cend()), onlyAnded};
    }
    return std::nullopt;
}

// "Expense.Type <> v" read as the two ranges "< v" and "> v" of the card
// index.
std::optional<QString> notEqualAsTwoRanges(const QString &sql)
{
    const auto found = cardNotEqual(sql);
    if (!found)
        return std::nullopt;
    return found->before + QStringLiteral("(Expense.Type < %1 OR Expense.Type > %1)").arg(found->value) + found->after;
}

// "SELECT Account.Name, SUM(T.Amount) AS Total FROM T <join> Account ON
// T.C = Account.ID <condition>GROUP BY Account.Name " as one sum per account
// joined to its name; the rows without an account still fall under a null
// name, and accounts of the same name still share one row. The sums by
// card for "Expense.Type <> v AND ..." are those of each range: SQLite
// groups the two ranges of the card index in its order, but walks the
// whole index for the two joined by OR.
std::optional<QString> totalsByNameFirstByKey(const QString &sql)
{
    static const QString tail = QStringLiteral("GROUP BY Account.Name ");
    if (!sql.endsWith(tail))
        return std::nullopt;
    for (const char *table : {"Expense", "Revenue"}) {
        for (const char *column : {"AccountID", "Type"}) {
            for (const char *join : {"LEFT OUTER JOIN", "INNER JOIN"}) {
                const QString t = QLatin1String(table);
                const QString c = QLatin1String(column);
                const QString j = QLatin1String(join);
                const QString head = QStringLiteral("SELECT Account.Name, SUM(%1.Amount) AS Total FROM %1 %3 Account ON "
                                                    "%1.%2 = Account.ID ")
                                         .arg(t, c, j);
                if (!sql.startsWith(head))
                    continue;
                const QString condition = sql.mid(head.size(), sql.size() - head.size() - tail.size());
                if (condition.contains(QLatin1String("Account"), Qt::CaseInsensitive)
                    || condition.contains(QLatin1String("GROUP"), Qt::CaseInsensitive))
                    return std::nullopt;
                QString sums = QStringLiteral("SELECT %1.%2 AS %2, SUM(%1.Amount) AS Amount FROM %1 ").arg(t, c)
                    + condition + QStringLiteral("GROUP BY %1.%2").arg(t, c);
                const auto card = c == QLatin1String("Type") ? cardNotEqual(sums) : std::nullopt;
                if (card && card->onlyAnded)
                    sums = card->before + QStringLiteral("Expense.Type < ") + card->value + card->after
                        + QStringLiteral(" UNION ALL ") + card->before + QStringLiteral("Expense.Type > ")
                        + card->value + card->after;
                return QStringLiteral("SELECT Account.Name, SUM(%1.Amount) AS Total FROM (").arg(t) + sums
                    + QStringLiteral(") AS %1 %3 Account ON %1.%2 = Account.ID GROUP BY Account.Name ").arg(t, c, j);
            }
        }
    }
    return std::nullopt;
}

// "SELECT Max(T.Date) as MaxDate, Min(T.Date) as MinDate FROM T" with each
// end read on its own: SQLite reads a lone min() or max() from one end of
// the date index but walks every row for the two together.
std::optional<QString> dateRangeFromIndexEnds(const QString &sql)
{
    for (const char *table : {"Expense", "Revenue"}) {
        const QString t = QLatin1String(table);
        if (sql == QStringLiteral("SELECT Max(%1.Date) as MaxDate, Min(%1.Date) as MinDate FROM %1").arg(t))
            return QStringLiteral("SELECT (SELECT Max(%1.Date) FROM %1) as MaxDate, "
                                  "(SELECT Min(%1.Date) FROM %1) as MinDate")
                .arg(t);
    }
    return std::nullopt;
}

} // namespace

QString FasterForm(const QString &sqlite)
{
    // The list heads: each name sub-select becomes a join on the account's key.
    static const std::pair<QString, QString> listHeads[] = {
        {QStringLiteral("SELECT Expense.*, ") + nameLookup(QStringLiteral("Expense"), QStringLiteral("AccountID"))
             + QStringLiteral(" as AccountName, ") + nameLookup(QStringLiteral("Expense"), QStringLiteral("Type"))
             + QStringLiteral(" as TypeName FROM Expense "),
         QStringLiteral("SELECT Expense.*, Named.Name as AccountName, Typed.Name as TypeName FROM Expense "
                        "LEFT JOIN Account AS Named ON Expense.AccountID = Named.ID "
                        "LEFT JOIN Account AS Typed ON Expense.Type = Typed.ID ")},
        {QStringLiteral("SELECT Revenue.*, ") + nameLookup(QStringLiteral("Revenue"), QStringLiteral("AccountID"))
             + QStringLiteral(" as AccountName FROM Revenue "),
         QStringLiteral("SELECT Revenue.*, Named.Name as AccountName FROM Revenue "
                        "LEFT JOIN Account AS Named ON Revenue.AccountID = Named.ID ")},
    };
    for (const auto &[plain, faster] : listHeads) {
        if (sqlite.startsWith(plain) && !sqlite.contains(QLatin1String("Named"))
            && !sqlite.contains(QLatin1String("Typed")))
            return faster + sqlite.mid(plain.size());
    }
    if (const auto range = dateRangeFromIndexEnds(sqlite))
        return *range;
    const QString grouped = totalsByNameFirstByKey(sqlite).value_or(sqlite);
    return notEqualAsTwoRanges(grouped).value_or(grouped);
}
