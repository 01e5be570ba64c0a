#pragma once

#include <QStringList>

#include <linux/capability.h>

// While it lives, the calling thread meets files as their permission bits say, also when the
// tests run as root (as CI does): root's overrides of them are off, so that an unreadable or
// read-only file is one for the code under test too.
class FilePermissionsApply {
public:
    FilePermissionsApply();
    ~FilePermissionsApply();
    FilePermissionsApply(const FilePermissionsApply&) = delete;
    FilePermissionsApply& operator=(const FilePermissionsApply&) = delete;

    // Whether the overrides are off now (or this user never had them).
    bool isActive() const { return m_active; }

    // What to put in front of a command line so that the program meets the same permissions:
    // a program that root starts has every override again.
    static QStringList commandPrefix();

private:
    __user_cap_data_struct m_saved[2] {};
    bool m_changed = false;
    bool m_active = false;
};
