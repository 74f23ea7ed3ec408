#include "ui/main/EndProgram.h"

#include "data/modSQL.h"

#include <cstdlib>

namespace {

std::function<void()> &handler()
{
    static std::function<void()> installed;
    return installed;
}

} // namespace

void EndProgram()
{
    if (handler()) {
        handler()();
        return;
    }
    // No event loop may be running yet (Init runs before it starts), so the
    // process is left directly; the store is closed first so nothing is lost.
    CloseConnection();
    std::exit(EXIT_FAILURE);
}

void SetEndProgramHandler(std::function<void()> installed)
{
    handler() = std::move(installed);
}
