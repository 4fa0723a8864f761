// peak-memory PROGRAM [ARGUMENT...]: runs the program, waits for it and prints the highest resident
// memory it reached, in KiB, on a line of its own; ends with the program's exit code.
//
// A test cannot read this figure for a program it starts itself: the kernel counts the starting
// process's memory into its child's high-water mark. This small process keeps a test's own memory
// out of the figure.
#include <cstdio>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    pid_t child = 0;
    if (posix_spawn(&child, argv[1], nullptr, nullptr, argv + 1, environ) != 0)
        return 2;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        return 2;
    std::printf("%ld\n", usage.ru_maxrss);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}
