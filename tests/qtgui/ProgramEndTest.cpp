/*
 * Checks when `FormPeers` emits `lastWindowClosed`, counted in `ended`. Hidden but still-loaded
 * forms do not keep the program running, and the help window counts as a window of the program. A
 * hide followed by a show within one click does not end anything. `endProgram` inside a modal form
 * ends the process on the spot, which is checked in a death test.
 */
#include <QTimer>
#include <QWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <cstdio>

#include "QtTestApplication.h"
#include "support/TempFolder.h"
#include "qtgui/FormPeers.h"
#include "qtgui/HelpTopics.h"
#include "qtgui/QtServices.h"
#include "platform/Controls.h"

namespace {

// A window with a Close button, which Escape presses too; Close unloads the window.
class ClosableForm : public platform::Form {
public:
    ClosableForm(platform::Services& services, const std::string& name) : Form(services, name)
    {
        // Both forms share this layout, and `endDesign` comes last, after the button is placed and
        // wired.
        Move(0, 0, 5400, 2400);
        CmdClose.Move(3960, 1320, 1095, 375);
        CmdClose.setCaption("Close");
        CmdClose.setCancel(true);
        CmdClose.Click = [this] { Unload(); };
        endDesign();
    }

    platform::CommandButton CmdClose{*this, "CmdClose"};
};

class ProgramEndTest : public testing::Test {
protected:
    // `FormPeers` is built before the two forms, so it already exists when they show, and it is
    // destroyed after them.
    QApplication& app = qtTestApplication();
    TempFolder folder;
    qtgui::QtServices services{qtgui::QtServices::Options{folder.path() / "out.pdf"}};
    qtgui::FormPeers windows{services};
    ClosableForm main{services, "main"};
    ClosableForm dialog{services, "dialog"};
    int ended = 0;

    void SetUp() override
    {
        // Counting signals rather than checking a flag catches a second emission for the same
        // ending.
        QObject::connect(&windows, &qtgui::FormPeers::lastWindowClosed, [this] { ++ended; });
    }
};

TEST_F(ProgramEndTest, TheLastWindowClosingEndsTheProgramThoughHiddenFormsStayLoaded)
{
    main.Show();
    dialog.Show();
    // The dialog is loaded but hidden, so it must not count as an open window.
    dialog.Hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(ended, 0) << "the main window is still shown";

    main.Unload();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.isLoaded());
    EXPECT_EQ(ended, 1);
}

TEST_F(ProgramEndTest, AFormThatHidesItselfToShowAnotherKeepsTheProgramGoing)
{
    main.Show();
    // The hide and the show run in one click before any events are processed, so no moment exists
    // with no window shown.
    main.CmdClose.Click = [this] {
        main.Hide();
        dialog.Show();
    };
    main.CmdClose.userClick();
    QCoreApplication::processEvents();
    EXPECT_EQ(ended, 0);
    // Escape presses the dialog's cancel button, Close, which unloads it and leaves no window.
    dialog.userKeyDown(platform::KeyEscape);
    QCoreApplication::processEvents();
    EXPECT_EQ(ended, 1);
}

TEST_F(ProgramEndTest, TheHelpWindowIsAWindowOfTheProgramWhicheverClosesLast)
{
    // Help closed last, then the form closed last: each order ends the program once.
    const auto helpWindow = [] {
        // The help window is found by its title among the visible top-level widgets, and null is
        // returned if there is none.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->windowTitle() == QStringLiteral("Quillbook Help"))
                return window;
        return static_cast<QWidget*>(nullptr);
    };
    main.Show();
    services.showHelp(qtgui::HelpContents, 0);
    QWidget* help = helpWindow();
    ASSERT_NE(help, nullptr);
    main.Unload();
    QCoreApplication::processEvents();
    EXPECT_EQ(ended, 0) << "the help window is still shown";
    help->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(ended, 1);

    main.Show();
    services.showHelp(qtgui::HelpContents, 0);
    helpWindow()->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(ended, 1) << "the form is still shown";
    main.Unload();
    QCoreApplication::processEvents();
    // The second round raises the count from 1 to 2, so each order ends the program exactly once.
    EXPECT_EQ(ended, 2);
}

TEST_F(ProgramEndTest, EndProgramEndsAtOnceFromInsideAModalForm)
{
    // The process ends inside the modal form's loop: neither the code after Show nor the main
    // loop runs again, and every form stays loaded.
    auto run = [this] {
        main.Show();
        dialog.CmdClose.Click = [this] { services.endProgram(); };
        // The zero-delay timer queues the click so it runs inside the modal loop that `Show(true)`
        // starts.
        QTimer::singleShot(0, [this] { dialog.CmdClose.userClick(); });
        dialog.Show(true);
        std::fputs("after the modal form\n", stderr);
        QApplication::exec();
        std::fputs("after the main loop\n", stderr);
        // Exit code 3 would show that control came back past both loops; the test demands code 0
        // and no "after" text on stderr.
        std::exit(3);
    };
    // The threadsafe style runs the test afresh in a child process rather than forking the process
    // that already has Qt running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), testing::Not(testing::HasSubstr("after")));
}

} // namespace
