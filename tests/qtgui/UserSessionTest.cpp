/*
 * Drives the shown AllControlsTest form through its Qt widgets and checks the form's event log.
 * The input comes from synthetic mouse events, key presses and direct widget calls. Each test
 * clears the log with takeLog(), acts, calls settle() after changes that take effect later, and
 * then compares logged event names, focus, palettes or grabbed pixels. The cases cover handlers
 * that unload the form or move focus under the user, what counts as a click, coordinate and colour
 * conversion, and painting order in a picture box.
 */
#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "AllControlsTest.h"

// What a user does on a shown window when handlers change the window under the user's hands:
// unloading it, hiding or disabling the focused field; and the mouse clicks that fire Click.
namespace {

using Log = std::vector<std::string>;

class UserSessionTest : public AllControlsTest {
protected:
    qtgui::ControlPeer& peerOf(const platform::Control& control) { return *peer().peerOf(control); }
    QWidget* focused() { return peer().window()->focusWidget(); }

    // The position is in the target's own coordinates, and the default (4,4) lies inside the
    // widget. A release reports no buttons held, as a real release does; every other event type
    // reports the left button held.
    static void mouse(QWidget& target, QEvent::Type type, QPoint at = {4, 4})
    {
        QMouseEvent event(type, QPointF(at), QPointF(target.mapToGlobal(at)), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &event);
    }

