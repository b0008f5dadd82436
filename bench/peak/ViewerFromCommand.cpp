// Times the report viewer from its command to its window shown and filled: a full book's System
// Audit against a small report, each in a fresh `datapeek` process on a real X display.
//
//   qb_viewer_from_command [--runs N] [--cpu K] [--viewer PATH] FOLDER
//
// Writes the two audits as the main program hands a report to the viewer ("QB.TXT" in FOLDER/full
// and FOLDER/small), then starts `datapeek QBLAUNCH` in each folder alternately, N times each (11 by
// default) after one unmeasured run of each. It needs the display in $DISPLAY with no window manager
// (Xvfb). Each run is timed from the spawn to the viewer's window mapped ("shown") and to the last
// paint of that window (X damage) before it has gone 700 ms without one ("filled"); then the viewer
// is ended and its window waited out. A run whose window never shows or never paints, whose viewer
// ends by itself (a report it could not show) or shows a second window (a message) ends the tool.
// Prints, for each audit, the median and lowest of both times and the median count of painted
// rectangles, then the ratio of the medians. --cpu pins the viewer, not this tool, to one processor:
// reading the X events must not wait for the viewer's turn. --viewer names another datapeek.
#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AuditFolder.h"
#include "FreshProcess.h"
#include "Median.h"
#include "core/TransactionTable.h"
#include "datapeek/ViewerWindow.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// How long a window goes without a paint before it counts as filled.
constexpr auto QuietTime = std::chrono::milliseconds(700);
// Far beyond any run: a window not shown and painted by then never will be.
constexpr auto GiveUpTime = std::chrono::seconds(30);

[[noreturn]] void Fail(const std::string& message)
{
    std::fprintf(stderr, "qb_viewer_from_command: %s\n", message.c_str());
    std::exit(1);
}

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// One run, in milliseconds from the spawn, with the damaged rectangles the window reported.
struct ViewerRun {
    double shownMilliseconds = 0;
    double filledMilliseconds = 0;
    int paints = 0;
};

