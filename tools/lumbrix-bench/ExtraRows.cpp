#include "ExtraRows.h"

// The place to append rows of later measurements; none yet.
std::vector<BenchRow> ExtraRows(const BenchContext &)
{
    return {};
}
