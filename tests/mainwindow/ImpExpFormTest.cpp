/*
 * Tests the exchange window against a copy of a fixture company file. Each test opens the window
 * for one kind of record in one direction. It drives the window's lists and buttons, and the
 * scripted `services` stand in for file dialogs, message boxes and program starts. It then checks
 * the controls, the bytes written and the book afterwards. Answers are queued on `services` before
 * the click that raises the dialog or message, and they are used in the order the window asks, so
 * the order of the answerFileDialog and answerMessageBox calls in a test must match the order of
 * the questions.
 */
#include "MainTest.h"

#include "runtime/Text.h"
#include "support/FileBytes.h"

namespace {

using mainwindow::ImpExpForm;

// Each SetUp copies this file into the test's folder, so the tests edit their own copy and the
// fixture keeps its bytes.
const std::filesystem::path Fixture = std::filesystem::path(QB_TEST_DATA) / "company.QBD";

// The main window started on a copy of tests/data/company.QBD (000010 INV001, 000011 CHQ100 live,
// the grid in reference order), with the exchange window shown in a mode.
class ImpExpFormTest : public MainTest {
protected:
    // The copy and the settings naming it are both in place before start(), which is the step that
    // brings the main window up.
    void SetUp() override
    {
        std::filesystem::copy_file(Fixture, company);
        writeSettings(fullSettings(company));
        start();
    }

    // Returns the `form` member itself, so a test may use the result or `form` alike. Calling it
    // again after Cancel shows the window afresh in the new mode, as the mode loop below relies
    // on.
    ImpExpForm& open(datafile::ExchangeKind kind, bool importing)
    {
        if (importing)
            form.ShowToImport(kind, false);
        else
            form.ShowToExport(kind, false);
        return form;
    }

    // Chooses `bytes`, written to a file, as the import source.
    std::filesystem::path selectSource(const std::string& bytes, const std::string& name = "IN.EXP")
    {
        // The path is queued as the file dialog's answer before Select File is clicked, because
        // the click opens the dialog and takes the answer from the queue.
        const auto path = folder / name;
        writeBytes(path, bytes);
        services.answerFileDialog(path.string());
        form.CmdSelectFile.userClick();
        return path;
    }

    std::filesystem::path company = folder / "company.QBD";
    // This is a reference to the main window's own exchange form, so the object the tests drive is
    // the same one the menu items show.
    ImpExpForm& form = main.impExpForm;
};

// Builds one import record of 16 quoted, comma-separated fields ending in CRLF, with system ID
// 000099, the amount 10.00 as field 9 and an empty field 5. `extra` goes after field 16, so
// passing ",\"17\"" makes a 17-field line.
std::string allFieldsLine(const std::string& date, const std::string& reference, const std::string& extra = "")
{
    return "\"000099\",\"" + date + "\",\"" + reference +
           "\",\"BANK01\",\"\",\"STD\",\"SALE\",\"memo\",\"10.00\",\"\",\"\",\"0\",\"1.49\",\"0\",\"\",\"RCP\"" + extra +
           "\r\n";
}

// Each mode sets its own caption, command text, visible frame and options, and field count: 16 for
// transactions, 5 for customers and 2 for categories, the same in either direction.
TEST_F(ImpExpFormTest, EachModeSetsUpItsCaptionControlsAndFieldList)
{
    struct ModeCase {
        datafile::ExchangeKind kind;
        bool importing;
        const char* caption;
        const char* command;
        bool exportFrame;
        bool transactionOptions;
        bool separatorOptions;
        int fields;
    };
    const ModeCase cases[] = {
        {datafile::ExchangeKind::Transactions, false, "Export Transactions to ASCII file", "&Export", true, true, true, 16},
        {datafile::ExchangeKind::Customers, false, "Export Customers to ASCII file", "&Export", true, false, true, 5},
        {datafile::ExchangeKind::Categories, false, "Export Categories to ASCII file", "&Export", true, false, true, 2},
        {datafile::ExchangeKind::Transactions, true, "Import Transactions from ASCII file", "&Import", false, false, false, 16},
        {datafile::ExchangeKind::Customers, true, "Import Customers from ASCII file", "&Import", false, false, false, 5},
        {datafile::ExchangeKind::Categories, true, "Import Categories from ASCII file", "&Import", false, false, false, 2},
    };
    // Cancel at the end of each case unloads the form, so every case starts from a freshly shown
    // window rather than the previous mode's controls.
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.caption);
        open(c.kind, c.importing);
        EXPECT_EQ(form.Caption(), c.caption);
        EXPECT_EQ(form.CmdExport.Caption(), c.command);
        EXPECT_EQ(form.FrameExport.Visible(), c.exportFrame);
        EXPECT_EQ(form.FrameImport.Visible(), !c.exportFrame);
        EXPECT_EQ(form.ChkSignTrans.Visible(), c.transactionOptions);
        EXPECT_EQ(form.ChkExpandCodes.Visible(), c.transactionOptions);
        EXPECT_EQ(form.OPtTabSep.Visible(), c.separatorOptions);
        EXPECT_EQ(form.OptGridTrans.Visible(), c.transactionOptions) << "which transactions an export writes";
        EXPECT_EQ(form.CmdPreview.Visible(), c.exportFrame) << "only an export is previewed";
        // An export lists its available fields in ListAllFields, while an import lists them in
        // ListAllimpFields.
        const platform::ListBox& list = c.exportFrame ? form.ListAllFields : form.ListAllimpFields;
        EXPECT_EQ(list.ListCount(), c.fields);
        form.CmdCancel.userClick();
        EXPECT_FALSE(form.isLoaded());
    }
}

