-- The empty book every new book is copied from. The template maker runs this
-- on a new keyed file and puts the hash of the initial password where
-- @INITIAL_PASSWORD_HASH@ stands.

-- Texts compare without regard to letter case, as the statements expect.
-- IDs are never reused, so an expense that still names a deleted card can
-- never come to name a newer account.
CREATE TABLE Account (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Name TEXT COLLATE NOCASE NOT NULL DEFAULT '',
    CatalogID TEXT COLLATE NOCASE NOT NULL,
    Description TEXT NOT NULL DEFAULT '',
    Budget CURRENCY NOT NULL DEFAULT 0
);
CREATE INDEX AccountCatalog ON Account (CatalogID);

-- Date holds "yyyy-mm-dd"; Type is 0 for cash or the ID of the card charged.
CREATE TABLE Expense (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    AccountID INTEGER,
    Date DATE,
    Amount CURRENCY,
    Description TEXT,
    Type INTEGER NOT NULL DEFAULT 0,
    Paid BOOLEAN NOT NULL DEFAULT 1
);
CREATE INDEX ExpenseAccountDate ON Expense (AccountID, Date);
CREATE INDEX ExpenseCardDate ON Expense (Type, Date);
CREATE INDEX ExpenseDate ON Expense (Date);

CREATE TABLE Revenue (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    AccountID INTEGER,
    Date DATE,
    Amount CURRENCY,
    Description TEXT
);
CREATE INDEX RevenueAccountDate ON Revenue (AccountID, Date);
CREATE INDEX RevenueDate ON Revenue (Date);

-- The fixed top-level nodes of the navigation tree.
CREATE TABLE Cata (
    Id TEXT PRIMARY KEY,
    Name TEXT NOT NULL,
    Image TEXT NOT NULL,
    "Order" INTEGER NOT NULL
);
INSERT INTO Cata VALUES ('Today', '今日概況', 'Today', 1);
INSERT INTO Cata VALUES ('Revenue', '收入', 'Revenue', 2);
INSERT INTO Cata VALUES ('Expense', '支出', 'Expense', 3);
INSERT INTO Cata VALUES ('Creditcard', '信用卡', 'Creditcard', 4);
INSERT INTO Cata VALUES ('Analysis', '分析圖表', 'Analysis', 5);

-- Columns of the transaction lists, by list identity. The lists fill the
-- columns by position. Width is in twips; Alignment 0 left, 1 right, 2 centre.
CREATE TABLE ColumnHeader (
    ID TEXT NOT NULL,
    Name TEXT NOT NULL,
    Width INTEGER NOT NULL,
    Alignment INTEGER NOT NULL,
    ColumnOrder INTEGER NOT NULL
);
CREATE INDEX ColumnHeaderView ON ColumnHeader (ID, ColumnOrder);
INSERT INTO ColumnHeader VALUES ('Today', '日期', 1400, 0, 0);
INSERT INTO ColumnHeader VALUES ('Today', '金額', 1400, 1, 1);
INSERT INTO ColumnHeader VALUES ('Today', '說明', 3000, 0, 2);
INSERT INTO ColumnHeader VALUES ('Today', '帳戶', 1600, 0, 3);
INSERT INTO ColumnHeader VALUES ('AllRevenue', '日期', 1400, 0, 0);
INSERT INTO ColumnHeader VALUES ('AllRevenue', '金額', 1400, 1, 1);
INSERT INTO ColumnHeader VALUES ('AllRevenue', '說明', 3000, 0, 2);
INSERT INTO ColumnHeader VALUES ('AllRevenue', '收入帳戶', 1600, 0, 3);
INSERT INTO ColumnHeader VALUES ('Revenue', '日期', 1400, 0, 0);
INSERT INTO ColumnHeader VALUES ('Revenue', '金額', 1400, 1, 1);
INSERT INTO ColumnHeader VALUES ('Revenue', '說明', 3000, 0, 2);
INSERT INTO ColumnHeader VALUES ('AllExpense', '日期', 1400, 0, 0);
INSERT INTO ColumnHeader VALUES ('AllExpense', '金額', 1400, 1, 1);
INSERT INTO ColumnHeader VALUES ('AllExpense', '說明', 3000, 0, 2);
INSERT INTO ColumnHeader VALUES ('AllExpense', '支出帳戶', 1600, 0, 3);
INSERT INTO ColumnHeader VALUES ('AllExpense', '付款方式', 1600, 0, 4);
INSERT INTO ColumnHeader VALUES ('AllExpense', '繳款狀態', 1000, 2, 5);
INSERT INTO ColumnHeader VALUES ('Expense', '日期', 1400, 0, 0);
INSERT INTO ColumnHeader VALUES ('Expense', '金額', 1400, 1, 1);
INSERT INTO ColumnHeader VALUES ('Expense', '說明', 3000, 0, 2);
INSERT INTO ColumnHeader VALUES ('Expense', '付款方式', 1600, 0, 3);
INSERT INTO ColumnHeader VALUES ('Expense', '繳款狀態', 1000, 2, 4);
INSERT INTO ColumnHeader VALUES ('AllCreditcard', '日期', 1400, 0, 0);
INSERT INTO ColumnHeader VALUES ('AllCreditcard', '金額', 1400, 1, 1);
INSERT INTO ColumnHeader VALUES ('AllCreditcard', '說明', 3000, 0, 2);
INSERT INTO ColumnHeader VALUES ('AllCreditcard', '信用卡', 1600, 0, 3);
INSERT INTO ColumnHeader VALUES ('AllCreditcard', '支出帳戶', 1600, 0, 4);
INSERT INTO ColumnHeader VALUES ('AllCreditcard', '繳款狀態', 1000, 2, 5);
INSERT INTO ColumnHeader VALUES ('Creditcard', '日期', 1400, 0, 0);
INSERT INTO ColumnHeader VALUES ('Creditcard', '金額', 1400, 1, 1);
INSERT INTO ColumnHeader VALUES ('Creditcard', '說明', 3000, 0, 2);
INSERT INTO ColumnHeader VALUES ('Creditcard', '支出帳戶', 1600, 0, 3);
INSERT INTO ColumnHeader VALUES ('Creditcard', '繳款狀態', 1000, 2, 4);

-- One user per book; pwd holds a salted hash, never the password.
CREATE TABLE sys_User (
    user_name TEXT COLLATE NOCASE PRIMARY KEY,
    pwd TEXT
);
INSERT INTO sys_User VALUES ('administrator', '@INITIAL_PASSWORD_HASH@');
