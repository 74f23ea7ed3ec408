#pragma once
// Keeps the open book's read lock across the statements run while it lives.
// Each statement on its own takes the lock, checks whether the file changed
// since the last one and lets the lock go again: a chart that asks two
// statements per day of thirty years spends much of its time on that.
//
// Nothing may change the book, and no event may run (a click could start a
// change), while a scope is open. Inside a transaction already open it does
// nothing.
class ReadScope
{
public:
    ReadScope();
    ~ReadScope();
    ReadScope(const ReadScope &) = delete;
    ReadScope &operator=(const ReadScope &) = delete;

private:
    bool open_ = false;
};
