#pragma once
// The main window ends the program through here after a failure it cannot
// recover from (the tree or a list could not be read). Tests install a
// handler that records the request instead; callers return right after.

#include <functional>

// EndProgram, or the installed handler when there is one.
void RequestEndProgram();

// An empty handler restores EndProgram.
void SetEndProgramHandler(std::function<void()> handler);
