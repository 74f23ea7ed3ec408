/*
 * Clears the dumpable flag only in release builds without AddressSanitizer.
 */
#include "core/NoCoreDumps.h"

#include <sys/prctl.h>

void KeepSecretsOutOfDumps()
{
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
#endif
}
