#pragma once

// Ends the program at once, after a failure that leaves it unable to go on
// has been reported: nothing is unloaded and nothing is saved.
[[noreturn]] void EndProgram();
