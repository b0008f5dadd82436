/*
 * Drives the main window's Options settings through simulated clicks: the auto-save tick, which is
 * mirrored in the book, and the report output items. Each output item is only accepted when its
 * program's file is present. The second test builds a separate service set and window for each
 * case, so no choice carries over from one case to the next.
 */
#include "MainTest.h"
#include "support/FileBytes.h"

namespace {

using OptionsTest = MainTest;

// One click sets both the menu tick and the book's flag, and a second click clears the flag again.
TEST_F(OptionsTest, AutoSaveFollowsItsTick)
{
    cancelWizard();
    start();

    ui.OptionAutoSave.userClick();
    EXPECT_TRUE(ui.OptionAutoSave.Checked());
    EXPECT_TRUE(main.book.AutoSave);

    ui.OptionAutoSave.userClick();
    EXPECT_FALSE(main.book.AutoSave);
}

// Choosing a report output ticks it when its program is there; otherwise it says so, greys the
// item out and leaves the choice as it was.
TEST_F(OptionsTest, OutputChoiceNeedsItsProgram)
{
    struct Case {
        const char* name;
        std::vector<std::string> present; // beside the Windows and program folder
        // A pointer to member picks which menu item of MainControls the case clicks, so one loop
        // covers all three items.
        platform::Menu mainwindow::MainControls::*item;
        reports::ReportOutput chosen;
        bool wordPad;
        std::string message;
    };
    using R = reports::ReportOutput;
    const Case cases[] = {
        {"notepad", {"NOTEPAD.EXE"}, &mainwindow::MainControls::NotepadItem, R::Notepad, false, ""},
        {"notepad missing", {}, &mainwindow::MainControls::NotepadItem, R::Datapeek, false, "Cannot find Notepad.exe"},
        {"write", {"WRITE.EXE"}, &mainwindow::MainControls::WriteItem, R::Write, false, ""},
        {"write missing", {}, &mainwindow::MainControls::WriteItem, R::Datapeek, false, "Cannot find WRITE.EXE or WORDPAD.EXE"},
        {"viewer missing", {}, &mainwindow::MainControls::DatapeekItem, R::Datapeek, false,
         "Cannot find DATAPEEK.EXE\r\rPlease make sure it is in the same\rDirectory as the Quillbook EXE file"},
        // Folders of any name (each case's name is its folder's).
        {"viewer in Caf\xC3\xA9", {"datapeek"}, &mainwindow::MainControls::DatapeekItem, R::Datapeek, false, ""},
        {"notepad in \xE5\xB8\xB3\xE7\xB0\xBF", {"NOTEPAD.EXE"}, &mainwindow::MainControls::NotepadItem, R::Notepad, false, ""},
        {"write in Ksi\xC4\x99gi", {"WRITE.EXE"}, &mainwindow::MainControls::WriteItem, R::Write, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder under the fixture folder, named after the case, and that
        // folder serves as both the Windows folder and the program folder.
        const auto windows = folder / c.name;
        std::filesystem::create_directory(windows);
        platform::ScriptedServices fresh;
        fresh.setWindowsFolder(windows);
        fresh.setProgramFolder(windows);
        // The files are written empty, because only their presence is looked for.
        for (const std::string& file : c.present)
            writeBytes(windows / file, "");
        mainwindow::Main window(fresh, folder.path());
        cancelWizard(fresh);
        window.Show();
        // A missing program raises one message box, so its OK is queued before the click; cases
        // that expect no message queue nothing.
        if (!c.message.empty())
            fresh.answerMessageBox(platform::Answer::OK);
        platform::Menu& item = mainwindow::MainWindowAccess(window).controls().*c.item;

        item.userClick();

        const reports::ReportHost& reports = window;
        EXPECT_EQ(reports.ChosenOutput(), c.chosen);
        // The WordPad flag is expected false in every case here, even where WRITE.EXE is present.
        EXPECT_EQ(reports.UseWordPad(), c.wordPad);
        // The item is greyed out exactly when a message was expected.
        EXPECT_EQ(item.Enabled(), c.message.empty());
        EXPECT_EQ(fresh.messageTexts(), c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
    }
}

} // namespace
