#pragma once

#include <sys/stat.h>

namespace kelto::test {

// Sets the process's file mode mask while it lives, and puts the former one back afterwards.
class UmaskGuard {
public:
    explicit UmaskGuard(mode_t mask) : m_previous(::umask(mask)) {}
    ~UmaskGuard() { ::umask(m_previous); }
    UmaskGuard(const UmaskGuard&) = delete;
    UmaskGuard& operator=(const UmaskGuard&) = delete;

private:
    mode_t m_previous;
};

}  // namespace kelto::test
