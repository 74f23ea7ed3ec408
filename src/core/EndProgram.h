#pragma once
// Ends the program at once after a failure it cannot recover from has been
// reported (the tree, a list or an account list could not be read): nothing
// is unloaded and nothing is saved. Tests install a handler that records the
// request instead, so every caller returns right after the call.

#include <functional>

void EndProgram();

// An empty handler restores the real end.
void SetEndProgramHandler(std::function<void()> handler);
