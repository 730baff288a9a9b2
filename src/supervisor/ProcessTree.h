#pragma once

#include <sys/types.h>
#include <vector>

namespace kelto::ProcessTree {

// Every process below `root` (children, their children and so on) as the
// process table shows it now, `root` itself left out. Threads are not
// listed: a signal to a listed process reaches all of its threads.
std::vector<pid_t> descendantsOf(pid_t root);

// The parent of `pid` as "/proc/<pid>/stat" gives it; -1 when the process
// is gone or the file cannot be read.
pid_t parentOf(pid_t pid);

}  // namespace kelto::ProcessTree
