/*
 * Drives the main window's book-health, grid, help, About, calculator and report menu items
 * against a loaded sample company. Each test checks what reaches the user through scripted message
 * boxes, help calls, modal forms and started programs. SetUp has loaded the company into main.book
 * before any click, so the counts the tests expect are those of that file. Answers to message
 * boxes are queued on services before the click that raises them, and newMessages(0) then returns
 * the texts that were shown.
 */
#include "GridPageFills.h"
#include "MainTest.h"

#include "datafile/DataFile.h"
#include "runtime/PathText.h"

namespace {

// The main window over tests/data/company.QBD: three transactions, one of them deleted.
class BookHealthTest : public MainTest {
protected:
    // The wizard is cancelled before start(), and the file is loaded after it because the load
    // fills main.book and is given main itself. ASSERT_TRUE ends the test at once if the load
    // fails, so no click runs on an empty book.
    void SetUp() override
    {
        cancelWizard();
        start();
        ASSERT_TRUE(datafile::LoadDataFile(company, main.book, main));
    }

    // The same path is loaded by SetUp and quoted back in the statistics text, so both stay in
    // step.
    const std::filesystem::path company = std::filesystem::path(QB_TEST_DATA) / "company.QBD";
};

TEST_F(BookHealthTest, StatisticsNameTheFileAndCountWhatTheBookHolds)
{
    // The statistics come up as a message box during the click, so the OK answer must be queued
    // first. Lines are joined by bare carriage returns. Of 3 transactions, 1 is deleted, which
    // leaves the 2 Active shown.
    services.answerMessageBox(platform::Answer::OK);
    ui.IntegrityItem.userClick();
    const std::string expected = "File : '" + runtime::textOfPath(company) + "'\r" +
                                 "Created : 01/Apr/2024\rAccessed : 42 times\r\r"
                                 "  3 Transactions\r  2 Active\r  1 Deleted\r\r"
                                 "  2 Bank Accounts\r  2 VAT Codes\r  2 Customer Codes\r  2 Category Codes\r\r"
                                 "  1 Standing Orders\r  1 Named Filters";
    EXPECT_EQ(newMessages(0), std::vector<std::string>{expected});
}

TEST_F(BookHealthTest, EqualKeysAskToRebuildInsteadOfShowingStatistics)
{
    core::TransactionIndex& dates = main.book.ledger.DateIndex;
    // Position 2 is given the key already held at position 1, so two date-index keys are equal.
    // The integrity check then asks about rebuilding instead of showing statistics, and the queued
    // No declines the rebuild.
    dates.setKey(2, dates.at(1).Key);
    services.answerMessageBox(platform::Answer::No);
    ui.IntegrityItem.userClick();
    EXPECT_EQ(newMessages(0),
              std::vector<std::string>{"Duplicate record key at position  2. Do you wish to rebuild the indexes?"});
}

TEST_F(BookHealthTest, PackingRemovesTheDeletedAndKeepsTheAppliedFilter)
{
    // An edit the user cancelled stays in the dialog; packing must not apply it.
    main.filter.OptRefOn.setValue(true);
    main.filter.TextRefNum.setText("NONE");
    // The two answers are used in order: Yes for the first pack's proportion question and OK for
    // the box of the second click.
    services.answerMessageBox(platform::Answer::Yes);
    services.answerMessageBox(platform::Answer::OK);
    {
        // GridPageFills counts QRYGrid page fills while it is in scope, so the count covers only
        // the first pack.
        const GridPageFills fills(ui.QRYGrid);
        ui.OptionPackItem.userClick();
        EXPECT_EQ(fills.count, 1) << "the packed book's page is drawn";
    }
    // After the first pack nothing is deleted, so this click only reports there are no records.
    // The 33.33% in the first message is 1 deleted record out of 3.
    ui.OptionPackItem.userClick();
    EXPECT_EQ(newMessages(0), (std::vector<std::string>{"Approximate proportion of deleted records in current file = "
                                                        "33.33%. Do you wish to Pack the database?",
                                                        "No records to pack..."}));
    // The record store and both indexes must all shrink to an upper bound of 2, and the book must
    // be marked changed so the packed data is not lost.
    const core::Ledger& ledger = main.book.ledger;
    EXPECT_EQ(ledger.Transactions.UpperBound(), 2);
    EXPECT_EQ(ledger.DateIndex.UpperBound(), 2);
    EXPECT_EQ(ledger.QueryIndex.UpperBound(), 2);
    EXPECT_TRUE(main.book.Changed());
}

TEST_F(BookHealthTest, GridDefaultsHelpAboutAndTheCalculator)
{
    // The column is widened through the test access, and the grid-defaults item then puts it back
    // to its default width.
    access.setGridColumnWidth(6, 5000);
    ui.OptionGridItem.userClick();
    EXPECT_EQ(ui.QRYGrid.ColWidth(6), 1845);

    ui.HelpContentItem.userClick();
    ui.ItemHelpSearch.userClick();
    ui.HelpOnHelpItem.userClick();
    // Each help call is kept as its command and topic, in click order, so the three items can be
    // compared as one list.
    std::vector<std::pair<int, long>> calls;
    for (const platform::ShownHelp& help : services.helpShown())
        calls.emplace_back(help.command, help.topic);
    EXPECT_EQ(calls, (std::vector<std::pair<int, long>>{{1, 1}, {0x105, 0}, {4, 0}}));

    std::string title;
    // The script runs when the About form is shown modally. Clicking OK closes it, which lets
    // userClick return.
    services.onModal<mainwindow::About>("About", [&](mainwindow::About& about) {
        title = about.LblTitle.Caption();
        about.CmdOK.userClick();
    });
    ui.AboutItem.userClick();
    EXPECT_EQ(title, "Quillbook 2000-32");

    // The first click starts a program because none is running. With a window reported as running,
    // the next two clicks only activate it, even when activation returns false. Once nothing runs
    // and starting fails, an error box is shown. That gives two started programs, from the first
    // and the last clicks.
    ui.ItemCalc.userClick();
    services.setRunningWindow("SciCalc");
    ui.ItemCalc.userClick();
    services.setActivateWindowResult(false);
    ui.ItemCalc.userClick();
    EXPECT_EQ(services.activatedWindows(), (std::vector<std::string>{"Calculator", "Calculator"}));
    services.setRunningWindow("SciCalc", false);
    services.setStartProgramResult(false);
    services.answerMessageBox(platform::Answer::OK);
    ui.ItemCalc.userClick();
    EXPECT_EQ(services.startedPrograms().size(), 2u) << "not again while one runs, raised or not";
    EXPECT_EQ(services.startedPrograms()[0].commandLine, "CALC.EXE");
    EXPECT_EQ(newMessages(0), std::vector<std::string>{"Unable to run Windows Calculator : File not found"});
}

TEST_F(BookHealthTest, ReportItemsReachTheirReportsAndCapitalItemsSaySo)
{
    // Each capital item shows a not-enabled box, so an OK is queued before every click.
    for (platform::Menu* item : {&ui.ItemAssets, &ui.ItemLiabilities, &ui.ItemMaintStock}) {
        services.answerMessageBox(platform::Answer::OK);
        item->userClick();
    }
    EXPECT_EQ(newMessages(0), (std::vector<std::string>{"Asset Window not enabled yet", "Liability Window not enabled yet",
                                                        "Maintain Stock Items option not enabled yet"}));

    // Each report item must start exactly one program, the viewer. The report text is written to
    // QB.TXT in the test folder.
    for (platform::Menu* item : {&ui.FiltCurrentRepItem, &ui.itemHollis}) {
        const std::size_t started = services.startedPrograms().size();
        item->userClick();
        EXPECT_EQ(services.startedPrograms().size(), started + 1) << item->Name() << " hands its report to the viewer";
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "QB.TXT"));
}

} // namespace
