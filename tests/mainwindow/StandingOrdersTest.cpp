/*
 * Drives the standing-orders window through scripted clicks and checks what applying, deleting and
 * printing orders do to the book's ledger, its list of order lines and the messages shown. Tests
 * start on the CompanyTest book, which holds three transactions and one order line, day 15
 * reference RENT01, and add lines of their own with orderLine. openOrders queues a script for the
 * modal window before clicking the menu item, so the script runs while the window shows. apply
 * wraps the usual sequence of selecting lines, confirming, closing the report box and closing the
 * window.
 */
#include <functional>
#include <string>
#include <vector>

#include "CompanyTest.h"
#include "core/StandingOrderLine.h"
#include "mainwindow/dialogs/STOForm.h"
#include "reports/CancelForm.h"
#include "reports/PrintJob.h"
#include "support/FileBytes.h"
#include "runtime/Text.h"

namespace {

using mainwindow::STOForm;
using Lines = std::vector<std::string>;

// A standing-order line of the current layout, never applied.
std::string orderLine(const std::string& day, const std::string& reference, const std::string& type, double amount,
                      const std::string& memo, const std::string& bank, const std::string& secondBank = "")
{
    // The amount takes 11 columns, right-aligned with two decimals: 500 gives five spaces and then
    // 500.00, which the heading test lines up under "Amount".
    char amountText[16];
    std::snprintf(amountText, sizeof amountText, "%11.2f", amount);
    // Fields sit at fixed 0-based columns: day 0-1, reference 3-8, a 13-column blank Last Used
    // field 9-21 that applying fills, type 22-24, amount 26-36, memo 38-111, bank 113-118, a blank
    // customer 120-125, ZER at 127, STAT at 131, the second bank 135-140 and a zero VAT amount
    // 142-152.
    return day + " " + runtime::padRight(reference, 6) + std::string(13, ' ') + type + " " + amountText + " " +
           runtime::padRight(memo, 74) + " " + runtime::padRight(bank, 6) + " " + std::string(6, ' ') + " ZER " +
           "STAT" + runtime::padRight(secondBank, 6) + " " + "       0.00" + " ";
}

// The standing-orders window on the company's book.
class StandingOrdersTest : public CompanyTest {
protected:
    // Opens the window from the menu; `script` acts in it while it shows.
    void openOrders(std::function<void(STOForm&)> script)
    {
        // The script is registered before the click, because the window is modal and the click
        // returns only after it closes; the assertion fails the test if the window never opened.
        services.onModal<STOForm>("STOForm", std::move(script));
        ui.STOItem.userClick();
        ASSERT_TRUE(services.allScriptsUsed());
    }
    // Selects the lines and applies them, confirming and closing the report box.
    void apply(const std::vector<int>& lines)
    {
        // Answers are queued in the order the window asks for them: Yes to the confirmation that
        // Apply raises, then OK to the report of applied orders.
        openOrders([&](STOForm& orders) {
            for (int line : lines)
                orders.ListSTOs.userSetSelected(line, true);
            services.answerMessageBox(platform::Answer::Yes);
            services.answerMessageBox(platform::Answer::OK);
            orders.CmdApply.userClick();
            orders.CmdClose.userClick();
        });
    }
    // Records are numbered from 1, so the number of the last one is also the count.
    int records() const { return main.book.ledger.Transactions.UpperBound(); }
    // The book's own list of order lines, which outlives the window, as distinct from the window's
    // list box reached through main.stoForm.
    const platform::ListModel& orders() const { return main.book.codes.ListSTOs; }
};

TEST_F(StandingOrdersTest, AnAppliedOrderIsANewPaidTransactionOfThisMonthWithoutTheEditedSplits)
{
    loadRow(1); // CHQ100 and its splits in the edit box
    // Splits must be present in the edit box, or the test could not show that the applied order
    // leaves them out.
    ASSERT_FALSE(access.splitTail().empty());
    apply({0});

    // One new record after the fixture's three.
    ASSERT_EQ(records(), 4);
    const std::string stored = storedLine(4);
    EXPECT_EQ(stored.size(), 156u);
    // The stored record holds a six-digit transaction number, the date as yyyymmdd (the 15th of
    // the current month), the reference, the bank, six blanks, ZER, STAT and the type, all at
    // fixed columns.
    EXPECT_EQ(stored.substr(0, 42), "00001320250615RENT01BANK01      ZERSTATPAY");
    EXPECT_EQ(stored.substr(42, 20), "Monthly rent\xFC\xFDUnit 4");
    // Columns 116-126 hold the amount zero-padded to 11 characters, and column 128 holds the paid
    // flag Y.
    EXPECT_EQ(stored.substr(116, 14), "00000500.00 Y ");
    EXPECT_EQ(stored.substr(152, 3), "000");
    // Columns 10-20 of the list line now hold the day the order was last applied.
    EXPECT_EQ(orders().List(0), "15 RENT01 15/Jun/2025 PAY      500.00 Monthly rent\r\nUnit 4" + std::string(55, ' ') +
                                    "BANK01        ZER STAT              0.00 ");
    // The report lists day, reference and amount, separated by tabs, one order per line.
    EXPECT_EQ(services.messageTexts(),
              (Lines{"Apply all selected Standing Orders?",
                     "The Following Standing Orders have been Applied to the current file :\rDay\tRef\tAmount\r"
                     "15\tRENT01\t     500.00\r"}));
    // The selection is cleared after applying, so applying the same line again needs a fresh
    // selection.
    EXPECT_FALSE(main.stoForm.ListSTOs.Selected(0));
    EXPECT_EQ(main.stoForm.ListSTOs.List(0).substr(38, 20), "Monthly rent  Unit 4");
    EXPECT_EQ(ui.QRYScroll.Max(), 3);
    // The company is saved at once under auto-save.
    EXPECT_NE(readBytes(company).find(stored.substr(0, 20)), std::string::npos);
}

TEST_F(StandingOrdersTest, ADayPastTheMonthsEndFallsOnItsLastDay)
{
    // The fixture's RENT01 stays at index 0, so this day-31 line is index 1.
    core::AddStandingOrderLine(main.book, orderLine("31", "LAST31", "PAY", 10, "Last day", "BANK01"));
    struct Case {
        int year, month, day;
        const char* stored;
    };
    // A month with fewer days takes its last day: in June 2025 day 31 becomes the 30th, while
    // March keeps the 31st.
    const Case cases[] = {{2025, 6, 15, "20250630"}, {2024, 2, 10, "20240228"}, {2025, 3, 1, "20250331"}};
    for (const Case& c : cases) {
        // The clock picks the month the order applies to, and each pass opens the window anew.
        services.setNow(*runtime::Date::fromYmd(c.year, c.month, c.day));
        apply({1});
        // The newest record holds the date at columns 6-13 and the reference at 14-19.
        EXPECT_EQ(storedLine(records()).substr(6, 14), std::string(c.stored) + "LAST31") << c.stored;
    }
}

TEST_F(StandingOrdersTest, ATransferIsAPaymentAndAReceiptWithTheirMemos)
{
    // An empty reference and a second bank make this a transfer from BANK01 into CASH01.
    core::AddStandingOrderLine(main.book, orderLine("05", "", "XFR", 75, "Trnsfr To A/C", "BANK01", "CASH01"));
    apply({0});
    // A transfer stores two records: a payment from the first bank and a receipt into the second.
    ASSERT_EQ(records(), 5);
    // An empty reference takes the payment's own transaction number (13), and the receipt,
    // numbered 14, carries the same reference.
    EXPECT_EQ(storedLine(4).substr(0, 42), "00001320250605000013BANK01      ZERSTATPAY");
    // The payment's memo gets the receiving bank appended, and the receipt's memo names the paying
    // bank.
    EXPECT_EQ(runtime::rtrim(storedLine(4).substr(42, 74)), "Trnsfr To A/C CASH01");
    EXPECT_EQ(storedLine(5).substr(0, 42), "00001420250605000013CASH01      ZERSTATRCP");
    EXPECT_EQ(runtime::rtrim(storedLine(5).substr(42, 74)), "Trnsfr from A/C BANK01");
    EXPECT_EQ(storedLine(5).substr(116, 14), "00000075.00 Y ");
}

TEST_F(StandingOrdersTest, OnlyTheSelectedLinesApplyWhateverTheirLayoutOrReference)
{
    const std::string older = orderLine("02", "OLD001", "PAY", 20, "Older layout", "BANK01");
    // The older layout lacks two characters at columns 10-11, so its Last Used field is two
    // columns shorter.
    core::AddStandingOrderLine(main.book, older.substr(0, 10) + older.substr(12));
    // The list orders lines by day, so this invoice (day 01) becomes index 0, the older line (day
    // 02) index 1, and RENT01 moves to index 2.
    core::AddStandingOrderLine(main.book, orderLine("01", "", "INV", 30, "Fees", "BANK01"));
    // The number is read before applying; an invoice with an empty reference takes it as its
    // reference.
    const std::string invoice = main.book.counters.PeekNextInvoiceNumberText();
    // Kept so the test can show that an unselected line, Last Used included, is left exactly as it
    // was.
    const std::string rent = orders().List(2);
    apply({0, 1});

    ASSERT_EQ(records(), 5);
    EXPECT_EQ(storedLine(4).substr(14, 6), invoice);
    EXPECT_EQ(storedLine(4).substr(39, 3), "INV");
    // Column 128 is the paid flag.
    EXPECT_EQ(storedLine(4)[128], ' '); // an invoice is not paid
    EXPECT_EQ(storedLine(5).substr(6, 14), "20250602OLD001");
    EXPECT_EQ(storedLine(5).substr(116, 11), "00000020.00");
    // Once applied, the older line is shown in the current layout with its Last Used date filled.
    EXPECT_EQ(orders().List(1).substr(0, 25), "02 OLD001 15/Jun/2025 PAY");
    EXPECT_EQ(orders().List(2), rent);
    EXPECT_FALSE(main.stoForm.ListSTOs.Selected(2));
}

TEST_F(StandingOrdersTest, ATransferThatDoesNotFitWholeStoresNothingAndIsNotReportedApplied)
{
    core::AddStandingOrderLine(main.book, orderLine("05", "MOVE", "XFR", 75, "Move", "BANK01", "CASH01"));
    core::TransactionTable& table = main.book.ledger.Transactions;
    const std::string filler = storedLine(1);
    // The table is filled to one below its maximum, which leaves room for one record while a
    // transfer needs two.
    while (table.UpperBound() < core::TransactionTable::MaxTransactions - 1)
        table.Append(filler);
    // An unchanged counter shows that no transaction number was used up by the refused transfer.
    const double counter = main.book.counters.TransactionNumberCounter;
    openOrders([&](STOForm& window) {
        window.ListSTOs.userSetSelected(0, true);
        services.answerMessageBox(platform::Answer::Yes);
        services.answerMessageBox(platform::Answer::OK);
        // Three answers: the confirmation, the warning about room in the table, and the report
        // that nothing was applied.
        services.answerMessageBox(platform::Answer::OK);
        window.CmdApply.userClick();
        // A line that was not applied stays selected.
        EXPECT_TRUE(window.ListSTOs.Selected(0));
        window.CmdClose.userClick();
    });
    EXPECT_EQ(records(), core::TransactionTable::MaxTransactions - 1);
    EXPECT_EQ(main.book.counters.TransactionNumberCounter, counter);
    // Its Last Used field stays blank.
    EXPECT_EQ(orders().List(0).substr(10, 11), std::string(11, ' '));
    const Lines texts = services.messageTexts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1].substr(0, 15), "You have  32766");
    EXPECT_EQ(texts[2], "No Standing Orders Applied");
}

