#include "CountedSection.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name)
#define RUNNING_ON_VALGRIND 0
#endif

namespace {
unsigned long long g_entered = 0;
} // namespace

CountedSection::CountedSection()
{
    ++g_entered;
    CALLGRIND_TOGGLE_COLLECT;
}

CountedSection::~CountedSection()
{
    CALLGRIND_TOGGLE_COLLECT;
    // The first section runs cold; it goes to a file of its own, and the later ones, warm as the
    // timed repetitions are, to the final one.
    if (g_entered == 1)
        CALLGRIND_DUMP_STATS_AT("first section");
}

unsigned long long CountedSection::entered()
{
    return g_entered;
}

bool CountedSection::counting()
{
    return RUNNING_ON_VALGRIND != 0;
}
