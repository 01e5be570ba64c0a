/*
 * Drops two capabilities from the calling thread's effective set and puts the saved sets back on
 * destruction. Capabilities belong to a thread, so create and destroy the object on the same one.
 */
#include "FilePermissionsApply.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Reading or searching any file and folder, and writing any file.
const __u32 Overrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

__user_cap_header_struct header()
{
    return { _LINUX_CAPABILITY_VERSION_3, 0 };
}

} // namespace

FilePermissionsApply::FilePermissionsApply()
{
    __user_cap_header_struct request = header();
    if (::syscall(SYS_capget, &request, m_saved) != 0)
        return;
    // Nothing to drop: this counts as active, but m_changed stays false and the destructor
    // restores nothing.
    if ((m_saved[0].effective & Overrides) == 0) {
        m_active = true;
        return;
    }
    // The permitted bits stay, and they are what lets the destructor raise the effective ones
    // again.
    __user_cap_data_struct reduced[2] = { m_saved[0], m_saved[1] };
    reduced[0].effective &= ~Overrides;
    request = header();
    m_changed = ::syscall(SYS_capset, &request, reduced) == 0;
    m_active = m_changed;
}

FilePermissionsApply::~FilePermissionsApply()
{
    if (!m_changed)
        return;
    __user_cap_header_struct request = header();
    ::syscall(SYS_capset, &request, m_saved);
}

QStringList FilePermissionsApply::commandPrefix()
{
    // When root executes a program, its capabilities are refilled from the bounding set, so the
    // child needs them removed there.
    if (::geteuid() != 0)
        return {};
    return { QStringLiteral("setpriv"),
        QStringLiteral("--bounding-set=-dac_override,-dac_read_search") };
}
