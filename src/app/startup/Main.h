#pragma once

// The program's entry procedure: refuses a second copy, runs the login, and
// after a successful one loads the settings and shows the main window. It
// returns once the main window is up (or the program is to end) with the
// exit code; the caller runs the event loop while the main window is open.
int Main();
