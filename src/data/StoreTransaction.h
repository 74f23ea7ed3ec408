#pragma once
// Several changes to the open book that must land together or not at all.
// Rolls back on destruction unless committed.

class StoreTransaction
{
public:
    StoreTransaction();
    ~StoreTransaction();
    StoreTransaction(const StoreTransaction &) = delete;
    StoreTransaction &operator=(const StoreTransaction &) = delete;

    // False when the book could not start one; that has been reported.
    bool Begun() const { return begun_; }
    // False when the book refused; that has been reported and nothing is kept.
    bool Commit();

private:
    bool begun_ = false;
    bool open_ = false;
};
