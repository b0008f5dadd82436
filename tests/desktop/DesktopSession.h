#pragma once

#include <string>
#include <sys/types.h>

// An X display of its own with a window manager on it, for tests of what a desktop's window manager
// does with the program's requests: Xvfb on a free display and openbox. The program's windows go
// there (DISPLAY, and Qt's xcb platform) from the moment it stands. Ends both when it goes.
class DesktopSession {
public:
    DesktopSession();
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    const std::string& display() const { return display_; }

private:
    std::string display_;
    pid_t server_ = 0;
    pid_t windowManager_ = 0;
};
