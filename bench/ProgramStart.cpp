/*
 * Builds the argument and environment arrays of a child process and spawns it with its output
 * discarded, leaving the caller to wait for the id it gets back.
 */
#include "ProgramStart.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <spawn.h>

extern char** environ;

pid_t startProgram(const std::vector<std::string>& prefix, const std::vector<std::string>& command,
    const std::vector<std::string>& environment)
{
    std::vector<std::string> words = prefix;
    // command must hold at least the program's name. With a prefix, the prefix's first word is
    // what gets run, and this path becomes one of its arguments.
    words.push_back(QCoreApplication::applicationDirPath().toStdString() + "/" + command.front());
    words.insert(words.end(), command.begin() + 1, command.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    // The environment's own entries that environment does not set, then environment's.
    std::vector<std::string> variables = environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable(*entry);
        // The name keeps its '=', so an added "HOME=/tmp" replaces "HOME=/root" but leaves
        // "HOMEPAGE=x" alone.
        const std::string name = variable.substr(0, variable.find('=') + 1);
        bool replaced = false;
        for (const std::string& own : environment)
            replaced = replaced || own.compare(0, name.size(), name) == 0;
        if (!replaced)
            variables.push_back(variable);
    }
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned
        = posix_spawnp(&pid, argv.front(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : -1;
}