// Items are compared whole, padding and the tab before the sample value included. Import items
// begin "* " where export items begin with two spaces.
TEST_F(ImpExpFormTest, FieldItemsAreLiteralTexts)
{
    open(datafile::ExchangeKind::Transactions, false);
    EXPECT_EQ(form.ListAllFields.List(0), "  001 Tran System ID          \t- '012345'");
    EXPECT_EQ(form.ListAllFields.List(4), "  005 Tran Customer Code    \t- 'ABCDEF'");
    EXPECT_EQ(form.ListAllFields.List(15), "  016 Tran Type               \t- 'ABC'");
    form.CmdCancel.userClick();

    open(datafile::ExchangeKind::Transactions, true);
    EXPECT_EQ(form.ListAllimpFields.List(1), "* 002 Tran Date          REQ  \t- '01/Jan/94'");
    EXPECT_EQ(form.ListAllimpFields.List(3), "* 004 Tran Bank Code REQ \t- 'ABCDEF'");
    // With no file chosen yet, the source label shows only its prefix.
    EXPECT_EQ(form.Label2[3].Caption(), "Source :");
}

// Items 3 and 1 are selected in that order, yet Add places 002 before 004, so it takes the
// selected items in list order. Remove puts 002 back at index 1, its numbered place, not at the
// end of the list.
TEST_F(ImpExpFormTest, LayoutEditingMovesFieldsBetweenTheLists)
{
    open(datafile::ExchangeKind::Customers, false);
    form.ListAllFields.userSetSelected(3, true);
    form.ListAllFields.userSetSelected(1, true);
    form.CmdAdd.userClick();
    EXPECT_EQ(form.ListExpLayout.ListCount(), 2);
    EXPECT_EQ(form.ListExpLayout.List(0).substr(0, 5), "  002");
    EXPECT_EQ(form.ListExpLayout.List(1).substr(0, 5), "  004");

    form.ListExpLayout.userSelect(0);
    form.CmdDownList.userClick();
    EXPECT_EQ(form.ListExpLayout.List(1).substr(0, 5), "  002");
    // The selection follows the moved item down to index 1.
    EXPECT_EQ(form.ListExpLayout.ListIndex(), 1);

    form.CmdRemove.userClick();
    EXPECT_EQ(form.ListAllFields.List(1).substr(0, 5), "  002"); // back in its numbered place

    // The Yes answer to Rewind's question is queued before the click that asks it.
    services.answerMessageBox(platform::Answer::Yes);
    form.CmdRewind.userClick();
    EXPECT_EQ(services.messageTexts().back(), "Move all 'Chosen Fields' back to 'Available Field' list?");
    EXPECT_EQ(form.ListExpLayout.ListCount(), 0);
    EXPECT_EQ(form.ListAllFields.ListCount(), 5);

    form.CmdSelectAll.userClick();
    EXPECT_EQ(form.ListAllFields.SelCount(), 5);
    form.CmdDeselect.userClick();
    EXPECT_EQ(form.ListAllFields.SelCount(), 0);
}

