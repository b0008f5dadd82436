#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "QtTestApplication.h"
#include "qtgui/ChildReaper.h"
#include "qtgui/ProgramSpawn.h"

namespace {

using Scope = qtgui::ChildReaper::Scope;

// Waits, without reaping it, until the child has ended: it is then a defunct process. Answers its
// exit status, or -1 when it is no longer ours to wait for (it was reaped).
int awaitEnd(pid_t child)
{
    siginfo_t ended{};
    int result = 0;
    do
        result = ::waitid(P_PID, static_cast<id_t>(child), &ended, WEXITED | WNOWAIT);
    while (result != 0 && errno == EINTR);
    return result == 0 ? ended.si_status : -1;
}

// Whether the process is a child not yet reaped: only then is its id surely not another process's.
bool isUnreapedChild(pid_t child)
{
    siginfo_t state{};
    return ::waitid(P_PID, static_cast<id_t>(child), &state, WEXITED | WNOHANG | WNOWAIT) == 0;
}

// Whether this process has any child at all, running or ended.
bool hasAnyChild()
{
    siginfo_t state{};
    return ::waitid(P_ALL, 0, &state, WEXITED | WNOHANG | WNOWAIT) == 0;
}

// A child the test started: however the test ends, a failed assertion included, the child ends and
// is reaped with it, so it never outlives the test holding the test runner's output.
class TestChild {
public:
    explicit TestChild(pid_t id) : id_(id) {}
    TestChild(const TestChild&) = delete;
    TestChild& operator=(const TestChild&) = delete;
    ~TestChild()
    {
        if (id_ > 0 && isUnreapedChild(id_)) {
            ::kill(id_, SIGKILL);
            ::waitpid(id_, nullptr, 0);
        }
    }

    pid_t id() const { return id_; }

private:
    pid_t id_;
};

pid_t forkExiting(int status)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(status);
    return child;
}

// Runs until killed; it is killed too when the test process dies without its guard's help.
pid_t forkRunning()
{
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() == parent)
            ::pause();
        ::_exit(0);
    }
    return child;
}

pid_t spawnExiting(int status)
{
    return static_cast<pid_t>(
        qtgui::spawnProgram(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exit $0"), QString::number(status)}));
}

// Runs until killed, or until the test process has gone (tail looks every second).
pid_t spawnRunning()
{
    return static_cast<pid_t>(qtgui::spawnProgram(
        QStringLiteral("tail"),
        {QStringLiteral("-f"), QStringLiteral("--pid=%1").arg(::getpid()), QStringLiteral("/dev/null")}));
}

// A child someone else started (a QProcess, say) keeps its exit status for its starter, and a
// running one does not keep the reaper polling. Every child has ended before the reaper looks, so
// what it reaps does not depend on how fast they run.
TEST(StartedPrograms, OnlyTheProgramsStartedHereAreReaped)
{
    qtTestApplication();
    qtgui::ChildReaper reaper(Scope::StartedPrograms);
    const TestChild othersEnded(forkExiting(3));
    const TestChild othersRunning(forkRunning());
    const TestChild started(spawnExiting(7));
    ASSERT_GT(othersEnded.id(), 0);
    ASSERT_GT(othersRunning.id(), 0);
    ASSERT_GT(started.id(), 0);
    ASSERT_EQ(awaitEnd(started.id()), 7);
    ASSERT_EQ(awaitEnd(othersEnded.id()), 3);

    reaper.watch(started.id());
    EXPECT_EQ(awaitEnd(started.id()), -1) << "reaped as soon as it is watched";
    EXPECT_FALSE(reaper.reapEnded()) << "nothing started here runs";
    EXPECT_EQ(awaitEnd(othersEnded.id()), 3) << "left to its starter";

    reaper.watchAdopted();
    EXPECT_FALSE(reaper.reapEnded());
    EXPECT_EQ(awaitEnd(othersEnded.id()), 3) << "a detached start adopts nothing here";
    EXPECT_TRUE(isUnreapedChild(othersRunning.id()));
}

TEST(StartedPrograms, AStartedProgramRunsUntilItEnds)
{
    qtTestApplication();
    qtgui::ChildReaper reaper(Scope::StartedPrograms);
    const TestChild started(spawnRunning());
    ASSERT_GT(started.id(), 0);
    reaper.watch(started.id());
    EXPECT_TRUE(reaper.reapEnded());
    EXPECT_EQ(::waitpid(started.id(), nullptr, WNOHANG), 0) << "kept while it runs";

    ::kill(started.id(), SIGKILL);
    ASSERT_EQ(awaitEnd(started.id()), SIGKILL);
    EXPECT_FALSE(reaper.reapEnded());
    EXPECT_EQ(awaitEnd(started.id()), -1);
}

// As process 1, every orphan is ours: whatever ends is reaped. The test's own children are then
// the only ones, or the reaper would take another's.
TEST(StartedPrograms, AsProcessOneEveryEndedChildIsReaped)
{
    qtTestApplication();
    ASSERT_FALSE(hasAnyChild()) << "a child left by an earlier test";
    qtgui::ChildReaper reaper(Scope::EveryChild);
    const TestChild ended(forkExiting(0));
    const TestChild running(forkRunning());
    ASSERT_GT(ended.id(), 0);
    ASSERT_GT(running.id(), 0);
    ASSERT_EQ(awaitEnd(ended.id()), 0);

    EXPECT_TRUE(reaper.reapEnded()) << "a child still runs";
    EXPECT_EQ(awaitEnd(ended.id()), -1);
    EXPECT_TRUE(isUnreapedChild(running.id()));

    ::kill(running.id(), SIGKILL);
    ASSERT_EQ(awaitEnd(running.id()), SIGKILL);
    EXPECT_FALSE(reaper.reapEnded());
    EXPECT_EQ(awaitEnd(running.id()), -1);
}

TEST(StartedPrograms, AProgramStartsAsOurChildWithItsArguments)
{
    const TestChild child(spawnExiting(7));
    ASSERT_GT(child.id(), 0);
    EXPECT_EQ(awaitEnd(child.id()), 7);
    EXPECT_EQ(::waitpid(child.id(), nullptr, 0), child.id());

    EXPECT_EQ(qtgui::spawnProgram(QStringLiteral("/no/such/folder/program"), {}), 0);
}

} // namespace