// Starts the viewer in `folder`, pinned to `cpu` unless it is -1, with its output dropped.
pid_t SpawnViewer(const std::string& viewer, const fs::path& folder, int cpu)
{
    cpu_set_t own;
    if (cpu >= 0) {
        sched_getaffinity(0, sizeof own, &own);
        bench::PinToProcessor(cpu);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string token = datapeek::LaunchToken;
    std::string program = viewer;
    char* argv[] = {program.data(), token.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child took the pinning with it; this tool goes back to every processor.
    if (cpu >= 0)
        sched_setaffinity(0, sizeof own, &own);
    if (spawned != 0)
        Fail("cannot start " + viewer);
    return child;
}

// The X display, watched for new top-level windows and their paints.
class Display {
public:
    Display()
    {
        int screenNumber = 0;
        connection_ = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(connection_))
            Fail("cannot open the X display in $DISPLAY (start one, such as Xvfb)");
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&screens);
        root_ = screens.data->root;
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present)
            Fail("the X display has no DAMAGE extension");
        damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        // The extension answers no other request before it is told the version its client speaks.
        std::free(xcb_damage_query_version_reply(
            connection_, xcb_damage_query_version(connection_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));
        requireNoWindowManager();
        const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &events);
        atoms_ = {internAtom("_NET_WM_PID"), internAtom("_NET_WM_WINDOW_TYPE"),
                  internAtom("_NET_WM_WINDOW_TYPE_NORMAL")};
        xcb_flush(connection_);
    }

    ~Display() { xcb_disconnect(connection_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // One run of the viewer in `folder`, from its spawn to its window filled; the viewer is ended
    // and its window gone when this returns.
    ViewerRun timeViewer(const std::string& viewer, const fs::path& folder, int cpu)
    {
        roundTrip();
        const Clock::time_point start = Clock::now();
        child_ = SpawnViewer(viewer, folder, cpu);
        window_ = 0;
        windowGone_ = false;
        ViewerRun run;
        Clock::time_point lastPaint;
        for (;;) {
            while (xcb_generic_event_t* raw = xcb_poll_for_event(connection_)) {
                const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(raw, &std::free);
                const Clock::time_point now = Clock::now();
                const int type = event->response_type & 0x7f;
                if (type == damageEvent_) {
                    const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(raw);
                    if (window_ != 0 && damage->drawable == window_) {
                        lastPaint = now;
                        ++run.paints;
                    }
                } else if (type == XCB_MAP_NOTIFY) {
                    const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(raw);
                    if (map->event == root_ && windowProcess(map->window) == child_) {
                        if (window_ != 0 || !isNormalWindow(map->window))
                            endRun(folder, "the viewer showed a message or a second window");
                        window_ = map->window;
                        run.shownMilliseconds = Milliseconds(now - start);
                    }
                } else
                    noteWindows(type, raw);
            }
            if (xcb_connection_has_error(connection_))
                Fail("the X display went away");
            const Clock::time_point now = Clock::now();
            if (run.paints > 0 && now - lastPaint >= QuietTime)
                break;
            if (now - start > GiveUpTime)
                endRun(folder, window_ ? "the viewer's window never painted" : "the viewer never showed a window");
            int status = 0;
            if (waitpid(child_, &status, WNOHANG) == child_) {
                child_ = 0;
                endRun(folder, "the viewer ended by itself");
            }
            pollfd display{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&display, 1, 5);
        }
        run.filledMilliseconds = Milliseconds(lastPaint - start);
        endViewer();
        return run;
    }

private:
    xcb_atom_t internAtom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        if (!reply)
            Fail(std::string("cannot name the X atom ") + name);
        const xcb_atom_t atom = reply->atom;
        std::free(reply);
        return atom;
    }

    // Waits until the display has handled every request sent so far.
    void roundTrip() { std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr)); }

    // A window manager would put each window in a frame of its own, out of this tool's sight: the
    // display is asked for what only one client at a time may hold, then given it back.
    void requireNoWindowManager()
    {
        const uint32_t redirect = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
        xcb_generic_error_t* error = xcb_request_check(
            connection_, xcb_change_window_attributes_checked(connection_, root_, XCB_CW_EVENT_MASK, &redirect));
        if (error) {
            std::free(error);
            Fail("a window manager runs on this display: the viewer's window must be a child of the root");
        }
        const uint32_t none = 0;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &none);
    }

    // The process that says it made `window` (Qt sets _NET_WM_PID before mapping it), or 0.
    pid_t windowProcess(xcb_window_t window)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, atoms_.processId, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        pid_t process = 0;
        if (reply && xcb_get_property_value_length(reply) == 4)
            process = static_cast<pid_t>(*static_cast<uint32_t*>(xcb_get_property_value(reply)));
        std::free(reply);
        return process;
    }

    // Whether `window` says it is a program's own window, not a dialog such as a message box.
    bool isNormalWindow(xcb_window_t window)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, atoms_.windowType, XCB_ATOM_ATOM, 0, 1), nullptr);
        const bool normal = reply && xcb_get_property_value_length(reply) == 4
                            && *static_cast<xcb_atom_t*>(xcb_get_property_value(reply)) == atoms_.normalType;
        std::free(reply);
        return normal;
    }

    // Every new top-level window is watched for paints from its creation, so none is missed
    // between its mapping and this tool hearing of it.
    void noteWindows(int type, xcb_generic_event_t* raw)
    {
        if (type == XCB_CREATE_NOTIFY) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(raw);
            if (created->parent != root_)
                return;
            const xcb_damage_damage_t damage = xcb_generate_id(connection_);
            xcb_damage_create(connection_, damage, created->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            xcb_flush(connection_);
            damages_[created->window] = damage;
        } else if (type == XCB_DESTROY_NOTIFY) {
            const auto* destroyed = reinterpret_cast<xcb_destroy_notify_event_t*>(raw);
            // The display frees a window's damage with the window.
            damages_.erase(destroyed->window);
            if (destroyed->window == window_)
                windowGone_ = true;
        }
        // Errors (a window gone before its damage was made or its owner asked) need nothing.
    }

    // Ends the viewer and waits until its window is gone, so the next run starts on a quiet display.
    void endViewer()
    {
        if (child_ != 0) {
            kill(child_, SIGTERM);
            int status = 0;
            waitpid(child_, &status, 0);
            child_ = 0;
        }
        const Clock::time_point start = Clock::now();
        while (window_ != 0 && !windowGone_ && Clock::now() - start < std::chrono::seconds(5)) {
            pollfd display{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&display, 1, 5);
            while (xcb_generic_event_t* raw = xcb_poll_for_event(connection_)) {
                noteWindows(raw->response_type & 0x7f, raw);
                std::free(raw);
            }
        }
        for (const auto& [window, damage] : damages_)
            xcb_damage_destroy(connection_, damage);
        damages_.clear();
        roundTrip();
    }

    [[noreturn]] void endRun(const fs::path& folder, const std::string& why)
    {
        endViewer();
        Fail(why + " on " + folder.string());
    }

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = 0;
    int damageEvent_ = 0;
    // The names of the window properties this tool reads, and of the type a main window has.
    struct Atoms {
        xcb_atom_t processId = 0;
        xcb_atom_t windowType = 0;
        xcb_atom_t normalType = 0;
    } atoms_;
    pid_t child_ = 0;
    xcb_window_t window_ = 0;
    bool windowGone_ = false;
    std::map<xcb_window_t, xcb_damage_damage_t> damages_;
};