// The layout gets field 3 and then field 1, and each line carries them in that order: reference,
// then system ID. The first export writes the grid's rows, so CHQ100 comes first. After
// OptAllTrans the rows follow the table, so INV001 comes first, and OPtTabSep makes a tab separate
// the fields. The first save dialog starts in the test folder; the second starts in the folder of
// the previous export.
TEST_F(ImpExpFormTest, ExportWritesTheChosenFileFromTheDataFilesFolderThenTheLastOne)
{
    std::filesystem::create_directory(folder / "out");
    const auto target = folder / "out" / "GRID.EXP";
    open(datafile::ExchangeKind::Transactions, false);
    form.ListAllFields.userSetSelected(2, true);
    form.CmdAdd.userClick();
    form.ListAllFields.userSetSelected(0, true);
    form.CmdAdd.userClick();
    services.answerFileDialog(target.string());
    services.answerMessageBox(platform::Answer::OK); // 000011 has splits, which the file does not carry

    form.CmdExport.userClick();

    EXPECT_EQ(readBytes(target), "\"CHQ100\",\"000011\"\r\n\"INV001\",\"000010\"\r\n");
    ASSERT_EQ(services.fileDialogs().size(), 1u);
    const platform::FileDialog& dialog = services.fileDialogs().front();
    EXPECT_EQ(dialog.kind, platform::FileDialog::Kind::Save);
    EXPECT_EQ(dialog.title, "Quillbook : Export Ascii File As...");
    EXPECT_EQ(dialog.filter, "QB Export Files (*.EXP)|*.EXP|Programs (*.exe)|*.EXE|All Files (*.*)|*.*");
    EXPECT_EQ(dialog.filterIndex, 1);
    EXPECT_EQ(dialog.defaultExt, "EXP");
    EXPECT_EQ(dialog.flags, 2);
    EXPECT_TRUE(dialog.cancelError);
    EXPECT_EQ(dialog.fileName, folder.path().string() + "/*.EXP");

    // The second export changes both the separator and the set of transactions, and both changes
    // show in ALL.EXP.
    form.OPtTabSep.userClick();
    form.OptAllTrans.userClick();
    services.answerFileDialog((folder / "out" / "ALL.EXP").string());
    services.answerMessageBox(platform::Answer::OK);
    form.CmdExport.userClick();

    EXPECT_EQ(services.fileDialogs().back().fileName, (folder / "out").string() + "/*.EXP");
    EXPECT_EQ(readBytes(folder / "out" / "ALL.EXP"), "\"INV001\"\t\"000010\"\r\n\"CHQ100\"\t\"000011\"\r\n");
    EXPECT_TRUE(form.Visible()); // the window stays open
}

// With an empty layout, Export and Preview each show the same message, so two OK answers are
// queued.
TEST_F(ImpExpFormTest, AnEmptyLayoutOrACancelWritesNothing)
{
    open(datafile::ExchangeKind::Categories, false);
    services.answerMessageBox(platform::Answer::OK);
    services.answerMessageBox(platform::Answer::OK);
    form.CmdExport.userClick();
    form.CmdPreview.userClick();
    EXPECT_EQ(services.messageTexts(),
              (std::vector<std::string>{"Select at least 1 field to export.", "Select at least 1 field to export."}));

    // Once the layout holds fields, cancelling the save dialog shows no message (the count stays
    // at 2) and writes no preview file.
    form.CmdSelectAll.userClick();
    form.CmdAdd.userClick();
    services.cancelFileDialog();
    form.CmdExport.userClick();
    EXPECT_EQ(services.messageTexts().size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(folder / "QB.TXT"));
}

// A target inside a folder that does not exist gives the "Path not found" message. No folder is
// created, and the window stays open for another try.
TEST_F(ImpExpFormTest, AFailedExportIsReportedAndTheWindowStaysOpen)
{
    open(datafile::ExchangeKind::Customers, false);
    form.CmdSelectAll.userClick();
    form.CmdAdd.userClick();
    services.answerFileDialog((folder / "missing" / "CUST.EXP").string());
    services.answerMessageBox(platform::Answer::OK);

    form.CmdExport.userClick();

    EXPECT_EQ(services.messageTexts().back(), "Error while exporting : Path not found");
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    EXPECT_TRUE(form.Visible());
}

