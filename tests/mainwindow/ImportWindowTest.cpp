/*
 * Tests the Import dialog as reached from the import, archive and restore menu items, on a company
 * written with five transactions. Each test queues the file dialog's answer, any message box and
 * input box answers, and an onModal handler that fills in and presses the dialog's controls while
 * it is shown. The menu click then runs the whole flow, and the test checks the transaction table,
 * the code lists, the archive's bytes and the grid afterwards.
 */
#include "GridPageFills.h"
#include "MainTest.h"
#include "core/CodeLines.h"
#include "core/CodeTableEdits.h"
#include "core/TransactionRecord.h"
#include "mainwindow/codes/CodeRecords.h"
#include "mainwindow/dialogs/Import.h"
#include "runtime/PathText.h"
#include "support/FileBytes.h"

namespace {

// This folder holds the sample files that the import tests read.
const std::filesystem::path Coinjar = std::filesystem::path(QB_TEST_DATA) / "coinjar";

class ImportWindowTest : public MainTest {
protected:
    void SetUp() override
    {
        company = writeCompany("Shop.QBD", 5);
        writeSettings(fullSettings(company));
        start();
    }

    // The next Archive goes to `archive` and takes 1 and 2 January 2025.
    void answerArchiveOfJanuaryFirstAndSecond(const std::filesystem::path& archive)
    {
        // The dates are set with setText, with no focus and no typing, and Archive is pressed
        // once, so only the 1 and 2 January transactions leave the table.
        services.answerFileDialog(runtime::textOfPath(archive), 4);
        services.onModal<mainwindow::Import>("Import", [](mainwindow::Import& window) {
            window.TextArchiveFrom.setText("01/Jan/2025");
            window.TextArchiveTo.setText("02/Jan/2025");
            window.CmdImport.userClick();
        });
    }

