#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

// Starts command (a program of the build's bin/ folder, then its arguments, after the words
// of prefix, if any) with the environment's own variables and environment's, which win, and
// its output going nowhere: Qt's start-up notes would interleave with the benchmark's table.
// The process's id, or -1 when it could not be started.
pid_t startProgram(const std::vector<std::string>& prefix, const std::vector<std::string>& command,
    const std::vector<std::string>& environment);