// Preview writes QB.TXT into the test folder and then starts the chosen program with that file
// name as its argument. Category names are padded to 20 characters in the file.
TEST_F(ImpExpFormTest, PreviewWritesTheHandOverFileAndStartsTheChosenProgram)
{
    open(datafile::ExchangeKind::Categories, false);
    form.CmdSelectAll.userClick();
    form.CmdAdd.userClick();
    const std::string notepad = (folder / "NOTEPAD.EXE").string();
    services.answerFileDialog(notepad);

    form.CmdPreview.userClick();

    const platform::FileDialog& dialog = services.fileDialogs().back();
    EXPECT_EQ(dialog.kind, platform::FileDialog::Kind::Open);
    EXPECT_EQ(dialog.title, "Quillbook : Preview with Program...");
    EXPECT_EQ(dialog.filterIndex, 2);
    EXPECT_EQ(dialog.defaultExt, "EXE");
    EXPECT_EQ(dialog.fileName, notepad);
    ASSERT_EQ(services.startedPrograms().size(), 1u);
    EXPECT_EQ(services.startedPrograms().front().commandLine, notepad + " QB.TXT");
    EXPECT_EQ(services.startedPrograms().front().style, platform::WindowStyle::NormalFocus);
    EXPECT_EQ(readBytes(folder / "QB.TXT"), "\"SALE\",\"Sales               \"\r\n\"STAT\",\"Stationery          \"\r\n");

    // When setStartProgramResult(false) makes the start fail, the error message names the program
    // that was chosen.
    services.setStartProgramResult(false);
    services.answerFileDialog("/usr/bin/missing");
    services.answerMessageBox(platform::Answer::OK);
    form.CmdPreview.userClick();
    EXPECT_EQ(services.messageTexts().back(),
              "Error while previewing test export with '/usr/bin/missing' : File not found");
}

// A file whose first line holds the layout's 16 fields is shown on MatchingLayoutColour, with each
// field as "< NNN 'value'". Importing the two lines appends records 4 and 5 with fresh numbers
// 000013 and 000014 in place of the file's 000099. Each record line starts with the number, then
// the date as yyyymmdd (20240501), then the reference padded to six characters ("NEW1  ").
TEST_F(ImpExpFormTest, AMatchingFileIsShownWhiteAndImportsEveryLineWithNewNumbers)
{
    open(datafile::ExchangeKind::Transactions, true);
    const auto source = selectSource(allFieldsLine("01/May/2024", "NEW1") + allFieldsLine("02/May/2024", "NEW2"));

    const platform::FileDialog& dialog = services.fileDialogs().back();
    EXPECT_EQ(dialog.kind, platform::FileDialog::Kind::Open);
    EXPECT_EQ(dialog.title, "Quillbook : Import Ascii File...");
    EXPECT_EQ(dialog.defaultExt, "EXP");
    EXPECT_EQ(dialog.filterIndex, 1);
    EXPECT_EQ(dialog.fileName, folder.path().string() + "/*.EXP");
    EXPECT_EQ(form.ListImpFileFields.BackColor(), mainwindow::MatchingLayoutColour);
    EXPECT_EQ(form.Label2[3].Caption(), "Source : " + source.string());
    ASSERT_EQ(form.ListImpFileFields.ListCount(), 16);
    EXPECT_EQ(form.ListImpFileFields.List(1), "< 002 '01/May/2024'");
    EXPECT_EQ(form.ListImpFileFields.List(4), "< 005 ''");

    services.answerMessageBox(platform::Answer::Yes);
    form.CmdExport.userClick();

    EXPECT_EQ(services.messageTexts().back(), "Import from file '" + source.string() + "'");
    const core::TransactionTable& table = main.book.ledger.Transactions;
    ASSERT_EQ(table.UpperBound(), 5);
    EXPECT_EQ(table.Line(4).substr(0, 20), "00001320240501NEW1  ");
    EXPECT_EQ(table.Line(5).substr(0, 20), "00001420240502NEW2  ");
    EXPECT_TRUE(main.book.Changed());
    // After the import, the grid's scroll range matches the query index's upper bound and no row
    // is marked, which shows that the grid was rebuilt.
    EXPECT_EQ(access.selectedMark(), 0);
    EXPECT_EQ(ui.QRYScroll.Max(), main.book.ledger.QueryIndex.UpperBound());
}

