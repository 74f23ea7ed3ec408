#pragma once
// The books of the program folder as the login windows see them: the list
// offered at login and the making of a new book from the template.

#include <QString>
#include <QStringList>

// Base names of the program folder's "*.mdb" files, sorted by name, each with
// every ".mdb" removed. Hidden files are left out, since they cannot be opened.
QStringList ListBookNames();

// Names that would put the book outside the program folder or make it a
// hidden file are refused; anything else is used as typed.
bool IsAcceptableBookName(const QString &name);

// The file of the book NAME in the program folder.
QString BookFileOf(const QString &name);

// Makes a new book at TARGET from the template: re-encrypted under a fresh
// salt with the initial password, written to a temporary file that is renamed
// into place, so that a failed copy leaves neither a half book nor a damaged
// old one. On failure ERROR says why.
bool CopyTemplateTo(const QString &target, QString *error);
