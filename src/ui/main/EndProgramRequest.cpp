/*
 * Keeps an optional handler in a function-local static. RequestEndProgram calls that handler when
 * one is set and EndProgram otherwise, so tests can record the request without the program ending.
 */
#include "ui/main/EndProgramRequest.h"

#include "ui/dialogs/EndProgram.h"

namespace {

std::function<void()> &handler()
{
    static std::function<void()> installed;
    return installed;
}

} // namespace

void RequestEndProgram()
{
    if (handler()) {
        handler()();
        return;
    }
    EndProgram();
}

void SetEndProgramHandler(std::function<void()> installed)
{
    handler() = std::move(installed);
}