    static void click(QWidget& target)
    {
        mouse(target, QEvent::MouseButtonPress);
        mouse(target, QEvent::MouseButtonRelease);
    }
};

// Each case swaps in a handler that unloads the form, acts the way a user would, and restores the
// handler.
TEST_F(UserSessionTest, AHandlerThatUnloadsItsOwnFormLeavesItUnloaded)
{
    struct Case {
        const char* name;
        platform::Event* handler;
        std::function<void()> act;
    };
    // KeyDown takes (int&, int), so it is wrapped in a plain Event. This lets the Case table hold
    // one handler type. The original is restored at the end.
    platform::KeyEvent keyDown = form.TextName.KeyDown;
    platform::Event keyHandler;
    form.TextName.KeyDown = [&keyHandler](int&, int) { keyHandler(); };
    const Case cases[] = {
        {"File > Exit", &form.MenuFileExit.Click,
         [this] { dynamic_cast<qtgui::MenuPeer&>(peerOf(form.MenuFileExit)).action()->trigger(); }},
        {"a check box", &form.CheckPaid.Click, [this] { qobject_cast<QCheckBox*>(widgetOf(form.CheckPaid))->click(); }},
        {"a key in a text box", &keyHandler,
         [this] {
             form.TextName.setFocus();
             press(*widgetOf(form.TextName), Qt::Key_A, "a");
         }},
        {"a scroll bar", &form.ScrollAmount.Change,
         [this] { qobject_cast<QScrollBar*>(widgetOf(form.ScrollAmount))->triggerAction(QAbstractSlider::SliderPageStepAdd); }},
        {"a label", &form.LabelTitle.Click, [this] { click(*widgetOf(form.LabelTitle)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Shown again each time, because the previous case left the form unloaded.
        form.Show();
        settle();
        // Kept and restored after the action, so later cases and tests run with the original
        // handler.
        const platform::Event kept = *c.handler;
        *c.handler = [this] { form.Unload(); };
        form.takeLog();
        c.act();
        settle();
        *c.handler = kept;
        EXPECT_FALSE(form.isLoaded());
        const Log log = form.takeLog();
        // Unloading from inside a handler must not load the form again afterwards.
        EXPECT_EQ(std::count(log.begin(), log.end(), "Form_Load"), 0);
        ASSERT_GE(log.size(), 2U);
        // The log must end with QueryUnload followed by Unload, in that order.
        EXPECT_EQ(Log(log.end() - 2, log.end()), (Log{"Form_QueryUnload", "Form_Unload"}));
        EXPECT_FALSE(peer().window()->isVisible());
    }
    form.TextName.KeyDown = keyDown;
}

TEST_F(UserSessionTest, HidingOrDisablingTheFocusedFieldKeepsTheScreensFocusOnTheModels)
{
    form.TextName.setFocus();
    settle();
    ASSERT_EQ(focused(), widgetOf(form.TextName));
    form.takeLog();

    // Disabling the focused field moves focus on: TextName's LostFocus is logged before TextMemo's
    // GotFocus.
    form.TextName.setEnabled(false);
    settle();
    EXPECT_EQ(form.takeLog(), (Log{"TextName_LostFocus", "TextMemo_GotFocus"}));
    EXPECT_EQ(form.ActiveControl(), &form.TextMemo);
    EXPECT_EQ(focused(), widgetOf(form.TextMemo));

    // The next field: typing fires its key events.
    form.TextMemo.setVisible(false);
    settle();
    ASSERT_EQ(form.ActiveControl(), &form.CheckPaid);
    ASSERT_EQ(focused(), widgetOf(form.CheckPaid));
    form.takeLog();
    press(*focused(), Qt::Key_A, "a");
    // KeyDown receives 65 for the A key.
    EXPECT_EQ(form.takeLog(), (Log{"CheckPaid_KeyDown 65"}));

    // A disabled frame takes the focus from its option button; Enter still clicks the Default button.
    form.OptKind[1].setFocus();
    settle();
    form.takeLog();
    form.FrameKind.setEnabled(false);
    settle();
    EXPECT_EQ(form.takeLog(), (Log{"OptKind(1)_LostFocus", "ListCodes_GotFocus"}));
    ASSERT_EQ(focused(), widgetOf(form.ListCodes));
    // Return on the list fires only the Default button's Click, with no other event logged.
    press(*focused(), Qt::Key_Return, "\r");
    EXPECT_EQ(form.takeLog(), (Log{"CmdOK_Click"}));
}

TEST_F(UserSessionTest, AMouseClickClicksLabelsFramesPictureBoxesAndTextBoxes)
{
    const std::vector<const platform::Control*> clickable{&form.LabelTitle, &form.FrameKind, &form.PictureSheet,
                                                          &form.TextName, &form.TextMemo};
    for (const platform::Control* control : clickable) {
        SCOPED_TRACE(control->Name());
        QWidget& target = *widgetOf(*control);
        form.takeLog();
        click(target);
        const Log log = form.takeLog();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.back(), control->Name() + "_Click");
        // Exactly one Click per press-release pair: no duplicate from the widget's own click
        // handling.
        EXPECT_EQ(std::count(log.begin(), log.end(), control->Name() + "_Click"), 1);
    }

    // Let go outside the control: no click; the release of a double click is no second click.
    QWidget& label = *widgetOf(form.LabelTitle);
    mouse(label, QEvent::MouseButtonPress);
    // Released outside the control, so this pair gives no Click. Then click() gives one Click, and
    // the double click gives one DblClick but no second Click, so each is counted once.
    mouse(label, QEvent::MouseButtonRelease, QPoint(-20, -20));
    click(label);
    mouse(label, QEvent::MouseButtonDblClick);
    mouse(label, QEvent::MouseButtonRelease);
    const Log log = form.takeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "LabelTitle_Click"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "LabelTitle_DblClick"), 1);
}

TEST_F(UserSessionTest, APictureBoxMeasuresTheMouseFromItsInsideEdge)
{
    // The inside area is a separate widget, so mouse coordinates are measured from inside any
    // border.
    QWidget& inside = *peerOf(form.PictureSheet).childArea();
    ASSERT_NE(&inside, widgetOf(form.PictureSheet));
    mouse(inside, QEvent::MouseButtonPress, QPoint(10, 20));
    const Log log = form.takeLog();
    ASSERT_FALSE(log.empty());
    // The pixel point (10,20) is logged as 150,300, fifteen units per pixel.
    EXPECT_EQ(log.front(), "PictureSheet_MouseDown 1 150,300");
}

TEST_F(UserSessionTest, ALabelWithoutMnemonicsShowsItsAmpersand)
{
    auto& label = *qobject_cast<QLabel*>(widgetOf(form.LabelTitle));
    form.LabelTitle.setCaption("Smith & Sons && Co");
    // With mnemonics on, a single "&" is dropped and leaves its neighbouring spaces, and "&&"
    // shows as one "&". With them off, the caption shows unchanged.
    EXPECT_EQ(label.text(), QStringLiteral("Smith  Sons & Co"));
    form.LabelTitle.setUseMnemonic(false);
    EXPECT_EQ(label.text(), QStringLiteral("Smith & Sons && Co"));
}

TEST_F(UserSessionTest, AWindowMovedByTheUserUpdatesLeftAndTop)
{
    QWidget& window = *peer().window();
    window.move(200, 100);
    settle();
    // Pixels convert to form units as pixels * 1440 / logical dpi; at 96 dpi, 200 pixels give
    // 3000.
    EXPECT_DOUBLE_EQ(form.Left(), 200 * 1440 / QGuiApplication::primaryScreen()->logicalDotsPerInch());
    EXPECT_DOUBLE_EQ(form.Top(), 100 * 1440 / QGuiApplication::primaryScreen()->logicalDotsPerInch());
    // A position set by code stays exact.
    form.Move(1000, 1010);
    settle();
    // Set by code, the position is kept as given rather than round-tripped through pixels.
    EXPECT_EQ(form.Left(), 1000);
    EXPECT_EQ(form.Top(), 1010);
}

TEST_F(UserSessionTest, EachControlShowsItsOwnColoursAndAFrameExactlyItsOwn)
{
    // Colours that read on what they are drawn on, which the screen therefore leaves as they are.
    const QColor lavender(0xE0, 0xC0, 0xFF);
    const QColor green(0, 0x50, 0);
    // Colours are 0x00BBGGRR: 0x00FFC0E0 is red E0, green C0, blue FF, the lavender above.
    // 0x00005000 is the green, and 0x000000C0 is red C0.
    form.FrameKind.setBackColor(0x00FFC0E0);
    form.FrameKind.setForeColor(0x00005000);
    form.OptKind[1].setForeColor(0x000000C0);
    settle();
    QWidget& option0 = *widgetOf(form.OptKind[0]);
    QWidget& option1 = *widgetOf(form.OptKind[1]);
    const QPalette standard = QApplication::palette(&option0);
    EXPECT_EQ(option0.palette().color(QPalette::WindowText), standard.color(QPalette::WindowText)) << "no green from the frame";
    EXPECT_EQ(option0.palette().color(QPalette::Window), standard.color(QPalette::Window)) << "no lavender from the frame";
    EXPECT_EQ(option1.palette().color(QPalette::WindowText), QColor(0xC0, 0, 0));
    EXPECT_EQ(widgetOf(form.FrameKind)->palette().color(QPalette::WindowText), green);

    // Below the option buttons the frame shows its colour, unblended.
    QWidget& frame = *widgetOf(form.FrameKind);
    const QImage shot = frame.grab().toImage();
    // Half the frame's width and 8 pixels above its bottom, below the option buttons. The point is
    // scaled by devicePixelRatio because grab() images are in device pixels.
    const QPoint inside(frame.width() / 2, frame.height() - 8);
    EXPECT_EQ(shot.pixelColor(inside * shot.devicePixelRatio()), lavender);
}

TEST_F(UserSessionTest, AShapeDrawsItsThemeColourSoThatItReadsOnTheFormsWhiteUnderADarkTheme)
{
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(0xEE, 0xEE, 0xEC));
    QApplication::setPalette(dark);
    form.setBackColor(0x00FFFFFF);
    form.ShapeBox.Refresh();
    settle();
    const QImage shot = widgetOf(form.ShapeBox)->grab().toImage();
    // The light palette is restored before the check, so a failure does not leave the dark theme
    // for later tests.
    QApplication::setPalette(light);
    EXPECT_EQ(shot.pixelColor(0, shot.height() / 2), QColor(0, 0, 0)) << "not the theme's near-white";
}

