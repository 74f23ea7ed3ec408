#pragma once

// Returns false, after telling the user, when another copy of the program is
// running for this user. The lock is held until the process ends; a copy
// that crashed leaves no lock that blocks the next start.
bool CheckPrevInstance();
