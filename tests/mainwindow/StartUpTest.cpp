/*
 * Starts the main window on scripted services with a settings file written into the test folder,
 * and checks how start-up reads that file: which company it reopens, the fonts, grid widths,
 * window place and editor it takes, and what it reports when a section line is wrong or a file
 * cannot be read. Most tests use MainTest's start, writeSettings and fullSettings. Tests that need
 * a record of only their own messages build their own ScriptedServices and Main. Exit writes the
 * settings back, and several tests compare the result byte for byte with what they wrote. Answers
 * and cancelWizard are queued before the step that consumes them.
 */
#include <sys/stat.h>

#include <array>
#include <functional>

#include "MainTest.h"
#include "runtime/PathText.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"

namespace {

// Width of each of the 14 grid columns when no settings file is found, indexed by column.
constexpr std::array<double, 14> DefaultWidths{350, 1, 870, 650, 400, 375, 1845, 1335, 1335, 390, 390, 690, 690, 600};

using StartUpTest = MainTest;

TEST_F(StartUpTest, WithoutSettingsFileStartsSilentlyOnAnEmptyBookWithDefaults)
{
    // With no settings file the start-up wizard shows, and cancelling it leaves an empty book.
    cancelWizard();
    start();

    // The only modal window shown is the wizard.
    EXPECT_EQ(services.modalForms(), std::vector<std::string>{"Start"});
    EXPECT_TRUE(services.messageBoxes().empty());
    EXPECT_EQ(main.book.ledger.Transactions.UpperBound(), 0);
    EXPECT_TRUE(access.fileToOpen().empty());
    for (int col = 0; col < mainwindow::GridColumnCount; ++col)
        EXPECT_EQ(ui.QRYGrid.ColWidth(col), DefaultWidths[static_cast<std::size_t>(col)]) << col;
    EXPECT_EQ(main.reportDesk.Settings.FontName, "ARIAL");
    EXPECT_EQ(main.reportDesk.Settings.FontSize, "8");
    // Row 0 is the heading row; its first two columns have no title.
    EXPECT_EQ(gridRow(0), "\t\tDate\tRef\tType\tVat\tMemo\tPayment\tReceipt\tRec\tPd?\tBank\tCust\tCat");
    EXPECT_TRUE(ui.DatapeekItem.Checked());
    // Save stays disabled while no book is open.
    EXPECT_FALSE(ui.SaveItem.Enabled());
}

TEST_F(StartUpTest, FullSettingsFileReopensTheLastCompanyWithItsSettings)
{
    // The company is written with 12 transactions, which the count check below matches.
    const auto company = writeCompany("Shop.QBD", 12);
    std::vector<std::string> lines = fullSettings(company);
    lines[24] = "notepad";
    writeSettings(lines);
    writeBytes(folder / "NOTEPAD.EXE", "");

    start();

    EXPECT_TRUE(services.messageBoxes().empty());
    EXPECT_EQ(main.book.ledger.Transactions.UpperBound(), 12);
    EXPECT_EQ(main.book.CurrentDataFilePath, company);
    // The caption carries the company name read from the book.
    EXPECT_EQ(main.Caption(), "Quillbook 2000-32 : Test Company");
    EXPECT_EQ(ui.QRYGrid.ColWidth(6), 2500);
    EXPECT_EQ(main.reportDesk.Settings.FontName, "COURIER NEW");
    EXPECT_EQ(main.reportDesk.Settings.LeftMargin, 120);
    EXPECT_EQ(main.reportDesk.Settings.TopMargin, 240);
    EXPECT_TRUE(main.book.AutoSave);
    EXPECT_TRUE(ui.OptionAutoSave.Checked());
    EXPECT_TRUE(ui.NotepadItem.Checked());
    EXPECT_FALSE(ui.DatapeekItem.Checked());
    EXPECT_EQ(main.Left(), 700);
    EXPECT_EQ(main.Top(), 600);
    EXPECT_EQ(main.Width(), 12000);
    EXPECT_EQ(main.Height(), 8400);
    EXPECT_TRUE(ui.SaveItem.Enabled());
    // The filter combo shows its choice padded to 20 characters.
    EXPECT_EQ(ui.ComboMainFilters.Text(), "All Off             ");
    EXPECT_EQ(ui.QRYGrid.TextMatrix(1, 2), "01/Jan/2025");
}

TEST_F(StartUpTest, SevenLinesTakeTheFontsButReopenNothing)
{
    const auto company = writeCompany("Shop.QBD", 3);
    std::vector<std::string> lines = fullSettings(company);
    // Seven lines hold the last-file and font sections only; the grid section is missing, so
    // reading ends there.
    lines.resize(7);
    writeSettings(lines);

    cancelWizard();
    start();

    EXPECT_TRUE(services.messageBoxes().empty());
    // The last file name is remembered as the file to open, yet the book stays empty.
    EXPECT_EQ(access.fileToOpen(), company);
    EXPECT_EQ(main.book.ledger.Transactions.UpperBound(), 0);
    EXPECT_EQ(main.reportDesk.Settings.FontName, "COURIER NEW");
    EXPECT_EQ(main.reportDesk.Settings.FontSize, "10");
    // Column 6 keeps its default width because the grid section was never read.
    EXPECT_EQ(ui.QRYGrid.ColWidth(6), 1845);
}

// A wrong section line is complained of once (the first reading is silent) and ends the reading.
TEST_F(StartUpTest, WrongSectionLinesAreComplainedOfOnce)
{
    struct Case {
        std::size_t line;
        std::string text;
        std::string complaint;
    };
    const Case cases[] = {
        {0, "[Wrong]", "Expected [Last File Name] section, found '[Wrong]' - Load the file you require manually"},
        {2, "Fonts", "Expected [Fonts] section, found 'Fonts' - Choose a font from the font menu"},
        {7, "Grid Settings", "Expected [Grid Settings] section, found 'Grid Settings' - Will use default grid settings"},
        {23, "[Editor]", "Expected [System Editor] section, found '[Editor]' - Using QB Viewer as default System Editor"},
    };
    for (const Case& c : cases) {
        // Fresh services record only this case's messages.
        platform::ScriptedServices fresh;
        fresh.setProgramFolder(folder.path());
        // One OK is queued because each case expects exactly one complaint.
        fresh.answerMessageBox(platform::Answer::OK);
        mainwindow::Main window(fresh, folder.path());
        // When the first line is wrong the wizard shows and is cancelled here; the other cases run
        // without it.
        if (c.line == 0)
            cancelWizard(fresh);
        std::vector<std::string> lines = fullSettings(writeCompany("Shop.QBD", 2));
        lines[c.line] = c.text;
        writeSettings(lines);

        window.Show();

        EXPECT_EQ(fresh.messageTexts(), std::vector<std::string>{c.complaint}) << c.line;
        // The book stays empty in every case.
        EXPECT_EQ(window.book.ledger.Transactions.UpperBound(), 0) << c.line;
    }
}

// A book the settings name that is no regular file, or a file of one endless line, never holds up
// the start: it goes on at once to the start-up wizard on an empty book, the message quoting a
// bounded part of the line. A settings file that is no regular file is read as a missing one.
TEST_F(StartUpTest, AFileThatCannotBeReadNeverHoldsUpTheStart)
{
    const std::filesystem::path book = folder / "Shop.QBD";
    const struct {
        const char* name;
        std::function<void()> make;
        std::vector<std::string> messages;
    } cases[] = {
        {"the book a FIFO", [&] { ASSERT_EQ(::mkfifo(book.c_str(), 0600), 0); },
         {"Error while attempting to determine Version of QB data file : Path/File access error"}},
        {"the book one endless line", [&] { writeBytes(book, std::string(3 << 20, 'x')); },
         {"Not a Quillbook Data File : Expected [Company Name] section, found '" + std::string(1024, 'x')
          + "...'  - Aborting Load"}},
        {"the settings a FIFO",
         [&] {
             // The settings are replaced by a FIFO, which is read as a missing file, so no message
             // appears and the wizard shows.
             std::filesystem::remove(settingsFile());
             ASSERT_EQ(::mkfifo(settingsFile().c_str(), 0600), 0);
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are removed first so each case starts clean and mkfifo finds no file in its
        // way.
        std::filesystem::remove(book);
        std::filesystem::remove(settingsFile());
        // The settings name the book path that each case's make step fills in.
        writeSettings(fullSettings(book));
        c.make();
        platform::ScriptedServices fresh;
        fresh.setProgramFolder(folder.path());
        fresh.answerMessageBox(platform::Answer::OK);
        cancelWizard(fresh); // nothing was reopened
        mainwindow::Main window(fresh, folder.path());

        window.Show();

        EXPECT_EQ(fresh.messageTexts(), c.messages);
        EXPECT_EQ(window.book.ledger.Transactions.UpperBound(), 0);
    }
}

TEST_F(StartUpTest, SectionsAreKnownByTheirFirstFourCharactersInAnyCase)
{
    const auto company = writeCompany("Shop.QBD", 4);
    std::vector<std::string> lines = fullSettings(company);
    // The four characters compared include the opening bracket, so "[FONTS SECTION]" matches
    // "[Fon" in any case, while the earlier "Fonts" without a bracket did not.
    lines[2] = "[FONTS SECTION]";
    lines[7] = "[gRiD";
    writeSettings(lines);

    start();

    EXPECT_TRUE(services.messageBoxes().empty());
    EXPECT_EQ(main.book.ledger.Transactions.UpperBound(), 4);
}

// A maximised window keeps the place and size it goes back to when restored, in the settings
// file's place lines as a Normal window's are, so they outlast a restart.
TEST_F(StartUpTest, AMaximisedWindowKeepsItsNormalPlaceAcrossARestart)
{
    std::vector<std::string> lines = fullSettings(writeCompany("Shop.QBD", 1));
    lines[25] = "000002";
    writeSettings(lines);
    const std::string before = readBytes(settingsFile());

    start();
    EXPECT_EQ(main.WindowState(), platform::Maximized);
    // The desktop gives the maximised window the whole screen.
    main.userMove(0, 0);
    main.userResize(services.screenWidth(), services.screenHeight(), services.screenWidth() - 120,
                    services.screenHeight() - 405);
    // The normal place and size stay those read from the settings, not the full-screen ones.
    EXPECT_EQ(main.NormalLeft(), 700);
    EXPECT_EQ(main.NormalTop(), 600);
    EXPECT_EQ(main.NormalWidth(), 12000);
    EXPECT_EQ(main.NormalHeight(), 8400);

    // The file is removed so that Exit must write it afresh; identical bytes prove the normal
    // place was stored.
    std::filesystem::remove(settingsFile());
    services.answerMessageBox(platform::Answer::No); // no backup
    ui.ExitItem.userClick();
    EXPECT_EQ(readBytes(settingsFile()), before);
}

TEST_F(StartUpTest, WindowWiderThanSixteenBitsStillReopensAndStaysOnScreen)
{
    std::vector<std::string> lines = fullSettings(writeCompany("Shop.QBD", 5));
    // 38400 is above 32767, the largest signed 16-bit value, and is wider than the screen.
    lines[27] = "038400";
    lines[28] = "020000";
    writeSettings(lines);

    start();

    EXPECT_TRUE(services.messageBoxes().empty());
    EXPECT_EQ(main.book.ledger.Transactions.UpperBound(), 5);
    // The width is held to the screen width, and the window is moved to the left edge.
    EXPECT_EQ(main.Width(), services.screenWidth());
    EXPECT_EQ(main.Left(), 0);
}

TEST_F(StartUpTest, SettingsAreWrittenBackByteForByte)
{
    writeSettings(fullSettings(writeCompany("Shop.QBD", 5)));
    const std::string before = readBytes(settingsFile());
    start();
    // Removing the file proves that Exit writes a new one, rather than leaving the old one in
    // place.
    std::filesystem::remove(settingsFile());
    services.answerMessageBox(platform::Answer::No); // no backup

    ui.ExitItem.userClick();

    EXPECT_TRUE(services.programEnded());
    EXPECT_EQ(readBytes(settingsFile()), before);
}

// A book opened through the dialog is the last file in the settings and is reopened, and offered
// by the Open dialog, at the next start, whatever the characters of its name. A name that
// Windows-1252 holds is stored as it always was.
TEST_F(StartUpTest, TheLastBookIsReopenedWhateverItsName)
{
    writeSettings(fullSettings(writeCompany("Shop.QBD", 5)));
    // Each run builds a new program on the same folder and clock, as a restart would, and exits it
    // with no backup.
    const auto run = [this](const std::function<void(mainwindow::Main&, platform::ScriptedServices&)>& act) {
        platform::ScriptedServices scripted;
        scripted.setNow(services.now());
        scripted.setProgramFolder(folder.path());
        scripted.setWindowsFolder(folder.path());
        mainwindow::Main program{scripted, folder.path()};
        program.Show();
        act(program, scripted);
        // Queued after act, so any answers queued inside act are consumed first.
        scripted.answerMessageBox(platform::Answer::No); // no backup
        mainwindow::MainWindowAccess(program).controls().ExitItem.userClick();
        EXPECT_TRUE(scripted.programEnded());
    };
    const std::string folderText = runtime::textOfPath(folder.path());
    const struct {
        std::string name;
        std::string storedAs;
    } cases[] = {
        {"Caf\xC3\xA9/Shop.QBD", folderText + "/Caf\xE9/Shop.QBD"},
        {"Ksi\xC4\x99gi/Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 2025.QBD", ""},
        {"\xE5\xB8\xB3\xE7\xB0\xBF/book.QBD", ""},
    };
    // Each book gets one more transaction (7, 8, then 9), so the reopened count shows that the new
    // book is the one loaded.
    int count = 6;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The book's subfolder is created before writeCompany writes into it.
        std::filesystem::create_directories((folder / c.name).parent_path());
        const std::filesystem::path book = writeCompany(c.name, ++count);
        run([&](mainwindow::Main& program, platform::ScriptedServices& scripted) {
            scripted.answerFileDialog(runtime::textOfPath(book));
            mainwindow::MainWindowAccess(program).controls().LoadItem.userClick();
            EXPECT_EQ(program.book.CurrentDataFilePath, book);
        });
        const std::string settings = readBytes(settingsFile());
        const std::string lastFile = runtime::textOfPath(book);
        // The first section holds exactly the last file's path, with CRLF line ends.
        EXPECT_EQ(settings.substr(0, settings.find("\r\n[Fonts")), "[Last File Name Section]\r\n" + lastFile);
        if (!c.storedAs.empty()) {
            EXPECT_EQ(lastFile, c.storedAs);
        }

        run([&](mainwindow::Main& program, platform::ScriptedServices& scripted) {
            EXPECT_EQ(program.book.CurrentDataFilePath, book);
            EXPECT_EQ(program.book.ledger.Transactions.UpperBound(), count);
            // The dialog is cancelled; only the file name it proposes is checked.
            scripted.cancelFileDialog();
            mainwindow::MainWindowAccess(program).controls().LoadItem.userClick();
            ASSERT_FALSE(scripted.fileDialogs().empty());
            EXPECT_EQ(runtime::pathFromText(scripted.fileDialogs().back().fileName), book);
        });
    }
}

TEST_F(StartUpTest, ZeroWidthColumnIsWrittenAsOneTwip)
{
    cancelWizard();
    start();
    // Column 3 is set to zero width.
    ui.QRYGrid.setColWidth(3, 0);
    services.answerMessageBox(platform::Answer::No);

    ui.ExitItem.userClick();

    const std::string written = readBytes(settingsFile());
    // Columns 1 to 4 are written as 1, 870, 1 and 400, each as six digits on its own CRLF line, so
    // the zero is stored as 1.
    EXPECT_NE(written.find("\r\n000001\r\n000870\r\n000001\r\n000400\r\n"), std::string::npos) << written;
    // Reading the grid loads the unloaded window again, and with it the wizard.
    cancelWizard();
    // Reading the width back gives 1, not 0.
    EXPECT_EQ(ui.QRYGrid.ColWidth(3), 1);
}

TEST_F(StartUpTest, FailedSettingsWriteKeepsTheOldFileAndShutDownGoesOn)
{
    // These settings name no company.
    writeSettings(fullSettings(""));
    const std::string before = readBytes(settingsFile());
    cancelWizard();
    start();
    services.answerMessageBox(platform::Answer::OK);
    services.answerMessageBox(platform::Answer::No); // no backup
    {
        // While this limit is in scope, files cannot grow past 16 bytes, so the settings write
        // fails; leaving the block lifts the limit.
        const FileSizeLimit full(16);
        ui.ExitItem.userClick();
    }

    ASSERT_EQ(services.messageTexts().size(), 2u);
    // The first message is the write error, and shutting down still goes on after it.
    EXPECT_EQ(services.messageTexts().front().rfind("Error Writing INI File: ", 0), 0u);
    EXPECT_TRUE(services.programEnded());
    // The failed write leaves the old file unchanged.
    EXPECT_EQ(readBytes(settingsFile()), before);
}

} // namespace
