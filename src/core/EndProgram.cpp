#include "core/EndProgram.h"

#include <cstdlib>

namespace {

std::function<void()> &installedHandler()
{
    static std::function<void()> handler;
    return handler;
}

} // namespace

void EndProgram()
{
    if (installedHandler()) {
        installedHandler()();
        return;
    }
    // _Exit rather than exit: no static destructor may run while a modal
    // dialog is still on the stack.
    std::_Exit(EXIT_FAILURE);
}

void SetEndProgramHandler(std::function<void()> handler)
{
    installedHandler() = std::move(handler);
}