TEST_F(StandingOrdersTest, DeleteAsksForTheChosenLineOnly)
{
    // The book is marked unchanged first, so the final Changed() check proves that the delete
    // marked it.
    main.book.MarkUnchanged();
    openOrders([&](STOForm& window) {
        window.CmdDelete.userClick(); // nothing selected: no question
        window.ListSTOs.userSetSelected(0, true);
        // With No the line stays, and the same question is asked again for the Yes below.
        services.answerMessageBox(platform::Answer::No);
        window.CmdDelete.userClick();
        EXPECT_EQ(window.ListSTOs.ListCount(), 1);
        services.answerMessageBox(platform::Answer::Yes);
        window.CmdDelete.userClick();
        EXPECT_EQ(window.ListSTOs.ListCount(), 0);
        window.CmdClose.userClick();
    });
    EXPECT_EQ(services.messageTexts(), (Lines{"Delete Standing Order '15 RENT01' ?", "Delete Standing Order '15 RENT01' ?"}));
    EXPECT_EQ(orders().ListCount(), 0);
    EXPECT_TRUE(main.book.Changed());
}

TEST_F(StandingOrdersTest, PrintHandsTheListToItsJobOnlyWhenThereIsOneAndThePrinterIsReady)
{
    int jobs = 0;
    // This registered job counts its runs; starting and ending the print job completes it as a
    // report would.
    main.reportDesk.PrintJobWindow().RegisterJob("WB_STODUMP", [&] {
        ++jobs;
        EXPECT_EQ(main.reportDesk.PrintJobWindow().LbLReportName.Caption(), "Standing Order Report");
        reports::StartPrintJob(main.reportDesk);
        reports::EndPrintJob(main.reportDesk);
    });
    openOrders([&](STOForm& window) {
        // An unsuitable font is refused with a message before any printer dialog or job.
        main.reportDesk.Settings.FontName = "Wingdings";
        services.answerMessageBox(platform::Answer::OK);
        window.CmdPrint.userClick();
        main.reportDesk.Settings.FontName = "ARIAL";
        // A cancelled printer dialog runs no job.
        services.cancelPrinterDialog();
        window.CmdPrint.userClick();
        EXPECT_EQ(jobs, 0);
        services.answerPrinterDialog();
        window.CmdPrint.userClick();
        EXPECT_EQ(jobs, 1);

        // After the only line is deleted, Print reports that the list is empty instead of running
        // the job.
        window.ListSTOs.userSetSelected(0, true);
        services.answerMessageBox(platform::Answer::Yes);
        window.CmdDelete.userClick();
        services.answerMessageBox(platform::Answer::OK);
        window.CmdPrint.userClick();
        window.CmdClose.userClick();
    });
    EXPECT_EQ(jobs, 1);
    const Lines texts = services.messageTexts();
    // The three messages are the font refusal, the delete question and the empty-list notice.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].substr(0, 50), "'Wingdings' is not a suitable font for your printe");
    EXPECT_EQ(texts[2], "There are no Standing Orders to print...");
}

} // namespace

