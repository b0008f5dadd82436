#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <chrono>

#include "DesktopWait.h"
#include "platform/Controls.h"
#include "qtgui/FormPeer.h"
#include "qtgui/FormPeers.h"
#include "qtgui/QtServices.h"
#include "qtgui/QtTestApplication.h"
#include "support/TempFolder.h"

namespace {

using namespace std::chrono_literals;

// Lets the desktop work for a while with nothing to wait for.
void settleFor(std::chrono::milliseconds time)
{
    waitUntil([end = std::chrono::steady_clock::now() + time] { return std::chrono::steady_clock::now() > end; });
}

// A window placed as the main window places itself from its settings: its Normal place and size
// first, then, at the first Resize after it shows, the state it was left in.
class PlacedForm : public platform::Form {
public:
    PlacedForm(platform::Services& services, int state) : Form(services, "PlacedForm"), state_(state)
    {
        setCaption("Placed");
        Move(PlacedLeft, PlacedTop, PlacedWidth, PlacedHeight);
        endDesign();
    }

    static constexpr double PlacedLeft = 3000;
    static constexpr double PlacedTop = 2250;
    static constexpr double PlacedWidth = 13620;
    static constexpr double PlacedHeight = 10590;

protected:
    void Form_Resize() override
    {
        if (placed_)
            return;
        placed_ = true;
        setWindowState(state_);
    }

private:
    int state_;
    bool placed_ = false;
};

class WindowStateOnDesktop : public testing::Test {
protected:
    void expectNormalPlaceKept(const PlacedForm& form)
    {
        EXPECT_EQ(form.NormalLeft(), PlacedForm::PlacedLeft);
        EXPECT_EQ(form.NormalTop(), PlacedForm::PlacedTop);
        EXPECT_EQ(form.NormalWidth(), PlacedForm::PlacedWidth);
        EXPECT_EQ(form.NormalHeight(), PlacedForm::PlacedHeight);
    }

    QApplication& app = qtTestApplication();
    TempFolder folder;
    qtgui::QtServices services{qtgui::QtServices::Options{folder.path() / "out.pdf"}};
    qtgui::FormPeers windows{services};
};

// Shown maximised, the window passes through states and sizes of the window manager's own on the
// way: none of them becomes the size it goes back to when restored.
TEST_F(WindowStateOnDesktop, AWindowShownMaximisedGoesBackToItsOwnSize)
{
    PlacedForm form(services, platform::Maximized);
    form.Show();
    QWidget& window = *windows.find(form)->window();
    ASSERT_TRUE(waitUntil([&] { return window.isMaximized() && window.windowHandle()->isExposed(); }))
        << "the window shown maximised and exposed";
    settleFor(500ms);
    EXPECT_EQ(form.WindowState(), platform::Maximized);
    expectNormalPlaceKept(form);

    window.showNormal();
    ASSERT_TRUE(waitUntil([&] { return form.WindowState() == platform::Normal && form.Height() == PlacedForm::PlacedHeight; }))
        << "the form back in its Normal state and height";
    EXPECT_EQ(form.Width(), PlacedForm::PlacedWidth);
    form.Hide();
}

// Shown minimised, the window is minimised once the window manager has framed it (which leaves a
// window it has not mapped yet as it is), and the user's restoring brings back its Normal size.
TEST_F(WindowStateOnDesktop, AWindowShownMinimisedIsMinimisedAndRestoredToItsOwnSize)
{
    PlacedForm form(services, platform::Minimized);
    form.Show();
    QWidget& window = *windows.find(form)->window();
    ASSERT_TRUE(waitUntil([&] { return window.isMinimized() && !window.windowHandle()->isExposed(); }))
        << "the window minimised and no longer exposed";
    settleFor(500ms);
    EXPECT_EQ(form.WindowState(), platform::Minimized);
    expectNormalPlaceKept(form);

    xdotool({QStringLiteral("windowactivate"), QString::number(window.winId())});
    ASSERT_TRUE(waitUntil([&] { return form.WindowState() == platform::Normal && window.windowHandle()->isExposed(); }))
        << "the form restored to its Normal state and exposed";
    settleFor(500ms);
    EXPECT_EQ(form.Width(), PlacedForm::PlacedWidth);
    EXPECT_EQ(form.Height(), PlacedForm::PlacedHeight);
    form.Hide();
}

} // namespace
