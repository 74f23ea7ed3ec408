#pragma once
// A book is re-keyed by writing a copy of it under the new key beside it and
// renaming the copy over it: the rename is the one moment the key changes,
// so an interruption at any point leaves either the old book or the new one
// whole at the book's name, never neither. The copy gets a fresh salt.

#include "core/SecretText.h"

#include <QString>
#include <memory>

class Connection;
struct StoreError;

class RekeyedCopy
{
public:
    // Writes the book open on BOOK into a new hidden file beside TARGET,
    // locked with KEY, at the book's own schema version. An empty KEY (one
    // that could not be derived) is refused.
    static std::unique_ptr<RekeyedCopy> Write(Connection &book, const QString &target, SecretText key,
                                              StoreError *error);
    // Write, close BOOK and TakePlace: the whole of a re-key that changes
    // nothing else.
    static bool Replace(std::unique_ptr<Connection> book, const QString &target, SecretText key,
                        StoreError *error);
    // Removes the copy unless it has taken the target's place.
    ~RekeyedCopy();
    RekeyedCopy(const RekeyedCopy &) = delete;
    RekeyedCopy &operator=(const RekeyedCopy &) = delete;

    // Opens the copy, to change it before it takes the target's place.
    std::unique_ptr<Connection> Open(StoreError *error) const;

    // Makes the copy durable and renames it over the target. Any connection
    // to the copy must be closed first.
    bool TakePlace(StoreError *error);

    // The key the copy is locked with, handed on once it has taken its
    // place (the copy cannot be opened after that).
    SecretText TakeKey();

private:
    RekeyedCopy(QString path, QString target, SecretText key)
        : path_(std::move(path)), target_(std::move(target)), key_(std::move(key)) {}

    QString path_;
    QString target_;
    SecretText key_;
    bool placed_ = false;
};