TEST_F(UserSessionTest, ADisabledFrameGreysWhatItHoldsAndTheyTakeNoInput)
{
    QWidget& option = *widgetOf(form.OptKind[1]);
    QWidget& disabledOption = *widgetOf(form.OptKind[0]);
    // OptKind[0] is disabled on its own before the frame is. Re-enabling the frame must leave it
    // disabled.
    form.OptKind[0].setEnabled(false);
    const QImage before = option.grab().toImage();
    form.FrameKind.setEnabled(false);
    settle();
    EXPECT_FALSE(option.isEnabled());
    EXPECT_NE(option.grab().toImage(), before);
    EXPECT_EQ(option.focusPolicy(), Qt::NoFocus);
    click(option);
    EXPECT_FALSE(form.OptKind[1].Value());
    // The click on the greyed option changes nothing and logs no event.
    EXPECT_EQ(form.takeLog(), Log{});

    form.FrameKind.setEnabled(true);
    settle();
    EXPECT_TRUE(option.isEnabled());
    EXPECT_EQ(option.grab().toImage(), before);
    EXPECT_FALSE(disabledOption.isEnabled()) << "a control disabled itself stays so";
    EXPECT_NE(option.focusPolicy(), Qt::NoFocus);
    qobject_cast<QRadioButton*>(&option)->click();
    EXPECT_TRUE(form.OptKind[1].Value());
}