TEST_F(ImpExpFormTest, AFileThatDoesNotMatchIsShownGreyAndRefused)
{
    struct MismatchCase {
        std::string bytes;
        std::string field16;
    };
    std::string fifteen = allFieldsLine("01/May/2024", "R");
    // Cutting from the last ,"RCP" drops field 16 together with the CRLF, which the case adds
    // back.
    fifteen.erase(fifteen.rfind(",\"RCP\""));
    std::string tabs = allFieldsLine("01/May/2024", "R");
    // Replaces every quote-comma-quote with quote-tab-quote, so no comma separator is left.
    for (std::size_t p; (p = tabs.find("\",\"")) != std::string::npos;)
        tabs.replace(p, 3, "\"\t\"");
    const MismatchCase cases[] = {
        {fifteen + "\r\n", "< 016 '??" "?'"},
        {allFieldsLine("01/May/2024", "R", ",\"17\""), "< 016 'RCP'"},
        {tabs, "< 016 '??" "?'"},
    };
    open(datafile::ExchangeKind::Transactions, true);
    for (const MismatchCase& c : cases) {
        const auto source = selectSource(c.bytes);
        EXPECT_EQ(form.ListImpFileFields.BackColor(), platform::ButtonFaceColour);
        EXPECT_EQ(form.Label2[3].Caption(), "Source : " + source.string());
        EXPECT_EQ(form.ListImpFileFields.List(15), c.field16);

        services.answerMessageBox(platform::Answer::OK);
        form.CmdExport.userClick();
        EXPECT_EQ(services.messageTexts().back(),
                  "This file cannot be imported because the layout does not match the specified record layout");
    }
    EXPECT_EQ(main.book.ledger.Transactions.UpperBound(), 3);
}

// The whole file is checked before anything is added. A bad third line keeps the two good lines
// out as well, and the book stays unchanged after MarkUnchanged. The Yes answer is for the import
// question and the OK answer is for the error.
TEST_F(ImpExpFormTest, AFileWithABadLaterLineImportsNothing)
{
    open(datafile::ExchangeKind::Transactions, true);
    const auto source = selectSource(allFieldsLine("01/May/2024", "A") + allFieldsLine("02/May/2024", "B") +
                                     allFieldsLine("03/May/2024", "C", ",\"extra\""));
    main.book.MarkUnchanged();
    services.answerMessageBox(platform::Answer::Yes);
    services.answerMessageBox(platform::Answer::OK);

    form.CmdExport.userClick();

    EXPECT_EQ(services.messageTexts().back(),
              "Error while importing file '" + source.string() + "' : line 3 does not hold the 16 fields of the layout");
    EXPECT_EQ(main.book.ledger.Transactions.UpperBound(), 3);
    EXPECT_FALSE(main.book.Changed());
}

TEST_F(ImpExpFormTest, AnAmountThatIsNoNumberImportsNothingAndTakesNoNumber)
{
    open(datafile::ExchangeKind::Transactions, true);
    std::string second = allFieldsLine("02/May/2024", "B");
    // The 7 characters replaced are the quoted amount, quotes included.
    second.replace(second.find("\"10.00\""), 7, "\"1E999\"");
    const auto source = selectSource(allFieldsLine("01/May/2024", "A") + second);
    const double counterBefore = main.book.counters.TransactionNumberCounter;
    main.book.MarkUnchanged();
    services.answerMessageBox(platform::Answer::Yes);
    services.answerMessageBox(platform::Answer::OK);

    form.CmdExport.userClick();

    EXPECT_EQ(services.messageTexts().back(),
              "Error while importing file '" + source.string() + "' : line 2 holds '1E999' in field 9, which is not a number");
    EXPECT_EQ(main.book.counters.TransactionNumberCounter, counterBefore);
    EXPECT_EQ(main.book.ledger.Transactions.UpperBound(), 3);
    EXPECT_FALSE(main.book.Changed());
}

