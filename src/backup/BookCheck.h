#pragma once

#include <QString>

class Connection;

// What PRAGMA quick_check finds wrong with the open book (or with the database
// attached to it as SCHEMA); empty when nothing.
QString BookDamage(Connection &book, const QString &schema = QStringLiteral("main"));
