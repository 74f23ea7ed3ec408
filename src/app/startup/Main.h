#pragma once

// The program's entry procedure: refuses a second copy, runs the login, and
// after a successful one loads the settings and opens the main window.
// Returns the exit code.
int Main();
