/*
 * Checks how `qtgui::configureMessageBox` turns a `platform::MessageBox` into a `QMessageBox` and
 * how `qtgui::answerOf` reads the click back as a `platform::Answer`. Each test fills the
 * settings, configures a box, and then checks Qt's view of the result: title, text, icon, buttons,
 * default and escape buttons, width, and the answer. Tests that need real layout show the box and
 * hide it again at the end. The last test adds a help button through `addHelpButton` and checks
 * that it calls its callback without closing the box.
 */
#include <QAbstractButton>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <gtest/gtest.h>

#include "QtTestApplication.h"
#include "qtgui/MessageBoxRules.h"

namespace {

using platform::Answer;
using platform::Buttons;
using Button = QMessageBox::StandardButton;

// Members are built in declaration order, so the test application exists before the `QMessageBox`
// widget is made.
class MessageBoxSetUp : public testing::Test {
protected:
    QApplication& app = qtTestApplication();
    QMessageBox box;
};

TEST_F(MessageBoxSetUp, ShowsTitleAndWindows1252TextWithItsLineBreaks)
{
    platform::MessageBox settings;
    settings.title = "Caf\xe9 \x93Quotes\x94";
    // A bare `\r`, a `\r\r` pair and a `\r\n` pair each become one `\n` per line break, as the
    // expected text shows.
    settings.text = "Cannot find DATAPEEK.EXE\r\rPlease pay \x80" "5\r\nnow\n<b>not bold</b>";
    qtgui::configureMessageBox(box, settings);

    EXPECT_EQ(box.windowTitle(), QString::fromUtf8("Café “Quotes”"));
    EXPECT_EQ(box.text(), QString::fromUtf8("Cannot find DATAPEEK.EXE\n\nPlease pay €5\nnow\n<b>not bold</b>"));
    // Plain-text format is why the `<b>` tags are expected back literally rather than rendered.
    EXPECT_EQ(box.textFormat(), Qt::PlainText);
}

TEST_F(MessageBoxSetUp, WithoutATitleShowsTheApplicationName)
{
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Quillbook"));
    // An empty title is the second field here; the display name set just above is what must fill
    // it.
    qtgui::configureMessageBox(box, platform::MessageBox{"Cannot find Notepad.exe", "", Buttons::OK,
                                                         platform::Icon::Exclamation, 1});
    EXPECT_EQ(box.windowTitle(), "Quillbook");
}

TEST_F(MessageBoxSetUp, ABoxIsWideEnoughForItsTitle)
{
    platform::MessageBox settings;
    settings.title = "Backup Quillbook 2000-32 : Harbour Lane Joinery";
    settings.text = "Backup Your Data?";
    settings.buttons = Buttons::YesNoCancel;
    settings.icon = platform::Icon::Question;
    qtgui::configureMessageBox(box, settings);
    box.show();
    // Beside the title the window manager draws the box's icon and its three buttons.
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    // The width must at least cover the title's advance plus six line heights, the allowance for
    // the icon and the three buttons.
    EXPECT_GE(box.width(), title.horizontalAdvance(box.windowTitle()) + 6 * title.height());
    box.hide();
}

// A word wider than any box (a file name of many letters, a long line a message quotes) is broken
// where the box ends rather than cut, so its last characters show; the text reads as it was.
TEST_F(MessageBoxSetUp, AWordWiderThanTheBoxShowsWhole)
{
    // 1024 letters with no space give the label no natural break point, so only breaks added by
    // the configuration can keep it inside the box.
    const std::string word(1024, 'x');
    platform::MessageBox settings;
    settings.text = "Not a Quillbook Data File : found '" + word + "...'  - Aborting Load";
    qtgui::configureMessageBox(box, settings);
    box.show();
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    // If the label's minimum width fits within its actual width, no unbroken run is wider than the
    // text area.
    EXPECT_LE(label->minimumSizeHint().width(), label->width()) << "the longest unbroken part is wider than the text";
    EXPECT_LE(box.width(), QGuiApplication::primaryScreen()->availableGeometry().width());
    QString read = box.text();
    // Break points inserted as zero-width spaces are removed before comparing, so the check
    // confirms that nothing else changed or was cut.
    read.remove(QChar(0x200B));
    EXPECT_EQ(read.toStdString(), settings.text);
    box.hide();
}

TEST_F(MessageBoxSetUp, IconsFollowTheStyle)
{
    const struct {
        platform::Icon icon;
        QMessageBox::Icon qt;
    } cases[] = {
        {platform::Icon::None, QMessageBox::NoIcon},
        {platform::Icon::Critical, QMessageBox::Critical},
        {platform::Icon::Question, QMessageBox::Question},
        {platform::Icon::Exclamation, QMessageBox::Warning},
        {platform::Icon::Information, QMessageBox::Information},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.icon));
        platform::MessageBox settings;
        settings.icon = c.icon;
        qtgui::configureMessageBox(box, settings);
        EXPECT_EQ(box.icon(), c.qt);
    }
}

