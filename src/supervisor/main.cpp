// kelto-supervisor LIFELINE PROGRAM [ARGUMENT…]
//
// Runs PROGRAM for Kelto and ends everything it started with its run (see
// RunSupervisor). LIFELINE is the number of the descriptor of Kelto's
// socket. Not meant to be started by hand.

#include "supervisor/RunSupervisor.h"

#include <climits>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 3)
        return 127;
    char* end = nullptr;
    const long lifeline = std::strtol(argv[1], &end, 10);
    if (*argv[1] == '\0' || *end != '\0' || lifeline < 3 || lifeline > INT_MAX || argv[2][0] != '/')
        return 127;
    return kelto::RunSupervisor(int(lifeline)).run(argv + 2);
}
