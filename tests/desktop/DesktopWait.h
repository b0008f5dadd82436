#pragma once

#include <QCoreApplication>

#include <chrono>
#include <functional>
#include <thread>

// Lets the program and the desktop work until `condition` holds, for at most 15 seconds.
inline bool waitUntil(const std::function<bool()>& condition)
{
    using namespace std::chrono_literals;
    const auto limit = std::chrono::steady_clock::now() + 15s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit)
            return false;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(50ms);
    }
    return true;
}
