#include "ui/dialogs/EndProgram.h"

#include <cstdlib>

void EndProgram()
{
    // _Exit rather than exit: no static destructor may run while a modal
    // dialog is still on the stack.
    std::_Exit(EXIT_FAILURE);
}