long CountLines(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n');
}

// The runs of one audit, each measure apart.
struct AuditRuns {
    std::vector<double> shown;
    std::vector<double> filled;
    std::vector<int> paints;

    void add(const ViewerRun& run)
    {
        shown.push_back(run.shownMilliseconds);
        filled.push_back(run.filledMilliseconds);
        paints.push_back(run.paints);
    }
};

double Lowest(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

void PrintRow(const std::string& name, const AuditRuns& runs)
{
    std::printf("%-28s %10.1f %10.1f %12.1f %10.1f %10d\n", name.c_str(), bench::Median(runs.shown),
                Lowest(runs.shown), bench::Median(runs.filled), Lowest(runs.filled), bench::Median(runs.paints));
}

} // namespace

int main(int argc, char** argv)
{
    const bench::TimingOptions options =
        bench::ReadTimingOptions(argc, argv, 11, "--viewer", QB_DATAPEEK,
                                 "qb_viewer_from_command [--runs N] [--cpu K] [--viewer PATH] FOLDER");
    const fs::path full = fs::path(options.file) / "full";
    const fs::path small = fs::path(options.file) / "small";
    bench::WriteSystemAudit(full, core::TransactionTable::MaxTransactions);
    bench::WriteSystemAudit(small, bench::SmallBookTransactions);
    const long fullLines = CountLines(full / "QB.TXT");
    const long smallLines = CountLines(small / "QB.TXT");

    Display display;
    display.timeViewer(options.extra, full, options.cpu);
    display.timeViewer(options.extra, small, options.cpu);
    AuditRuns fullRuns;
    AuditRuns smallRuns;
    for (int i = 0; i < options.runs; ++i) {
        fullRuns.add(display.timeViewer(options.extra, full, options.cpu));
        smallRuns.add(display.timeViewer(options.extra, small, options.cpu));
    }
    std::printf("%d fresh viewers each, alternating, from the command (ms): %s\n", options.runs,
                options.extra.c_str());
    std::printf("%-28s %10s %10s %12s %10s %10s\n", "", "shown", "lowest", "filled", "lowest", "paints");
    PrintRow("full audit (" + std::to_string(fullLines) + " lines)", fullRuns);
    PrintRow("small audit (" + std::to_string(smallLines) + " lines)", smallRuns);
    std::printf("full / small, medians: filled %.2f (shown %.2f)\n",
                bench::Median(fullRuns.filled) / bench::Median(smallRuns.filled),
                bench::Median(fullRuns.shown) / bench::Median(smallRuns.shown));
    return 0;
}
