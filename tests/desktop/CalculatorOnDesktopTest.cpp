/*
 * Runs the main window's Calculator menu command twice on a live desktop. The test checks that the
 * first command starts one child process with a visible window. It then checks that the second
 * only brings that window forward. Window queries go through an external desktop tool that prints
 * process ids and window ids. Child processes are found by scanning /proc for entries whose parent
 * is this process. startedSince compares sorted lists, so every snapshot must come from
 * runningChildren.
 */
#include <QAction>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

#include "DesktopWait.h"
#include "qtgui/ControlPeerMenu.h"
#include "qtgui/FormPeer.h"
#include "qtgui/FormPeers.h"
#include "qtgui/QtServices.h"
#include "qtgui/QtTestApplication.h"
#include "support/MainWindowAccess.h"
#include "support/TempFolder.h"
#include "support/WizardCanceller.h"

namespace {

// The process whose window has the keyboard focus; 0 while none has.
qint64 processOfActiveWindow()
{
    bool ok = false;
    // Empty or non-numeric output leaves ok false, which gives 0.
    const qint64 process = xdotool({QStringLiteral("getactivewindow"), QStringLiteral("getwindowpid")}).toLongLong(&ok);
    return ok ? process : 0;
}

bool showsAWindow(qint64 process)
{
    // Any output at all means at least one visible window belongs to the process.
    return !xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                     QString::number(process)})
                .isEmpty();
}

// The children of this process that run (an ended one not yet reaped is not counted).
std::vector<qint64> runningChildren()
{
    std::vector<qint64> children;
    // Entries of /proc that are not processes have no readable stat with a ')' and are skipped.
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos)
            continue;
        // "pid (name) state parent ...": the name may hold blanks and brackets of its own.
        char state = 0;
        long parent = 0;
        // Fields are read after the last ')', so a name holding ')' cannot shift them. 'Z' marks
        // an ended child that has not been reaped.
        if (std::sscanf(line.c_str() + line.rfind(')') + 1, " %c %ld", &state, &parent) == 2 && parent == ::getpid()
            && state != 'Z')
            children.push_back(std::stoll(entry.path().filename().string()));
    }
    // set_difference in startedSince needs sorted input.
    std::sort(children.begin(), children.end());
    return children;
}

std::vector<qint64> startedSince(const std::vector<qint64>& before)
{
    std::vector<qint64> started;
    std::ranges::set_difference(runningChildren(), before, std::back_inserter(started));
    return started;
}

// A second Calculator command while the calculator runs brings its window forward, with the focus,
// and starts no second calculator.
TEST(CalculatorOnDesktop, ASecondCommandActivatesTheRunningCalculatorInsteadOfStartingAnother)
{
    qtTestApplication();
    TempFolder folder;
    qtgui::QtServices services{qtgui::QtServices::Options{folder.path() / "out.pdf"}};
    qtgui::FormPeers windows{services};
    mainwindow::Main main{services, folder.path()};
    const WizardCanceller canceller(main);
    main.Show();
    qtgui::FormPeer& shown = *windows.find(main);
    QAction& calculator = *dynamic_cast<qtgui::MenuPeer&>(*shown.peerOf(mainwindow::MainWindowAccess(main).controls().ItemCalc)).action();
    // The snapshot comes before the first command, so children of earlier tests are not counted as
    // started here.
    const std::vector<qint64> before = runningChildren();

    calculator.trigger();
    std::vector<qint64> started;
    // The wait passes only once exactly one new child shows a window.
    ASSERT_TRUE(waitUntil([&] {
        started = startedSince(before);
        return started.size() == 1 && showsAWindow(started.front());
    })) << "the first command starts a calculator";
    const qint64 running = started.front();

    // The main window is activated first, so the second command must move the focus itself and
    // cannot pass because the calculator is still active.
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(shown.window()->winId())});
    ASSERT_TRUE(waitUntil([] { return processOfActiveWindow() == ::getpid(); })) << "the main window is active again";

    calculator.trigger();
    EXPECT_TRUE(waitUntil([&] { return processOfActiveWindow() == running; })) << "the calculator is brought forward";
    // The child list still holds only the first calculator.
    EXPECT_EQ(startedSince(before), std::vector<qint64>{running}) << "no second calculator";

    EXPECT_TRUE(endProcess(static_cast<pid_t>(running))) << "the calculator ends when asked to";
    // After the calculator ends, the window lookup finds nothing.
    EXPECT_FALSE(services.findWindow("SciCalc")) << "an ended calculator is no longer found";
}

} // namespace
