#pragma once

#include <sys/wait.h>
#include <unistd.h>

// A process number that no process has: a child's, once it has ended and been reaped.
inline long DeadProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}
