#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QProcess>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <thread>

// Far beyond what the busiest machine takes for any change these tests wait for: reaching it means
// the change never comes. A test's waits together stay inside its ctest time limit, so a wait that
// gives up still says what it waited for.
constexpr std::chrono::seconds DesktopWaitLimit{60};
// The same for one call of xdotool.
constexpr std::chrono::seconds XdotoolLimit{15};

// What xdotool answers on the session's display, trimmed. A call that has not ended within its
// limit (a --sync wait for an activation that never comes) is ended and fails the test, naming
// the call; its answer is then empty.
inline QString xdotool(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(static_cast<int>(std::chrono::milliseconds(XdotoolLimit).count()))) {
        tool.kill();
        tool.waitForFinished();
        ADD_FAILURE() << "xdotool " << arguments.join(u' ').toStdString() << " did not end within "
                      << XdotoolLimit.count() << " s";
        return {};
    }
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

// Asks a child of the test to end and waits for it, at most DesktopWaitLimit; one that has not ended
// by then is killed. Answers whether it ended when asked.
inline bool endProcess(pid_t child)
{
    using namespace std::chrono_literals;
    ::kill(child, SIGTERM);
    const QDeadlineTimer limit(DesktopWaitLimit);
    while (::waitpid(child, nullptr, WNOHANG) == 0) {
        if (limit.hasExpired()) {
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            return false;
        }
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

// Lets the program and the desktop work until `condition` holds, looking again whenever an event
// comes: the program's windows' changes, and those of the root window's properties (the active
// window, the managed windows), which the program is told of too. Other programs' changes that
// reach it by no event are seen at the next look a moment later.
inline bool waitUntil(const std::function<bool()>& condition)
{
    using namespace std::chrono_literals;
    const QDeadlineTimer limit(DesktopWaitLimit);
    QTimer nextLook;
    nextLook.start(200ms);
    while (!condition()) {
        if (limit.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}
