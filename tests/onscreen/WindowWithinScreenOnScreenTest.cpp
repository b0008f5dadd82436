#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include "OnScreenWindow.h"
#include "platform/Controls.h"
#include "qtgui/ScreenRoom.h"

namespace {

// A window with a menu bar whose code makes it larger than any screen, a button on its bottom edge.
class OversizedForm : public platform::Form {
public:
    explicit OversizedForm(platform::Services& services) : Form(services, "OversizedForm")
    {
        setCaption("Oversized");
        MenuFile.setCaption("&File");
        Move(0, 0, 60000, 60000);
        endDesign();
    }

    platform::Menu MenuFile{*this, "MenuFile"};
    platform::CommandButton CmdBottom{*this, "CmdBottom"};

protected:
    void Form_Resize() override
    {
        // Laid out along the inside it was given, as the page windows do.
        CmdBottom.Move(0, ScaleHeight() - 375, 1200, 375);
    }
};

class WindowWithinScreenOnScreen : public OnScreenWindow, public testing::Test {};

TEST_F(WindowWithinScreenOnScreen, AWindowLargerThanTheScreenIsCutToItsAvailableAreaFrameAndMenuIncluded)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const struct Case {
        const char* how;
        bool growsWhileShown;
    } cases[] = {{"opened larger", false}, {"made larger while shown", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        OversizedForm form{services};
        if (c.growsWhileShown)
            form.Move(0, 0, 6000, 4000);
        form.Show();
        settle();
        if (c.growsWhileShown) {
            form.Move(0, 0, 60000, 60000);
            settle();
        }
        const QWidget& window = *windows.find(form)->window();
        const QSize outer = window.size() + qtgui::windowFrameExtent();
        EXPECT_LE(outer.width(), area.width());
        EXPECT_LE(outer.height(), area.height());
        EXPECT_LT(form.Height(), 60000) << "the form reads back the size it got";

        // The controls laid out along the inside the form reckons with are all in the window.
        const QWidget& bottom = *windows.find(form)->peerOf(form.CmdBottom)->widget();
        EXPECT_LE(bottom.mapTo(&window, QPoint(0, bottom.height())).y(), window.height());
        form.Unload();
    }
}

} // namespace
