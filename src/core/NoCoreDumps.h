#pragma once
// A released program holds a book's key while it runs: no core dump may
// carry it away, and no other process of the same user may read its memory
// or its environment through /proc. A debug or sanitizer build stays
// dumpable, so that its tests can be debugged and its crashes examined.

// Marks the process so, in a released build; does nothing otherwise.
void KeepSecretsOutOfDumps();
