#include "DesktopSession.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

extern char** environ;

namespace {

using namespace std::chrono_literals;

constexpr auto SessionStartLimit = 20s;
// The descriptor Xvfb writes its display number to.
constexpr int DisplayNumberDescriptor = 3;

pid_t spawn(std::vector<std::string> words, const posix_spawn_file_actions_t* actions)
{
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawnp(&child, argv.front(), actions, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + words.front());
    return child;
}

void end(pid_t child)
{
    if (child <= 0)
        return;
    ::kill(child, SIGTERM);
    ::waitpid(child, nullptr, 0);
}

// Starts Xvfb on a display no other server holds; answers its number as Xvfb reports it.
std::string startServer(pid_t& server)
{
    int number[2];
    if (::pipe(number) != 0)
        throw std::runtime_error("no pipe for Xvfb");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The reading end first: it may hold the number the writing end is to take.
    posix_spawn_file_actions_addclose(&actions, number[0]);
    posix_spawn_file_actions_adddup2(&actions, number[1], DisplayNumberDescriptor);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    try {
        server = spawn({"Xvfb", "-displayfd", std::to_string(DisplayNumberDescriptor), "-screen", "0", "1280x1024x24",
                        "-nolisten", "tcp"},
                       &actions);
    } catch (...) {
        posix_spawn_file_actions_destroy(&actions);
        ::close(number[0]);
        ::close(number[1]);
        throw;
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(number[1]);
    std::string display;
    pollfd ready{number[0], POLLIN, 0};
    char digit = 0;
    while (::poll(&ready, 1, static_cast<int>(std::chrono::milliseconds(SessionStartLimit).count())) > 0
           && ::read(number[0], &digit, 1) == 1 && digit != '\n')
        display += digit;
    ::close(number[0]);
    if (display.empty())
        throw std::runtime_error("Xvfb gave no display");
    return ":" + display;
}

// Whether a window manager has taken the display: it names its check window on the root.
bool windowManagerRuns(const std::string& display)
{
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    bool runs = false;
    if (!xcb_connection_has_error(connection)) {
        const char name[] = "_NET_SUPPORTING_WM_CHECK";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof name - 1, name), nullptr);
        if (atom && atom->atom != XCB_ATOM_NONE) {
            const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
            xcb_get_property_reply_t* check = xcb_get_property_reply(
                connection, xcb_get_property(connection, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr);
            runs = check && xcb_get_property_value_length(check) == 4;
            std::free(check);
        }
        std::free(atom);
    }
    xcb_disconnect(connection);
    return runs;
}

} // namespace

DesktopSession::DesktopSession()
{
    display_ = startServer(server_);
    ::setenv("DISPLAY", display_.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    // The display has no session bus, and says so: D-Bus would otherwise try to start one for it.
    ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    try {
        windowManager_ = spawn({"openbox", "--sm-disable"}, nullptr);
        const auto limit = std::chrono::steady_clock::now() + SessionStartLimit;
        while (!windowManagerRuns(display_)) {
            if (std::chrono::steady_clock::now() > limit)
                throw std::runtime_error("openbox did not take " + display_);
            std::this_thread::sleep_for(50ms);
        }
    } catch (...) {
        end(windowManager_);
        end(server_);
        throw;
    }
}

DesktopSession::~DesktopSession()
{
    end(windowManager_);
    end(server_);
}
