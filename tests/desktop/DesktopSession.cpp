#include "DesktopSession.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

extern char** environ;

namespace {

using namespace std::chrono_literals;

// Far beyond what a start takes on the busiest machine: reaching it means the program is stuck.
constexpr auto StartLimit = 120s;
// Far beyond what ending takes on the busiest machine.
constexpr auto StopLimit = 30s;
// The descriptor Xvfb writes its display number to.
constexpr int DisplayNumberDescriptor = 3;
// A window manager that fails to take the display is started again this often before the session gives up.
constexpr int WindowManagerStarts = 3;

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

// Asks a program of the session to end and waits for it, at most StopLimit; one that has not ended
// by then is killed, and the log says which.
void end(pid_t child, const char* name)
{
    if (child <= 0)
        return;
    ::kill(child, SIGTERM);
    const auto limit = std::chrono::steady_clock::now() + StopLimit;
    while (::waitpid(child, nullptr, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > limit) {
            std::fprintf(stderr, "%s did not end within %lld s of SIGTERM: killed\n", name,
                         static_cast<long long>(StopLimit.count()));
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            return;
        }
        ::usleep(20000);
    }
}

int millisecondsLeft(std::chrono::steady_clock::time_point limit)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(limit - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Starts Xvfb on a display no other server holds; answers its number as Xvfb reports it once it
// accepts clients. The server never resets: by default it would at every moment its last client
// leaves, closing the connection a client is just opening.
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
                        "-nolisten", "tcp", "-noreset"},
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
    const auto limit = std::chrono::steady_clock::now() + StartLimit;
    pollfd ready{number[0], POLLIN, 0};
    char digit = 0;
    while (::poll(&ready, 1, millisecondsLeft(limit)) > 0 && ::read(number[0], &digit, 1) == 1 && digit != '\n')
        display += digit;
    ::close(number[0]);
    if (display.empty() || digit != '\n')
        throw std::runtime_error("Xvfb reported no display");
    return display;
}

// The process named in an X server's lock file, or 0.
pid_t lockHolder(const std::string& lock)
{
    char pid[12] = {};
    const int file = ::open(lock.c_str(), O_RDONLY);
    if (file < 0)
        return 0;
    const bool read = ::read(file, pid, 11) == 11;
    ::close(file);
    return read ? static_cast<pid_t>(std::atoi(pid)) : 0;
}

// Takes the display's lock file as an X server started with the display's number does, for the
// server: one started with -displayfd takes none, and another server, or a script looking for a
// free display by the lock files, would otherwise take the number as free. A lock whose process
// has gone is left from a server that was killed, and is replaced as X servers replace it.
std::string lockDisplay(const std::string& number, pid_t server)
{
    const std::string lock = "/tmp/.X" + number + "-lock";
    int file = ::open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0444);
    if (file < 0 && errno == EEXIST) {
        const pid_t holder = lockHolder(lock);
        if (holder > 0 && ::kill(holder, 0) != 0 && errno == ESRCH && ::unlink(lock.c_str()) == 0)
            file = ::open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0444);
    }
    if (file < 0)
        throw std::runtime_error("display :" + number + " is locked by another server (" + lock + ")");
    char pid[12];
    std::snprintf(pid, sizeof pid, "%10d\n", static_cast<int>(server));
    const bool written = ::write(file, pid, 11) == 11;
    ::close(file);
    if (!written) {
        ::unlink(lock.c_str());
        throw std::runtime_error("cannot write " + lock);
    }
    return lock;
}

xcb_atom_t atomNamed(xcb_connection_t* connection, const std::string& name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.c_str()), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// Whether a window manager runs on the display: it names its check window on the root window.
bool windowManagerRuns(xcb_connection_t* connection)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t check = atomNamed(connection, "_NET_SUPPORTING_WM_CHECK");
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
    const bool runs = reply && xcb_get_property_value_length(reply) == 4;
    std::free(reply);
    return runs;
}

enum class Outcome { Runs, Ended, TooLong };

// Waits until the window manager has started: it runs its start-up command, which writes to
// `started`, once it handles windows. A window mapped before that, while it only names its check
// window on the root, may stay unmanaged and unmapped.
Outcome awaitWindowManager(int started, pid_t windowManager)
{
    const int ended = static_cast<int>(::syscall(SYS_pidfd_open, windowManager, 0));
    if (ended < 0)
        throw std::runtime_error("cannot watch openbox");
    pollfd watched[] = {{started, POLLIN, 0}, {ended, POLLIN, 0}};
    int ready = 0;
    const auto limit = std::chrono::steady_clock::now() + StartLimit;
    do
        ready = ::poll(watched, 2, millisecondsLeft(limit));
    while (ready < 0 && errno == EINTR);
    ::close(ended);
    if (ready <= 0)
        return Outcome::TooLong;
    return watched[0].revents != 0 ? Outcome::Runs : Outcome::Ended;
}

} // namespace

DesktopSession::DesktopSession()
{
    try {
        const std::string number = startServer(server_);
        display_ = ":" + number;
        lock_ = lockDisplay(number, server_);
        // Held for the session's life: the display is never without a client.
        connection_ = xcb_connect(display_.c_str(), nullptr);
        if (xcb_connection_has_error(connection_))
            throw std::runtime_error("cannot open " + display_ + ", which Xvfb reported");
        ::setenv("DISPLAY", display_.c_str(), 1);
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        // The display has no session bus, and says so: D-Bus would otherwise try to start one for it.
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
        startWindowManager();
    } catch (...) {
        stop();
        throw;
    }
}

DesktopSession::~DesktopSession()
{
    stop();
}

void DesktopSession::startWindowManager()
{
    char folder[] = "/tmp/desktop-session-XXXXXX";
    if (!::mkdtemp(folder))
        throw std::runtime_error("no folder for openbox's start");
    const std::string signal = std::string(folder) + "/started";
    for (int start = 1; start <= WindowManagerStarts; ++start) {
        ::unlink(signal.c_str());
        const int started = ::mkfifo(signal.c_str(), 0600) == 0 ? ::open(signal.c_str(), O_RDONLY | O_NONBLOCK) : -1;
        if (started < 0) {
            ::rmdir(folder);
            throw std::runtime_error("cannot make " + signal);
        }
        windowManager_ = spawn({"openbox", "--sm-disable", "--startup", "sh -c 'echo > " + signal + "'"}, nullptr);
        Outcome outcome = awaitWindowManager(started, windowManager_);
        ::close(started);
        if (outcome == Outcome::Runs && !windowManagerRuns(connection_))
            outcome = Outcome::Ended;
        if (outcome == Outcome::Runs)
            break;
        end(windowManager_, "openbox");
        windowManager_ = 0;
        if (outcome == Outcome::TooLong)
            break;
    }
    ::unlink(signal.c_str());
    ::rmdir(folder);
    if (windowManager_ == 0)
        throw std::runtime_error("openbox did not take " + display_ + " (" + std::to_string(WindowManagerStarts)
                                 + " starts, at most " + std::to_string(StartLimit.count()) + " seconds each)");
}

void DesktopSession::stop()
{
    end(windowManager_, "openbox");
    if (connection_)
        xcb_disconnect(connection_);
    end(server_, "Xvfb");
    if (!lock_.empty())
        ::unlink(lock_.c_str());
}
