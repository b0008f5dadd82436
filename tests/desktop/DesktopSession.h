#pragma once

#include <string>
#include <sys/types.h>

struct xcb_connection_t;

// An X display of its own with a window manager on it, for tests of what a desktop's window manager
// does with the program's requests: Xvfb on a free display, locked as its own, and openbox, seen to
// have taken it. The program's windows go there (DISPLAY, and Qt's xcb platform) from the moment it
// stands. Ends both when it goes; a start that fails says why.
class DesktopSession {
public:
    DesktopSession();
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    const std::string& display() const { return display_; }

private:
    void startWindowManager();
    void stop();

    std::string display_;
    std::string lock_;
    pid_t server_ = 0;
    pid_t windowManager_ = 0;
    xcb_connection_t* connection_ = nullptr;
};
