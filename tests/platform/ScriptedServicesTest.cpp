/*
 * Checks a test double for the platform services. Answers are queued before the code under test
 * asks for them, and each call takes the next queued answer of its kind. Every box, dialog and
 * outward action is recorded so a test can inspect it afterwards. A call nobody scripted throws
 * UnscriptedInteraction, which these tests require to lie outside std::exception. Cancelled file
 * and printer dialogs raise the runtime's dialog-cancelled error only when the dialog asks for it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ScriptedServices.h"
#include "runtime/Error.h"

namespace platform {
namespace {

TEST(ScriptedServicesTest, MessageBoxesAreAnsweredInOrderAndRecordedWhole)
{
    ScriptedServices services;
    // Answers queue per kind: the first messageBox call below takes No and the second takes OK, so
    // the order of these two lines must match the order of the calls.
    services.answerMessageBox(Answer::No);
    services.answerMessageBox(Answer::OK);
    // A beep is only recorded; it takes neither of the queued message box answers.
    services.beep(Beep::Question);
    // The brace list gives the text, title, buttons, icon and default button number, and leaves
    // the help file and help context at their defaults.
    const Answer first = services.messageBox({"Delete filter set-up 'X' ?", "Quillbook 2000-32", Buttons::YesNo, Icon::Question, 2});
    // The same list with the optional help file and help context, to show that trailing fields are
    // kept too.
    const Answer second = services.messageBox({"Saved", "Quillbook 2000-32", Buttons::OK, Icon::Information, 1, "QBMAIN.HLP", 60});
    EXPECT_EQ(first, Answer::No);
    EXPECT_EQ(second, Answer::OK);
    ASSERT_EQ(services.messageBoxes().size(), 2u);
    const ShownMessageBox& shown = services.messageBoxes()[0];
    EXPECT_EQ(shown.box.title, "Quillbook 2000-32");
    EXPECT_EQ(shown.box.buttons, Buttons::YesNo);
    EXPECT_EQ(shown.box.icon, Icon::Question);
    EXPECT_EQ(shown.box.defaultButton, 2);
    // A box given no help file records an empty one, not the value of the other box.
    EXPECT_EQ(shown.box.helpFile, "");
    EXPECT_EQ(services.messageBoxes()[1].box.helpFile, "QBMAIN.HLP");
    EXPECT_EQ(services.messageBoxes()[1].box.helpContext, 60);
    // messageTexts gives only the text of each box, in the order the boxes were shown.
    EXPECT_EQ(services.messageTexts(), (std::vector<std::string>{"Delete filter set-up 'X' ?", "Saved"}));
    EXPECT_EQ(services.beeps(), (std::vector<Beep>{Beep::Question}));
    // Both queued answers were taken, so nothing is left over.
    EXPECT_TRUE(services.allScriptsUsed());
}

TEST(ScriptedServicesTest, WhatNobodyScriptedFailsLoudlyAndNamesItself)
{
    // Each case names what it triggers and runs its action on a fresh services object. It also
    // gives the text that the thrown error's message must contain, so a failure points at the
    // unscripted call.
    struct Case {
        const char* name;
        std::function<void(ScriptedServices&)> action;
        std::string mention;
    };
    const Case cases[] = {
        {"message box", [](ScriptedServices& s) { s.messageBox({"Surprise!", "T", Buttons::OK, Icon::None, 1}); }, "Surprise!"},
        {"answer that is not a button of the box",
         [](ScriptedServices& s) {
             // A queued answer that is not one of the box's buttons (Cancel against YesNo) counts
             // as unscripted instead of being returned.
             s.answerMessageBox(Answer::Cancel);
             s.messageBox({"Sure?", "T", Buttons::YesNo, Icon::Question, 2});
         },
         "Sure?"},
        {"input box", [](ScriptedServices& s) { s.inputBox("Amount?", "T", ""); }, "Amount?"},
        {"file dialog",
         [](ScriptedServices& s) {
             FileDialog d;
             d.title = "Open Data File";
             // The title is the only text this dialog has, so it is what the error must name.
             s.fileDialog(d);
         },
         "Open Data File"},
        {"printer dialog",
         [](ScriptedServices& s) {
             PrinterDialog d;
             d.title = "Print";
             s.printerDialog(d);
         },
         "Print"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedServices services;
        // The handler order matters. If UnscriptedInteraction derived from std::exception, the
        // first handler would catch it, and so could the code under test's own error traps.
        try {
            c.action(services);
            // Reaching this line means the action returned normally, which is a failure in itself.
            ADD_FAILURE() << "nothing thrown";
        } catch (const std::exception&) {
            ADD_FAILURE() << "an error the system's own traps would swallow";
        } catch (const UnscriptedInteraction& e) {
            EXPECT_NE(std::string(e.what()).find(c.mention), std::string::npos) << e.what();
        }
    }
}

TEST(ScriptedServicesTest, CancelledDialogsRaiseError32755OnlyWhenAskedTo)
{
    struct Case {
        const char* name;
        bool cancelError;
        bool printer;
    };
    const Case cases[] = {
        {"file dialog, cancel raises", true, false},
        {"file dialog, cancel answers empty", false, false},
        {"printer dialog, cancel raises", true, true},
        {"printer dialog, cancel answers false", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedServices services;
        // Each case scripts a cancel for one kind of dialog only, and only that kind is then
        // shown.
        c.printer ? services.cancelPrinterDialog() : services.cancelFileDialog();
        FileDialog file;
        file.cancelError = c.cancelError;
        // fileName is preset so the end of the loop can check that a cancel writes nothing back
        // into the caller's dialog.
        file.fileName = "before.QBD";
        PrinterDialog printer;
        printer.cancelError = c.cancelError;
        try {
            if (c.printer)
                EXPECT_FALSE(services.printerDialog(printer));
            else
                EXPECT_EQ(services.fileDialog(file), "");
            // This is reached only when nothing was thrown, which is right only for the cases that
            // did not set cancelError.
            EXPECT_FALSE(c.cancelError) << "no error raised";
        } catch (const runtime::Error& e) {
            EXPECT_TRUE(c.cancelError);
            EXPECT_EQ(e.number(), runtime::DialogCancelled);
        }
        // In the printer cases the file dialog is never shown, so this holds trivially; in the
        // file cases it shows that a cancel leaves the name alone.
        EXPECT_EQ(file.fileName, "before.QBD");
    }
}

TEST(ScriptedServicesTest, ConfirmedDialogsFillInTheChoice)
{
    ScriptedServices services;
    // The scripted answer carries both the chosen path and the filter index, and a confirmed
    // dialog copies both into the caller's object.
    services.answerFileDialog("C:\\DATA\\ACME.QBD", 2);
    // 3 is the copy count written into the printer dialog on confirmation.
    services.answerPrinterDialog(3);
    FileDialog file;
    file.filter = "Data Files (*.QBD)|*.QBD|All (*.*)|*.*";
    PrinterDialog printer;
    EXPECT_EQ(services.fileDialog(file), "C:\\DATA\\ACME.QBD");
    EXPECT_EQ(file.fileName, "C:\\DATA\\ACME.QBD");
    EXPECT_EQ(file.filterIndex, 2);
    EXPECT_TRUE(services.printerDialog(printer));
    EXPECT_EQ(printer.copies, 3);
    ASSERT_EQ(services.fileDialogs().size(), 1u);
    // fileDialogs records the dialog as it was passed in, so the caller's filter can be compared
    // afterwards.
    EXPECT_EQ(services.fileDialogs()[0].filter, file.filter);
}

TEST(ScriptedServicesTest, OutwardActionsAreRecordedAndStateIsSettable)
{
    ScriptedServices services;
    services.setNow(runtime::Date(40000.5));
    services.setKeyDown(KeyControl);
    // findWindow then answers true only for this exact name, as the SciCalc and Notepad checks
    // below show.
    services.setRunningWindow("SciCalc");
    services.setClipboardText("12.50");
    EXPECT_TRUE(services.startProgram("Notepad.exe QB.TXT", WindowStyle::NormalFocus));
    services.sendKeys("%C");
    services.showHelp(1, 0);
    // shellOpen returns 42 without any scripting, and this test relies on that.
    EXPECT_EQ(services.shellOpen("QB.XLS"), 42);
    // activateWindow succeeds until setActivateWindowResult(false) is called. Both attempts are
    // recorded either way, as activatedWindows shows.
    EXPECT_TRUE(services.activateWindow("Calculator"));
    services.setActivateWindowResult(false);
    EXPECT_FALSE(services.activateWindow("Calculator"));
    services.setMousePointer(11);

    EXPECT_EQ(services.now(), runtime::Date(40000.5));
    EXPECT_TRUE(services.keyIsDown(KeyControl));
    EXPECT_FALSE(services.keyIsDown(KeyTab));
    EXPECT_TRUE(services.findWindow("SciCalc"));
    EXPECT_FALSE(services.findWindow("Notepad"));
    EXPECT_EQ(services.clipboardText(), "12.50");
    ASSERT_EQ(services.startedPrograms().size(), 1u);
    EXPECT_EQ(services.startedPrograms()[0].commandLine, "Notepad.exe QB.TXT");
    EXPECT_EQ(services.sentKeys(), (std::vector<std::string>{"%C"}));
    EXPECT_EQ(services.helpShown().size(), 1u);
    EXPECT_EQ(services.openedFiles(), (std::vector<std::filesystem::path>{"QB.XLS"}));
    EXPECT_EQ(services.activatedWindows(), (std::vector<std::string>{"Calculator", "Calculator"}));
    EXPECT_EQ(services.mousePointer(), 11);
}

} // namespace
} // namespace platform
