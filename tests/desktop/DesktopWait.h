#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <functional>

// Far beyond what the busiest machine takes for any change these tests wait for: reaching it means
// the change never comes.
constexpr std::chrono::seconds DesktopWaitLimit{60};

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
