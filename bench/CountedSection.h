#pragma once

// Marks the part of a benchmark's iteration that counts. Under callgrind with collection off at
// the start (bench/count-instructions), only the instructions inside a CountedSection are
// collected; outside valgrind a section costs a few instructions and nothing else.
class CountedSection {
public:
    CountedSection();
    ~CountedSection();
    CountedSection(const CountedSection&) = delete;
    CountedSection& operator=(const CountedSection&) = delete;

    // Sections entered so far, printed at exit under valgrind so that the collected total can
    // be divided by it.
    static unsigned long long entered();
    // True when running under valgrind.
    static bool counting();
};