TEST_F(MessageBoxSetUp, ButtonsDefaultAndEscapeFollowTheStyle)
{
    const struct {
        Buttons buttons;
        int defaultButton;
        QMessageBox::StandardButtons shown;
        Button expectedDefault;
        // For `YesNo` and `AbortRetryIgnore` no escape button is asserted; only the buttons shown
        // and the default are checked.
        Button expectedEscape; // NoButton: the set has no escape answer of its own
    } cases[] = {
        {Buttons::OK, 1, Button::Ok, Button::Ok, Button::Ok},
        {Buttons::OKCancel, 1, Button::Ok | Button::Cancel, Button::Ok, Button::Cancel},
        {Buttons::OKCancel, 2, Button::Ok | Button::Cancel, Button::Cancel, Button::Cancel},
        {Buttons::YesNoCancel, 2, Button::Yes | Button::No | Button::Cancel, Button::No, Button::Cancel},
        {Buttons::YesNoCancel, 3, Button::Yes | Button::No | Button::Cancel, Button::Cancel, Button::Cancel},
        {Buttons::YesNo, 1, Button::Yes | Button::No, Button::Yes, Button::NoButton},
        {Buttons::YesNo, 2, Button::Yes | Button::No, Button::No, Button::NoButton},
        {Buttons::YesNo, 7, Button::Yes | Button::No, Button::Yes, Button::NoButton},
        {Buttons::AbortRetryIgnore, 2, Button::Abort | Button::Retry | Button::Ignore, Button::Retry, Button::NoButton},
        {Buttons::RetryCancel, 1, Button::Retry | Button::Cancel, Button::Retry, Button::Cancel},
    };
    for (const auto& c : cases) {
        // The trace number joins the button set and the default, for example set 3 with default 2
        // traces as 32.
        SCOPED_TRACE(static_cast<int>(c.buttons) * 10 + c.defaultButton);
        // A new box for each case keeps buttons from an earlier case from adding to this one's
        // set.
        QMessageBox fresh;
        platform::MessageBox settings;
        settings.buttons = c.buttons;
        settings.defaultButton = c.defaultButton;
        qtgui::configureMessageBox(fresh, settings);
        EXPECT_EQ(fresh.standardButtons(), c.shown);
        EXPECT_EQ(fresh.standardButton(fresh.defaultButton()), c.expectedDefault);
        if (c.expectedEscape != Button::NoButton) {
            EXPECT_EQ(fresh.standardButton(fresh.escapeButton()), c.expectedEscape);
        }
    }
}

TEST_F(MessageBoxSetUp, ClickedButtonGivesThePlatformsAnswer)
{
    const struct {
        Buttons buttons;
        Button clicked;
        Answer answer;
    } cases[] = {
        {Buttons::OK, Button::Ok, Answer::OK},
        {Buttons::OKCancel, Button::Cancel, Answer::Cancel},
        {Buttons::YesNoCancel, Button::Yes, Answer::Yes},
        {Buttons::YesNoCancel, Button::No, Answer::No},
        {Buttons::YesNoCancel, Button::Cancel, Answer::Cancel},
        {Buttons::AbortRetryIgnore, Button::Abort, Answer::Abort},
        {Buttons::AbortRetryIgnore, Button::Ignore, Answer::Ignore},
        {Buttons::RetryCancel, Button::Retry, Answer::Retry},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        QMessageBox fresh;
        platform::MessageBox settings;
        settings.buttons = c.buttons;
        qtgui::configureMessageBox(fresh, settings);
        // The click records the clicked button in the box, and `answerOf` maps it through the same
        // button set.
        fresh.button(c.clicked)->click();
        EXPECT_EQ(qtgui::answerOf(fresh, c.buttons), c.answer);
    }
}

TEST_F(MessageBoxSetUp, ClosingWithoutAButtonAnswersCancel)
{
    platform::MessageBox settings;
    settings.buttons = Buttons::YesNoCancel;
    qtgui::configureMessageBox(box, settings);
    // The box is never shown or clicked, so no button was clicked and the answer falls to Cancel.
    EXPECT_EQ(qtgui::answerOf(box, Buttons::YesNoCancel), Answer::Cancel);
}

} // namespace

TEST_F(MessageBoxSetUp, TheHelpButtonOpensHelpAndLeavesTheBoxOpen)
{
    qtgui::configureMessageBox(box, platform::MessageBox{"Start a new company?", "", Buttons::YesNo,
                                                         platform::Icon::Question, 1});
    int helpOpened = 0;
    qtgui::addHelpButton(box, [&helpOpened] { ++helpOpened; });
    box.show();
    // Help must run its callback once and leave the box up; only the later No click closes it.
    box.button(QMessageBox::Help)->click();
    EXPECT_EQ(helpOpened, 1);
    EXPECT_TRUE(box.isVisible());
    box.button(QMessageBox::No)->click();
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(qtgui::answerOf(box, Buttons::YesNo), platform::Answer::No);
}
