#pragma once
// Ends the program at once after a failure the main window cannot recover
// from (the tree or a list could not be read). Tests install a handler that
// records the request instead; callers return right after the call.

#include <functional>

void EndProgram();

// An empty handler restores the default, which closes the connection and
// leaves the process.
void SetEndProgramHandler(std::function<void()> handler);
