#include "supervisor/ProcessTree.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>

namespace kelto::ProcessTree {

namespace {

// A process's number from its folder name in /proc; 0 for other entries.
pid_t numberOf(const char* name) {
    char* end = nullptr;
    const long number = std::strtol(name, &end, 10);
    return (*name != '\0' && *end == '\0' && number > 0) ? pid_t(number) : 0;
}

}  // namespace

pid_t parentOf(pid_t pid) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/stat", int(pid));
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // "pid (name) state ppid …": the name may hold blanks and brackets, so
    // the fields after it start behind its last closing bracket.
    char line[1024];
    const ssize_t count = ::read(fd, line, sizeof line - 1);
    ::close(fd);
    if (count <= 0)
        return -1;
    line[count] = '\0';
    const char* close = std::strrchr(line, ')');
    char state = 0;
    int parent = -1;
    if (!close || std::sscanf(close + 1, " %c %d", &state, &parent) != 2)
        return -1;
    return pid_t(parent);
}

std::vector<pid_t> descendantsOf(pid_t root) {
    std::unordered_multimap<pid_t, pid_t> childrenOf;
    if (DIR* proc = ::opendir("/proc")) {
        while (const dirent* entry = ::readdir(proc)) {
            const pid_t pid = numberOf(entry->d_name);
            const pid_t parent = pid > 0 ? parentOf(pid) : -1;
            if (parent > 0)
                childrenOf.emplace(parent, pid);
        }
        ::closedir(proc);
    }
    // The files are read one after the other while processes come and go:
    // a number seen twice is followed once, so the walk always ends.
    std::vector<pid_t> found;
    std::unordered_set<pid_t> seen{root};
    std::vector<pid_t> parents{root};
    while (!parents.empty()) {
        const pid_t parent = parents.back();
        parents.pop_back();
        const auto [first, last] = childrenOf.equal_range(parent);
        for (auto child = first; child != last; ++child) {
            if (!seen.insert(child->second).second)
                continue;
            found.push_back(child->second);
            parents.push_back(child->second);
        }
    }
    return found;
}

}  // namespace kelto::ProcessTree