    std::filesystem::path company;
};

// The title is captured inside the handler because the window is unloaded once the menu click
// returns. Only accounts and transactions are ticked, so four transactions and one bank account
// arrive and no categories.
TEST_F(ImportWindowTest, ImportItemImportsTheTickedPartsOfTheChosenFile)
{
    services.answerFileDialog(runtime::textOfPath(Coinjar / "home.CJ3"), 3);
    services.answerInputBox("28/02/1991");
    services.answerMessageBox(platform::Answer::OK);
    std::string title;
    services.onModal<mainwindow::Import>("Import", [&](mainwindow::Import& window) {
        title = window.Caption() + "|" + window.LbLCJFile.Caption() + "|" + window.CmdImport.Caption();
        EXPECT_FALSE(window.FrameDatesBetween.Visible());
        window.ChkAccounts.setValue(1);
        window.ChkTrans.setValue(1);
        window.CmdImport.userClick();
    });
    const int before = main.book.ledger.Transactions.UpperBound();

    ui.ImportItem.userClick();

    EXPECT_EQ(title, "Import CJ File|Home accounts 1991|&Import");
    EXPECT_EQ(main.book.ledger.Transactions.UpperBound(), before + 4);
    EXPECT_EQ(main.book.codes.ListBankAccounts.ListCount(), 1);
    EXPECT_EQ(main.book.codes.ListAnalCodes.ListCount(), 0);
    EXPECT_TRUE(main.book.Changed());
    EXPECT_FALSE(main.importForm.isLoaded());
}

// The first press, with 3 January before 2 January, shows the message and leaves the window open.
// Enter after fixing From archives both days, so the table drops from 5 to 3 and the archive
// starts with its header line.
TEST_F(ImportWindowTest, ArchiveItemRefusesAnEndBeforeTheStartThenArchivesTheRange)
{
    const std::filesystem::path archive = folder / "OLD.ARC";
    services.answerFileDialog(runtime::textOfPath(archive), 4);
    services.answerMessageBox(platform::Answer::OK);
    services.onModal<mainwindow::Import>("Import", [&](mainwindow::Import& window) {
        EXPECT_EQ(window.Caption(), "Archive");
        EXPECT_FALSE(window.FrameImport.Visible());
        EXPECT_EQ(window.TextArchiveFrom.Text(), "");
        EXPECT_EQ(window.TextArchiveTo.Text(), "");
        window.TextArchiveFrom.setText("03/Jan/2025");
        window.TextArchiveTo.setText("02/Jan/2025");
        window.CmdImport.userClick();
        EXPECT_TRUE(window.isLoaded());
        // Enter in a date box presses Archive, as in every dialog.
        window.TextArchiveFrom.setText("01/Jan/2025");
        window.setFocus(window.TextArchiveFrom);
        window.userKeyDown(platform::KeyReturn);
    });

    // Dates the filter never set, as in a set-up made afresh.
    main.book.ledger.Filters.CurrentFilter.FromDate = core::FilterSetup{}.FromDate;
    main.book.ledger.Filters.CurrentFilter.ToDate = core::FilterSetup{}.ToDate;

    ui.ArchiveItem.userClick();

    EXPECT_EQ(services.messageTexts().at(0), "To Date is before From Date...");
    EXPECT_EQ(main.book.ledger.Transactions.UpperBound(), 3);
    EXPECT_EQ(readBytes(archive).substr(0, 36), "[ARCHIVE FILE - Quillbook 2000-32]\r\n");
}

// The archive moves the archived reconciled transactions into the start balance; the code window's
// bank list then shows the balance as the book has it, not the one stored when the account was saved.
TEST_F(ImportWindowTest, AfterAnArchiveTheBankListShowsTheBalanceAsTheBookHasIt)
{
    // A bank account is added with 5000.00 as both its balance and its start balance, and the
    // records of 1 and 2 January are marked reconciled. The archive moves them into the start
    // balance: 5000 - 10 + 11 = 5001.
    core::CodeTables& codes = main.book.codes;
    core::BankAccountRecord account;
    account.Code = "BANK1";
    account.Name = "Current";
    account.Balance = core::MoneyOfPounds(5000);
    account.StartBalance = core::MoneyOfPounds(5000);
    const std::string line = core::FormatBankAccountLine(account);
    ASSERT_TRUE(core::AddCodeLine(main.book.messages, codes.ListBankAccounts, codes.ComboBank, line,
                                  mainwindow::MirrorText(core::CodeKind::Bank, line), 6));
    // The payment of 10.00 and the receipt of 11.00 on 1 and 2 January, reconciled.
    core::TransactionTable& table = main.book.ledger.Transactions;
    for (int record = 1; record <= 2; ++record) {
        std::string reconciled(table.Line(record));
        // The column's start is counted from 1, while the string is indexed from 0.
        reconciled[core::RecordColumns::Reconciled.start - 1] = 'Y';
        table.Replace(record, reconciled);
    }
    const std::filesystem::path archive = folder / "OLD.ARC";
    answerArchiveOfJanuaryFirstAndSecond(archive);
    ui.ArchiveItem.userClick();
    ASSERT_EQ(main.book.ledger.Transactions.UpperBound(), 3);
    ASSERT_EQ(core::GetBankAccount(main.book, "BANK1"), core::MoneyOfPounds(5001));

    std::string listed;
    services.onModal<mainwindow::MaintainCodes>("MaintainCodes", [&](mainwindow::MaintainCodes& shown) {
        listed = shown.ListBankAccounts.List(0);
        shown.CmdDone.userClick();
    });
    ui.BankItem.userClick();
    // The code window's list shows 5001.00 at the balance columns, while the stored line in the
    // book's list still holds 5000.00.
    EXPECT_EQ(listed.substr(28, 11), "    5001.00");
    EXPECT_EQ(codes.ListBankAccounts.List(0).substr(28, 11), "    5000.00") << "the stored line keeps its bytes";
}

// The date boxes hold a date written out whole, and Enter checks them as leaving does: a date that
// is no date archives nothing.
TEST_F(ImportWindowTest, ArchiveDatesAreReadWholeAndCheckedBeforeEnterArchives)
{
    // Text is typed into each box after it takes focus, as a user would. Leaving From rewrites it
    // as 01/Jan/2025. Enter checks To, shows one message, resets To, keeps focus on it and
    // archives nothing. Correcting To and pressing Enter then archives.
    const std::filesystem::path archive = folder / "OLD.ARC";
    services.answerFileDialog(runtime::textOfPath(archive), 4);
    services.answerMessageBox(platform::Answer::OK);
    services.onModal<mainwindow::Import>("Import", [&](mainwindow::Import& window) {
        window.TextArchiveFrom.setFocus();
        window.TextArchiveFrom.userSetText("1 January 2025");
        window.TextArchiveTo.setFocus();
        window.TextArchiveTo.userSetText("2 January 2025x");
        window.userKeyDown(platform::KeyReturn);
        EXPECT_TRUE(window.isLoaded());
        EXPECT_EQ(window.TextArchiveFrom.Text(), "01/Jan/2025");
        EXPECT_EQ(window.TextArchiveTo.Text(), "15/Jun/2025");
        EXPECT_EQ(window.ActiveControl(), &window.TextArchiveTo);
        EXPECT_EQ(main.book.ledger.Transactions.UpperBound(), 5);
        window.TextArchiveTo.userSetText("2 January 2025");
        window.userKeyDown(platform::KeyReturn);
    });

    ui.ArchiveItem.userClick();

    ASSERT_EQ(services.messageTexts().size(), 1u);
    EXPECT_TRUE(services.messageTexts()[0].starts_with("'2 January 2025x' is not a valid date - resetting"));
    EXPECT_EQ(main.book.ledger.Transactions.UpperBound(), 3);
}

// GridPageFills counts the grid's page fills while it is in scope, and each menu item fills the
// page exactly once. The restore brings back the page from before the archive, drops the selected
// row to row 0 with the selection at row 1, column 1, and uses every queued answer.
TEST_F(ImportWindowTest, ArchiveAndRestoreItemsEachDrawThePageOnceAndTheRestoreBringsItBack)
{
    const std::vector<std::string> pageBefore = gridPage();
    const std::filesystem::path archive = folder / "OLD.ARC";
    answerArchiveOfJanuaryFirstAndSecond(archive);
    {
        const GridPageFills fills(ui.QRYGrid);
        ui.ArchiveItem.userClick();
        EXPECT_EQ(fills.count, 1);
    }
    ASSERT_EQ(main.book.ledger.Transactions.UpperBound(), 3);
    // The page starts at what was the third transaction, numbered from 1 again.
    const auto afterPlace = [](const std::string& row) { return row.substr(row.find('\t')); };
    EXPECT_EQ(afterPlace(gridRow(1)), afterPlace(pageBefore[2]));
    // Select a row, so the page drawn after the restore shows it let go.
    ui.QRYGrid.userClickCell(2, 3);
    ASSERT_EQ(ui.QRYGrid.Row(), 2);

    // The restore adds to the changed book, which no file replaces: nothing is asked first.
    services.answerFileDialog(runtime::textOfPath(archive), 4);
    {
        const GridPageFills fills(ui.QRYGrid);
        ui.RestoreItem.userClick();
        EXPECT_EQ(fills.count, 1);
    }

    EXPECT_EQ(main.book.ledger.Transactions.UpperBound(), 5);
    EXPECT_EQ(gridPage(), pageBefore);
    EXPECT_EQ(ui.QRYGrid.Row(), 0);
    EXPECT_EQ(ui.QRYGrid.SelStartRow(), 1);
    EXPECT_EQ(ui.QRYGrid.SelEndCol(), 1);
    EXPECT_TRUE(services.messageBoxes().empty());
    EXPECT_TRUE(services.allScriptsUsed());
}

// A refused restore leaves the book exactly as it was: the save after it writes the bytes of the
// save before it, the previous filter's among them.
TEST_F(ImportWindowTest, ARefusedRestoreLeavesTheNextSaveAsItWas)
{
    // The book is marked changed before each save so that Save writes the file. A restore refused
    // at its first line leaves the next save byte-for-byte equal to the one before it.
    main.book.MarkChanged(core::BookChange::Transactions);
    ui.SaveItem.userClick();
    const std::string saved = readBytes(company);
    const std::filesystem::path other = folder / "OTHER.ARC";
    writeBytes(other, "[Transactions]\r\n");
    services.answerFileDialog(runtime::textOfPath(other), 4);
    services.answerMessageBox(platform::Answer::OK);

    ui.RestoreItem.userClick();

    EXPECT_EQ(newMessages(), std::vector<std::string>{"Expected [ARCHIVE FILE] section, found '[Transactions]'  - "
                                                      "Aborting Load"});
    main.book.MarkChanged(core::BookChange::Transactions);
    ui.SaveItem.userClick();
    EXPECT_TRUE(readBytes(company) == saved) << "the second save differs from the first";
}

TEST_F(ImportWindowTest, AnUnknownVersionLineIsRefusedAndTheWindowStaysOpen)
{
    // Compared exactly after trailing blanks are cut.
    for (const std::string version : {"cj4", " CJ4", "CJ5/3"}) {
        SCOPED_TRACE(version);
        // Each case writes a minimal file whose first line is the version under test.
        const std::filesystem::path file = folder / "odd.CJ3";
        writeBytes(file, version + "\r\nTitle\r\nStandard Entries\r\n\r\n");
        services.answerFileDialog(runtime::textOfPath(file), 3);
        services.answerMessageBox(platform::Answer::OK);
        bool stayedOpen = false;
        services.onModal<mainwindow::Import>("Import", [&](mainwindow::Import& window) {
            window.ChkTrans.setValue(1);
            window.CmdImport.userClick();
            stayedOpen = window.isLoaded();
        });
        // Counting the boxes shown so far lets newMessages return only this case's message.
        const std::size_t before = services.messageBoxes().size();
        const int transactions = main.book.ledger.Transactions.UpperBound();

        ui.ImportItem.userClick();

        // The message repeats the version line as it was written.
        EXPECT_EQ(newMessages(before), std::vector<std::string>{"Unknown Coinjar Version - " + version});
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(main.book.ledger.Transactions.UpperBound(), transactions);
        EXPECT_FALSE(main.book.Changed());
    }
}

// The answers are queued No, then Yes, the order in which the two presses ask. After No, the
// window stays open and neither the old archive nor the table is touched. The second press asks
// the same Yes/No question again, and Yes writes the archive, removes the two days and closes the
// window.
TEST_F(ImportWindowTest, AnExistingArchiveIsOverwrittenOnlyWhenTheUserSaysYes)
{
    const std::filesystem::path archive = folder / "OLD.ARC";
    writeBytes(archive, "older archive");
    const std::string question = "Are you sure you wish to overwrite File '" + runtime::textOfPath(archive) + "' ?";
    services.answerFileDialog(runtime::textOfPath(archive), 4);
    services.answerMessageBox(platform::Answer::No);
    services.answerMessageBox(platform::Answer::Yes);
    bool openAfterNo = false;
    std::string archiveAfterNo;
    int transactionsAfterNo = 0;
    services.onModal<mainwindow::Import>("Import", [&](mainwindow::Import& window) {
        window.TextArchiveFrom.setText("01/Jan/2025");
        window.TextArchiveTo.setText("02/Jan/2025");
        window.CmdImport.userClick();
        openAfterNo = window.isLoaded();
        archiveAfterNo = readBytes(archive);
        transactionsAfterNo = main.book.ledger.Transactions.UpperBound();
        window.CmdImport.userClick();
    });

    ui.ArchiveItem.userClick();

    const std::vector<std::string> texts = services.messageTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], question);
    EXPECT_EQ(texts[1], question);
    EXPECT_EQ(services.messageBoxes()[0].box.buttons, platform::Buttons::YesNo);
    EXPECT_TRUE(openAfterNo);
    EXPECT_EQ(archiveAfterNo, "older archive");
    EXPECT_EQ(transactionsAfterNo, 5);
    EXPECT_EQ(readBytes(archive).substr(0, 36), "[ARCHIVE FILE - Quillbook 2000-32]\r\n");
    EXPECT_EQ(main.book.ledger.Transactions.UpperBound(), 3);
    EXPECT_FALSE(main.importForm.isLoaded());
}

} // namespace