TEST_F(UserSessionTest, APictureBoxPaintsItsDrawingInOrderInItsColoursAndModes)
{
    platform::PictureBox& sheet = form.PictureSheet;
    sheet.Cls();
    // Scale(0,0,100,100) makes coordinates percentages of the inside area, which the `at` lambda
    // converts back to device pixels.
    sheet.Scale(0, 0, 100, 100);
    sheet.setCurrentX(2);
    sheet.setCurrentY(70);
    sheet.print("WWW");
    sheet.line(0, 65, 30, 100, 0x00FF0000, platform::LineForm::FilledBox); // blue, over the text
    sheet.line(10, 10, 40, 40, 0x000000FF, platform::LineForm::FilledBox);   // red
    sheet.setDrawMode(platform::XorPen);
    // XOR with white inverts what lies beneath. Red (FF,0,0) becomes (0,FF,FF), and the white back
    // becomes black.
    sheet.line(20, 20, 60, 60, 0x00FFFFFF, platform::LineForm::FilledBox);
    sheet.setDrawMode(platform::CopyPen);
    settle();

    QWidget& inside = *peerOf(sheet).childArea();
    const QImage shot = inside.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double ratio = shot.devicePixelRatio();
    auto at = [&](double x, double y) {
        return shot.pixelColor(QPoint(int(x * inside.width() / 100 * ratio), int(y * inside.height() / 100 * ratio)));
    };
    EXPECT_EQ(at(15, 15), QColor(0xFF, 0, 0));
    EXPECT_EQ(at(30, 30), QColor(0, 0xFF, 0xFF)) << "red inverted by the exclusive-or white";
    EXPECT_EQ(at(50, 50), QColor(0, 0, 0)) << "the white back inverted";
    EXPECT_EQ(at(10, 80), QColor(0, 0, 0xFF));
    // Every pixel from 66% down and left of 29% must be blue. That region lies within the blue box
    // (0..30, 65..100) with a margin, and covers where "WWW" was printed at (2,70).
    for (int y = int(66 * inside.height() / 100 * ratio); y < shot.height(); ++y)
        for (int x = 0; x < int(29 * inside.width() / 100 * ratio); ++x)
            ASSERT_EQ(shot.pixelColor(x, y), QColor(0, 0, 0xFF)) << "the text lies under the box drawn after it, at " << x << "," << y;

    // Without a border the inside is the whole control.
    sheet.setBorderStyle(0);
    EXPECT_EQ(inside.geometry(), QRect(QPoint(0, 0), widgetOf(sheet)->size()));
}

} // namespace