// Each word of the heading stands over its field in the list's fixed-pitch face (the amount's over
// its last figure), every field has one, and no two words run together.
TEST_F(StandingOrdersTest, TheHeadingNamesEveryColumnOverItsField)
{
    // A full current-layout line, to compare its fields with the heading.
    const std::string line = orderLine("15", "RENT01", "PAY", 500, "Monthly rent", "BANK01", "CASH01");
    const std::string& heading = main.stoForm.Label2.Caption();
    // The heading and the list share one face, so the column positions of the two can be compared.
    EXPECT_EQ(main.stoForm.Label2.FontName(), main.stoForm.ListSTOs.FontName());
    const struct {
        const char* word;
        int column; // 1-based, where the word starts
    } fields[] = {{"Day", 1},   {"Ref", 5},   {"Last Used", 11}, {"Type", 23}, {"Amount", 32},
                  {"Comment", 39}, {"Bank", 114}, {"Cust", 121}, {"VAT", 128}, {"Cat", 132},
                  {"To A/C", 136}, {"VAT Amount", 143}, {"EEC", 154}};
    for (const auto& f : fields) {
        // Columns in the table are 1-based, and string positions are 0-based.
        const auto at = static_cast<std::size_t>(f.column - 1);
        // Searching from the column and finding the word there means the word starts exactly at
        // that column.
        EXPECT_EQ(heading.find(f.word, at), at) << f.word;
        EXPECT_TRUE(at == 0 || heading[at - 1] == ' ') << f.word << " runs on from the word before";
    }
    // The amount ends where its heading does; the VAT amount lies under its heading.
    EXPECT_EQ(line.substr(26, 11), "     500.00");
    // The heading is right-aligned like the amount, so both end at column 36.
    EXPECT_EQ(heading.substr(26, 11), "     Amount");
    EXPECT_EQ(line.substr(142, 11), "       0.00");
    EXPECT_EQ(heading.substr(142, 11), "VAT Amount ");
}