// Import with no file asks for one. After a No answer, the two categories stay as they were. An
// empty file clears the field list and the source label and greys the list, so Import asks for a
// file again. Cancelling the file dialog leaves the label empty.
TEST_F(ImpExpFormTest, NoImportsNothingAndAnEmptyFileAsksForAFile)
{
    open(datafile::ExchangeKind::Categories, true);
    services.answerMessageBox(platform::Answer::OK);
    form.CmdExport.userClick();
    EXPECT_EQ(services.messageTexts().back(), "Use the 'Select File' button to specify a file to import.");

    selectSource("\"RENT\",\"Rent\"\r\n");
    services.answerMessageBox(platform::Answer::No);
    form.CmdExport.userClick();
    EXPECT_EQ(main.book.codes.ListAnalCodes.ListCount(), 2);

    selectSource("", "EMPTY.EXP");
    EXPECT_EQ(form.ListImpFileFields.ListCount(), 0);
    EXPECT_EQ(form.Label2[3].Caption(), "Source :");
    EXPECT_EQ(form.ListImpFileFields.BackColor(), platform::ButtonFaceColour);
    services.answerMessageBox(platform::Answer::OK);
    form.CmdExport.userClick();
    EXPECT_EQ(services.messageTexts().back(), "Use the 'Select File' button to specify a file to import.");

    services.cancelFileDialog();
    form.CmdSelectFile.userClick();
    EXPECT_EQ(form.Label2[3].Caption(), "Source :");
}

TEST_F(ImpExpFormTest, Utf8IsDecodedAndACharacterWindowsCannotHoldIsRefused)
{
    open(datafile::ExchangeKind::Customers, true);
    selectSource("\"PND001\",\"\xC2\xA3 Caf\xC3\xA9\",\"\",\"\",\"\"\n");
    EXPECT_EQ(form.ListImpFileFields.List(1), "< 002 '\xA3 Caf\xE9'");
    services.answerMessageBox(platform::Answer::Yes);
    form.CmdExport.userClick();
    EXPECT_EQ(main.book.codes.ListCustCodes.List(2).substr(0, 13), "PND001 \xA3 Caf\xE9");

    services.answerMessageBox(platform::Answer::OK);
    const auto source = selectSource("\"LOD001\",\"\xC5\x81\xC3\xB3\x64\xC5\xBA\",\"\",\"\",\"\"\r\n", "POLISH.EXP");
    EXPECT_EQ(services.messageTexts().back(), "Error while importing file '" + source.string() +
                                                  "' : line 1 holds a character that Windows-1252 cannot hold (U+0141)");
    EXPECT_EQ(form.ListImpFileFields.BackColor(), platform::ButtonFaceColour);
    EXPECT_EQ(form.ListImpFileFields.List(0), "< 001 '??" "?'");
}

// onModal runs the handler while the window is shown modally; here it notes the caption and
// cancels. Opening an import on a changed book asks no question, and the book stays changed.
TEST_F(ImpExpFormTest, MenuItemsShowTheWindowAndImportsAddToAChangedBookWithoutAsking)
{
    std::string shownCaption;
    const auto noteAndCancel = [&](ImpExpForm& shown) {
        shownCaption = shown.Caption();
        shown.CmdCancel.userClick();
    };
    services.onModal<ImpExpForm>("ImpExpForm", noteAndCancel);
    ui.ItemExportCats.userClick();
    EXPECT_EQ(shownCaption, "Export Categories to ASCII file");
    EXPECT_FALSE(form.isLoaded());

    main.book.MarkChanged(core::BookChange::Transactions);
    services.onModal<ImpExpForm>("ImpExpForm", noteAndCancel);
    ui.ItemImportAnals.userClick();
    EXPECT_EQ(shownCaption, "Import Categories from ASCII file");
    EXPECT_TRUE(services.messageBoxes().empty()) << "no file replaces the book";
    EXPECT_TRUE(main.book.Changed());
}

} // namespace

namespace {

// Right after the import, the grid page already holds both new rows.
TEST_F(ImpExpFormTest, TheGridShowsTheImportedTransactionsAtOnce)
{
    open(datafile::ExchangeKind::Transactions, true);
    selectSource(allFieldsLine("01/May/2024", "NEW1") + allFieldsLine("02/May/2024", "NEW2"));
    services.answerMessageBox(platform::Answer::Yes);
    form.CmdExport.userClick();

    const std::vector<std::string> shown = gridPage();
    // Counts the rows that carry either imported reference.
    int imported = 0;
    for (const std::string& row : shown)
        imported += row.find("NEW") != std::string::npos ? 1 : 0;
    EXPECT_EQ(imported, 2);
    // The same page as a redraw from the top gives.
    access.refreshQueryGrid(1);
    EXPECT_EQ(shown, gridPage());
}

} // namespace
