#pragma once

#include <gtest/gtest.h>

#include <string>
#include <sys/wait.h>

// The limit of a program a test waits on, far beyond what the busiest machine takes.
inline constexpr int BoundedCommandSeconds = 60;

// The shell command run for at most BoundedCommandSeconds (coreutils' timeout ends it then).
inline std::string Bounded(const std::string& command)
{
    return "timeout " + std::to_string(BoundedCommandSeconds) + " " + command;
}

// Whether a status from std::system or pclose of a Bounded command says it was ended for taking
// too long; then the test fails, naming what it waited for.
inline bool TimedOut(int status, const std::string& waitedFor)
{
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 124)
        return false;
    ADD_FAILURE() << waitedFor << " did not end within " << BoundedCommandSeconds << " s";
    return true;
}

// Runs a Bounded command as std::system does; a command that ran out of time fails the test.
inline int RunBounded(const std::string& command, const std::string& waitedFor)
{
    const int status = std::system(Bounded(command).c_str());
    TimedOut(status, waitedFor);
    return status;
}
