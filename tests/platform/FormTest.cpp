/*
 * Tests the form model through test::LogWindow, whose event handlers append their names to a log
 * vector and whose load count is exposed as loads. ScriptedServices answers modal shows from
 * registered scripts and records help requests. Each test drives the window through its public
 * calls (Show, Hide, Unload, setFocus and the user input methods), then compares the log and
 * ActiveControl with the exact event order expected. Table-driven tests unload and show the window
 * before each case so that one case's changes do not reach the next. The window takes the services
 * by reference, so services must stay declared before it in the fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TestWindow.h"
#include "runtime/Error.h"
#include "support/RaisedError.h"

namespace platform {
namespace {

using Log = std::vector<std::string>;

class FormTest : public ::testing::Test {
protected:
    ScriptedServices services;
    test::LogWindow window{services};

    // Shows the form and then empties the log, so that a test's expectations list only the events
    // its own actions cause rather than starting with the first show's Load, Resize, Activate,
    // GotFocus and Paint entries.
    void showAndClearLog()
    {
        window.Show();
        window.log.clear();
    }
};

// The first show fires Load, Resize, Activate, the first control's GotFocus and then Paint, in
// that order, and leaves TextName as the active control.
TEST_F(FormTest, ShowLoadsActivatesFocusesTheFirstControlAndPaints)
{
    window.Show();
    EXPECT_EQ(window.log, (Log{"Form_Load", "Form_Resize", "Form_Activate", "TextName_GotFocus", "Form_Paint"}));
    EXPECT_EQ(window.ActiveControl(), &window.TextName);

    // Showing a visible form again does nothing; showing a hidden one does not reload it, but
    // starts again at the first control, wherever the focus was when it hid.
    window.log.clear();
    window.Show();
    EXPECT_TRUE(window.log.empty());
    // CmdOK takes the focus before the form hides, so the second show can prove that focus
    // restarts at TextName instead of returning to CmdOK.
    window.CmdOK.setFocus();
    window.Hide();
    window.log.clear();
    window.Show();
    EXPECT_EQ(window.log, (Log{"Form_Activate", "TextName_GotFocus", "Form_Paint"}));
    EXPECT_EQ(window.ActiveControl(), &window.TextName);
    // Hiding keeps the form loaded, so neither the hide nor the later show runs Form_Load again.
    EXPECT_EQ(window.loads, 1);
}

TEST_F(FormTest, TouchingAControlOfAnUnloadedFormLoadsItFirst)
{
    // Checked before any other access, because touching a control would itself load the form.
    EXPECT_FALSE(window.isLoaded());
    EXPECT_EQ(window.Combo.ListCount(), 2) << "Form_Load filled the combo before the count was read";
    EXPECT_EQ(window.loads, 1);
    // A further touch on a form that is already loaded does not load it again.
    window.TextName.setText("abc");
    EXPECT_EQ(window.loads, 1);
}

TEST_F(FormTest, FocusMovesFireLostFocusThenGotFocus)
{
    showAndClearLog();
    // The form's setFocus(control) and the control's own setFocus move the focus the same way and
    // fire the same events.
    window.setFocus(window.Combo);
    window.CmdOK.setFocus();
    // Setting the focus on the control that already has it fires nothing, which is why
    // CmdOK_GotFocus appears only once in the log.
    window.CmdOK.setFocus();
    EXPECT_EQ(window.log, (Log{"TextName_LostFocus", "Combo_GotFocus", "Combo_LostFocus", "CmdOK_GotFocus"}));
    EXPECT_EQ(window.ActiveControl(), &window.CmdOK);
}

TEST_F(FormTest, AHandlerThatMovesTheFocusWhileItMovesHasTheLastWord)
{
    showAndClearLog();
    // A field that refuses to be left keeps the focus: the other control never gets it.
    window.TextName.LostFocus = [this] {
        window.log.push_back("TextName_LostFocus");
        // Calling setFocus from inside LostFocus overrides the move that is in progress, so
        // Combo_GotFocus never fires.
        window.TextName.setFocus();
    };
    window.setFocus(window.Combo);
    EXPECT_EQ(window.ActiveControl(), &window.TextName);
    EXPECT_EQ(window.log, (Log{"TextName_LostFocus"}));

    // A control that passes the focus on as it gets it.
    window.TextName.LostFocus = [this] { window.log.push_back("TextName_LostFocus"); };
    window.Combo.GotFocus = [this] {
        window.log.push_back("Combo_GotFocus");
        // Combo gets the focus and loses it again at once, so the log shows a full LostFocus and
        // GotFocus pair for both hops, and List1 ends up active.
        window.List1.setFocus();
    };
    window.log.clear();
    window.setFocus(window.Combo);
    EXPECT_EQ(window.log, (Log{"TextName_LostFocus", "Combo_GotFocus", "Combo_LostFocus", "List1_GotFocus"}));
    EXPECT_EQ(window.ActiveControl(), &window.List1);
}

TEST_F(FormTest, SetFocusWhereTheFocusCannotGoIsError5)
{
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::function<Control&()> target;
    };
    // Each case makes a control unreachable for a different reason. The frame cases target an
    // option inside Frame1, so the frame's state is what blocks it.
    const Case cases[] = {
        {"hidden form", [this] { window.Hide(); }, [this]() -> Control& { return window.Combo; }},
        {"hidden control", [this] { window.Combo.setVisible(false); }, [this]() -> Control& { return window.Combo; }},
        {"disabled control", [this] { window.Combo.setEnabled(false); }, [this]() -> Control& { return window.Combo; }},
        {"inside a hidden frame", [this] { window.Frame1.setVisible(false); }, [this]() -> Control& { return window.OptInner[1]; }},
        {"inside a disabled frame", [this] { window.Frame1.setEnabled(false); }, [this]() -> Control& { return window.OptInner[0]; }},
        {"a label", [] {}, [this]() -> Control& { return window.Label1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Unloading takes back what the previous case changed.
        window.Unload();
        window.Show();
        c.prepare();
        window.log.clear();
        EXPECT_EQ(raisedErrorNumber([&] { window.setFocus(c.target()); }), runtime::InvalidProcedureCall);
        EXPECT_TRUE(window.log.empty());
        // A refusal's focus move leaves the focus where it was instead.
        const Control* before = window.ActiveControl();
        // focusIfReachable is the form that does not raise: for the same targets it returns false
        // and leaves both ActiveControl and the log untouched.
        EXPECT_FALSE(window.focusIfReachable(c.target()));
        EXPECT_EQ(window.ActiveControl(), before);
        EXPECT_TRUE(window.log.empty());
    }
}

TEST_F(FormTest, ARefusalsFocusMoveReachesAControlTheUserCanReach)
{
    window.Show();
    window.setFocus(window.TextName);
    window.log.clear();
    // When the target can take the focus, focusIfReachable returns true and fires the usual
    // LostFocus and GotFocus pair.
    EXPECT_TRUE(window.focusIfReachable(window.Combo));
    EXPECT_EQ(window.ActiveControl(), &window.Combo);
    EXPECT_EQ(window.log, (Log{"TextName_LostFocus", "Combo_GotFocus"}));
}

TEST_F(FormTest, QueryUnloadCanCancelAndUnloadRestoresTheDesign)
{
    window.Show();
    window.TextName.setText("typed");
    // CmdOK stops being the Default button here, so that the reload below can show the design
    // value coming back.
    window.CmdOK.setDefault(false);
    // A nonzero cancelQueryUnload makes Form_QueryUnload cancel, so userClose returns false and
    // the form stays visible with its typed text.
    window.cancelQueryUnload = 1;
    window.log.clear();
    EXPECT_FALSE(window.userClose());
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(window.TextName.Text(), "typed");

    window.cancelQueryUnload = 0;
    EXPECT_TRUE(window.Unload());
    // There are two QueryUnload entries: one from the cancelled user close (UnloadByUser) and one
    // from the Unload in code (UnloadByCode). Only the second goes on to Form_Unload.
    EXPECT_EQ(window.unloadModes, (std::vector<int>{UnloadByUser, UnloadByCode}));
    EXPECT_EQ(window.log, (Log{"Form_QueryUnload", "Form_QueryUnload", "Form_Unload"}));
    EXPECT_FALSE(window.isLoaded());
    EXPECT_FALSE(window.Visible());

    // Next use loads it afresh: design values back, Form_Load run again on an empty combo.
    EXPECT_EQ(window.TextName.Text(), "");
    EXPECT_EQ(window.loads, 2);
    EXPECT_EQ(window.Combo.ListCount(), 2);
    // Default and MaxLength are read back at their design values, even though Default was switched
    // off before the unload.
    EXPECT_TRUE(window.CmdOK.Default());
    EXPECT_EQ(window.defaultButton(), &window.CmdOK);
    EXPECT_EQ(window.TextName.MaxLength(), 6);
}

TEST_F(FormTest, HiddenFormKeepsItsValues)
{
    window.Show();
    window.TextName.setText("kept");
    // Hiding and showing again keeps the text and does not reload the form.
    window.Hide();
    window.Show();
    EXPECT_EQ(window.TextName.Text(), "kept");
    EXPECT_EQ(window.loads, 1);
}

TEST_F(FormTest, ModalShowRunsTheRegisteredScriptAndReturnsHidden)
{
    std::vector<std::string> seen;
    // Registers the script that runs when the form named "LogWindow" is shown modally. It copies
    // the log as it stands inside the modal show, types a text and clicks OK.
    services.onModal<test::LogWindow>("LogWindow", [&](test::LogWindow& shown) {
        seen = shown.log;
        shown.TextName.setText("from script");
        shown.CmdOK.userClick();
    });
    window.CmdOK.Click = [this] { window.log.push_back("CmdOK_Click"); };
    window.Show(true);
    // The script saw the whole load-and-show sequence, so all of those events ran before the
    // script did.
    EXPECT_EQ(seen, (Log{"Form_Load", "Form_Resize", "Form_Activate", "TextName_GotFocus", "Form_Paint"}));
    // Once the modal show returns, the form is hidden but still loaded, and it keeps the text the
    // script typed.
    EXPECT_FALSE(window.Visible());
    EXPECT_TRUE(window.isLoaded());
    EXPECT_EQ(window.TextName.Text(), "from script");
    EXPECT_EQ(window.log.back(), "CmdOK_Click");
    // The services object records the name of each modally shown form and reports whether every
    // registered script was used.
    EXPECT_EQ(services.modalForms(), (std::vector<std::string>{"LogWindow"}));
    EXPECT_TRUE(services.allScriptsUsed());

    // A second modal show with nothing scripted fails the test loudly.
    EXPECT_THROW(window.Show(true), UnscriptedInteraction);
}

TEST_F(FormTest, ModalShowOfAVisibleFormIsAnError)
{
    window.Show();
    // Only a form that is not visible can be shown modally.
    EXPECT_THROW(window.Show(true), runtime::Error);
}

TEST_F(FormTest, EnterAndEscapeClickTheDefaultAndCancelButtons)
{
    struct Case {
        const char* name;
        std::function<void()> prepare;
        int key;
        Log expected;
    };
    const Case cases[] = {
        {"Enter in a text box", [this] { window.TextName.setFocus(); }, KeyReturn, {"CmdOK_Click"}},
        {"Escape in a text box", [this] { window.TextName.setFocus(); }, KeyEscape, {"CmdCancel_Click"}},
        {"Enter in a multi-line box is its own", [this] { window.TextMemo.setFocus(); }, KeyReturn, {"Form_KeyDown 13"}},
        {"Enter on a button clicks that button", [this] { window.CmdCancel.setFocus(); }, KeyReturn, {"CmdCancel_Click"}},
        {"a disabled Default button is skipped", [this] { window.CmdOK.setEnabled(false); }, KeyReturn, {"Form_KeyDown 13"}},
        {"no Default button", [this] { window.CmdOK.setDefault(false); }, KeyReturn, {"Form_KeyDown 13"}},
        {"a new Default button replaces the old", [this] { window.CmdCancel.setDefault(true); }, KeyReturn, {"CmdCancel_Click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.Unload();
        window.Show();
        // KeyPreview is on, so the form sees each key first. In the cases where no button takes
        // Enter, the key reaches Form_KeyDown, which logs the key code.
        window.setKeyPreview(true);
        c.prepare();
        window.log.clear();
        window.userKeyDown(c.key);
        EXPECT_EQ(window.log, c.expected);
    }
    // CmdOK is no longer Default after the loop because the last case made CmdCancel Default, and
    // naming a new Default button clears the old one. No Unload runs after that case.
    EXPECT_FALSE(window.CmdOK.Default());
}

TEST_F(FormTest, TypingGoesThroughKeyPreviewIntoTheActiveTextBox)
{
    showAndClearLog();
    window.setKeyPreview(true);
    window.userType("abc1234");
    EXPECT_EQ(window.TextName.Text(), "ABC123") << "upper-cased by the form, cut at MaxLength 6";
    // Seven keys give six Change events: the seventh key, past MaxLength, is dropped without
    // firing a Change.
    EXPECT_EQ(std::count(window.log.begin(), window.log.end(), "TextName_Change"), 6);
    // Backspace removes the last character, taking the text from six characters to five.
    window.userKeyPress(KeyBack);
    EXPECT_EQ(window.TextName.Text(), "ABC12");
    // An edit the toolkit reports whole (a paste) is held to MaxLength as typing is.
    window.TextName.userSetText("pasted text");
    EXPECT_EQ(window.TextName.Text(), "pasted");
    // After the cut, the caret sits at the end of the kept text, at position 6.
    EXPECT_EQ(window.TextName.SelStart(), 6);

    window.TextMemo.setFocus();
    window.userType("a");
    window.userKeyPress(KeyReturn);
    window.userType("b");
    // In the multi-line box Enter inserts a CR LF pair instead of clicking the Default button, and
    // the letters are still upper-cased.
    EXPECT_EQ(window.TextMemo.Text(), "A\r\nB");

    window.userKeyDown(KeyTab);
    EXPECT_EQ(window.ActiveControl(), &window.Combo);
    // The extra argument reverses the Tab, moving the focus back from Combo to TextMemo.
    window.userKeyDown(KeyTab, 1);
    EXPECT_EQ(window.ActiveControl(), &window.TextMemo);
}

TEST_F(FormTest, HidingOrDisablingTheFocusedControlOrItsContainerMovesTheFocusOn)
{
    struct Case {
        const char* name;
        Control& focused;
        std::function<void()> act;
        Log expected;
        const Control* active;
    };
    // Disables every control the form lists except the one that is kept.
    auto disableAllBut = [this](const Control& kept) {
        for (Control* control : window.controls())
            if (control != &kept)
                control->setEnabled(false);
    };
    const Case cases[] = {
        {"disabled", window.TextName, [this] { window.TextName.setEnabled(false); }, {"TextName_LostFocus", "TextMemo_GotFocus"}, &window.TextMemo},
        {"hidden", window.TextMemo, [this] { window.TextMemo.setVisible(false); }, {"TextMemo_LostFocus", "Combo_GotFocus"}, &window.Combo},
        {"its frame disabled", window.OptInner[0], [this] { window.Frame1.setEnabled(false); },
         {"OptInner(0)_LostFocus", "Check1_GotFocus"}, &window.Check1},
        {"its frame hidden", window.OptInner[1], [this] { window.Frame1.setVisible(false); },
         {"OptInner(1)_LostFocus", "Check1_GotFocus"}, &window.Check1},
        {"another control disabled", window.TextName, [this] { window.Combo.setEnabled(false); }, {}, &window.TextName},
        {"the last usable control", window.CmdCancel,
         [&] {
             disableAllBut(window.CmdCancel);
             // The log is cleared inside the action so that only the final disable is compared.
             // With nowhere usable left, LostFocus fires and no control becomes active.
             window.log.clear();
             window.CmdCancel.setEnabled(false);
         },
         {"CmdCancel_LostFocus"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Unloading brings back the design state, undoing what the previous case hid or disabled.
        window.Unload();
        window.Show();
        c.focused.setFocus();
        window.log.clear();
        c.act();
        EXPECT_EQ(window.log, c.expected);
        EXPECT_EQ(window.ActiveControl(), c.active);
    }

    // Keys keep reaching the model: typing goes into the new field, Enter clicks the Default button.
    window.Unload();
    window.Show();
    window.TextName.setEnabled(false);
    // Disabling TextName sent the focus to TextMemo, so the typing lands there. KeyPreview is not
    // turned on after this reload, so the text is not upper-cased.
    window.userType("ab");
    EXPECT_EQ(window.TextMemo.Text(), "ab");
    window.Combo.setFocus();
    window.log.clear();
    // Enter in the combo still clicks CmdOK, the Default button.
    window.userKeyDown(KeyReturn);
    EXPECT_EQ(window.log, (Log{"CmdOK_Click"}));

    // A hidden form drops the focus quietly and gives it to the first usable control when it shows.
    window.Hide();
    window.log.clear();
    window.Combo.setVisible(false);
    // Combo had the focus when the form hid. Hiding Combo now drops the focus without firing
    // LostFocus.
    EXPECT_EQ(window.ActiveControl(), nullptr);
    // TextName is still disabled and Combo hidden, so showing the form gives the focus to
    // TextMemo.
    window.Show();
    EXPECT_EQ(window.log, (Log{"Form_Activate", "TextMemo_GotFocus", "Form_Paint"}));
}

TEST_F(FormTest, F1OpensTheHelpAtTheFormsTopicOrItsContents)
{
    showAndClearLog();
    // With no HelpContextID set, F1 opens the help contents. After 42 is set, F1 opens topic 42
    // with a different command.
    window.userKeyDown(KeyF1);
    window.setHelpContextID(42);
    EXPECT_EQ(window.userKeyDown(KeyF1), 0);
    ASSERT_EQ(services.helpShown().size(), 2U);
    EXPECT_EQ(services.helpShown()[0].command, 3) << "the contents";
    EXPECT_EQ(services.helpShown()[1].command, 1);
    EXPECT_EQ(services.helpShown()[1].topic, 42);
}

TEST_F(FormTest, AHandlerThatUnloadsItsFormLeavesItUnloadedWhateverTheUserDoesNext)
{
    showAndClearLog();
    // The Click fired by Enter unloads the form in the middle of the key event.
    window.CmdOK.Click = [this] { window.Unload(); };
    window.userKeyDown(KeyReturn);
    ASSERT_FALSE(window.isLoaded());
    // The rest of what the user did in the same moment reaches a window that is gone.
    window.userType("a");
    window.userKeyUp(KeyReturn);
    window.CmdOK.userClick();
    window.Check1.userClick();
    window.TextName.userSetText("x");
    window.Combo.userSelect(1);
    window.TextName.userMouseDown(1, 0, 10, 10);
    EXPECT_FALSE(window.isLoaded());
    EXPECT_EQ(window.loads, 1);
}

} // namespace
} // namespace platform
