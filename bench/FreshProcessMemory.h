#pragma once
// The peak resident memory of a fresh process of the running benchmark program, started as
// `<program> --level-run N`. The spawned process starts in this one's memory, so its peak is
// never below this process's size at the spawn: measure before this process has loaded anything.
#include <string>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

// Megabytes; 0 when the run could not be started or failed.
inline double PeakResidentMegabytes(int scene) {
    const std::string index = std::to_string(scene);
    char self[] = "/proc/self/exe", flag[] = "--level-run";
    char* argv[] = {self, flag, const_cast<char*>(index.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, self, nullptr, nullptr, argv, environ) != 0) return 0;
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return 0;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace bench
