/*
 * Tests that text typed into the edit box reaches the stored transaction as typed, or is refused
 * with a message. Each way a value leaves the box is checked: leaving the field, pressing Enter
 * while the field still has focus and Update is the default button, and printing before Update.
 * EntryTest's helpers open a new transaction, type into a box, store it and read records back, and
 * printedTexts collects what the printer received.
 */
#include <sstream>
#include <string>
#include <vector>

#include "EntryTest.h"
#include "platform/Events.h"
#include "support/PrintedTexts.h"
#include "runtime/Format.h"

namespace {

// What is typed into the edit box reaches the record as typed, or is refused with a message.
class EditBoxTextTest : public EntryTest {
protected:
    std::vector<std::string> printedTexts() { return ::printedTexts(services.recordingPrinter()); }
};

TEST_F(EditBoxTextTest, ADateWrittenOutIsStoredInItsOwnYearWhetherTheBoxIsLeftOrNot)
{
    const std::pair<const char*, const char*> cases[] = {
        {"15 March 2025", "15/Mar/2025"}, {"3 August 2025", "03/Aug/2025"}, {"15 August 2025", "15/Aug/2025"},
        {"1 December 2024", "01/Dec/2024"}, {"15 / 03 / 2025", "15/Mar/2025"},
    };
    // Each written-out date is checked twice: once by leaving the box, where it is reformatted,
    // and once stored by Enter while its text is still unconverted.
    for (const auto& [typed, shown] : cases) {
        SCOPED_TRACE(typed);
        newTransaction(ui.PayItem, "B1", "10");
        enter(ui.TextDate, typed);
        ui.TextRef.setFocus();
        EXPECT_EQ(ui.TextDate.Text(), shown) << "left";

        // Enter in the date box presses Update while the box still holds what was typed.
        newTransaction(ui.PayItem, "B1", "10");
        enter(ui.TextDate, typed);
        // Enter stores only while Update is the default button, which the date box is expected to
        // make it.
        ASSERT_TRUE(ui.CmdChange.Default());
        main.userKeyDown(platform::KeyReturn);
        // The box now holds the stored transaction, numbered with the transaction count in six
        // digits; the second stored reads 000002.
        ASSERT_EQ(access.entry().Number, runtime::format(transactionCount(), "000000"));
        EXPECT_EQ(fieldsOf(transactionCount()).Date, shown) << "stored by Enter";
    }
    // No message but the question before the first, left payment was dropped.
    for (const std::string& text : services.messageTexts())
        EXPECT_TRUE(text.starts_with("The new Payment has not been updated.")) << text;
}

// Enter checks the date box as leaving it does: the same message, today's date shown, nothing stored.
TEST_F(EditBoxTextTest, ADateThatIsNoDateAsAWholeIsRefusedWhenStoredByEnterAsWhenLeft)
{
    // The cases are trailing words after a date, a year one digit short, and a date in 1949; each
    // is refused both by Enter and by leaving the box.
    for (const char* typed : {"15 March 2025 or", "15.3.202", "31/12/1949"}) {
        SCOPED_TRACE(typed);
        for (const bool byEnter : {true, false}) {
            newTransaction(ui.PayItem, "B1", "10");
            enter(ui.TextDate, typed);
            expectErrorBox();
            if (byEnter)
                main.userKeyDown(platform::KeyReturn);
            else
                ui.TextRef.setFocus();
            EXPECT_EQ(transactionCount(), 0);
            EXPECT_TRUE(lastMessage().starts_with("'" + std::string(typed) + "' is not a valid date - resetting"));
            // Refused, the box is reset to today's date.
            EXPECT_EQ(ui.TextDate.Text(), "15/Jun/2025");
            // After Enter, focus stays in the date box; after leaving, it has moved on to the
            // reference box.
            EXPECT_EQ(main.ActiveControl(), byEnter ? &ui.TextDate : &ui.TextRef);
        }
    }
}

// The date box holds the longest written-out date whole, and the amount box the widest net amount.
TEST_F(EditBoxTextTest, TheLongestDateAndAmountAreTypedWhole)
{
    // The transaction opens with the widest gross figure, before the amount is retyped as the
    // widest net figure below.
    newTransaction(ui.PayItem, "B1", "99,999,999.99");
    enter(ui.TextDate, "30 September 2025");
    EXPECT_EQ(ui.TextDate.Text(), "30 September 2025");
    // Both a leading plus and a trailing N fit in the box alongside the widest net figure.
    enter(ui.TextAmount, "+9,999,999.99N");
    EXPECT_EQ(ui.TextAmount.Text(), "+9,999,999.99N");
    ui.TextDate.setFocus();
    main.userKeyDown(platform::KeyReturn);
    ASSERT_EQ(transactionCount(), 1);
    // The written-out date is stored in the record's short form.
    EXPECT_EQ(fieldsOf(1).Date, "30/Sep/2025");
}

TEST_F(EditBoxTextTest, EnterStoresAgainOnceARefusedFieldIsMended)
{
    newTransaction(ui.PayItem, "B1", "12a");
    enter(ui.TextAmount, "12a");
    expectErrorBox();
    main.userKeyDown(platform::KeyReturn);
    EXPECT_EQ(lastMessage(), "'12a' is not a valid Amount");
    ASSERT_EQ(main.ActiveControl(), &ui.TextAmount);
    EXPECT_EQ(transactionCount(), 0);

    // The new text is set without moving focus from the amount box, so the next Enter presses
    // Update with the mended amount.
    ui.TextAmount.userSetText("7.25");
    main.userKeyDown(platform::KeyReturn);
    ASSERT_EQ(transactionCount(), 1);
    EXPECT_EQ(fieldsOf(1).Amount, core::Money::FromPence(725));
}

TEST_F(EditBoxTextTest, ATabInAnyTextOfTheRecordIsStoredAsABlankAndLineBreaksKeepTheirEscape)
{
    newTransaction(ui.PayItem, "B1", "12.50", "Paper\tPens\r\nInk\t");
    enter(ui.TextRef, "A\tB");
    // A split line built by hand: the number 001, a 30-wide memo holding a tab, an 11-wide amount
    // and a VAT field.
    access.setSplitTail("001" + runtime::padRight("Split\tmemo", 30) + runtime::padLeft("12.50", 11) + "S      ");
    access.entry().SplitCount = 1;
    // SPL is the VAT code the split transactions in these tests carry alongside a split count.
    ui.ComboVAT.setText("SPL");
    store();

    ASSERT_EQ(transactionCount(), 1);
    const std::string stored = line(1);
    EXPECT_EQ(stored.find('\t'), std::string::npos) << stored;
    const core::TransactionFields fields = fieldsOf(1);
    EXPECT_EQ(fields.Reference, "A B   ");
    // The memo's line break is kept in the record as its two-byte marker.
    EXPECT_EQ(runtime::rtrim(fields.Memo), "Paper Pens\xFC\xFDInk");
    EXPECT_EQ(core::ParseTransactionRecord(stored).SplitTail.substr(0, 13), "001Split memo");
    // The grid row keeps its cells in place: the memo under "Memo", the amount under "Payment".
    std::vector<std::string> cells;
    // Grid rows are tab-separated, so a tab left in stored text would add a cell; the row must
    // still split into exactly 14.
    std::stringstream row(gridRow(1));
    for (std::string cell; std::getline(row, cell, '\t');)
        cells.push_back(cell);
    ASSERT_EQ(cells.size(), 14u) << gridRow(1);
    // In the grid cell the memo's line break shows as two blanks.
    EXPECT_EQ(runtime::rtrim(cells[6]), "Paper Pens  Ink");
    EXPECT_EQ(runtime::trim(cells[7]), "12.50");
}

TEST_F(EditBoxTextTest, ANetAmountPrintedBeforeUpdateShowsWhatUpdateStores)
{
    // Gross, VAT and net tags are placed 400 units apart on the simple invoice.
    const char* tags[] = {"~TG", "~TV", "~TN"};
    for (int i = 0; i < 3; ++i) {
        core::TemplateObject& object = main.book.Templates[core::SimpleInvoice].Objects[static_cast<std::size_t>(i)];
        object.Text = tags[i];
        object.FontName = "Arial";
        object.FontSize = "10";
        object.Alignment = 'L';
        object.Visible = 'Y';
        object.Left = 720;
        object.Top = 720 + 400 * i;
        object.Width = 2000;
    }
    ui.InvItem.userClick();
    ui.ComboBank.setText("B1");
    ui.ComboVAT.setText("S");
    enter(ui.TextAmount, "100N");
    ui.TextRef.setFocus();

    services.answerPrinterDialog();
    ui.ItemQuickSimpleInv.Click();
    // A net 100 with code S gives 17.50 VAT and 117.50 gross, the same gross Update stores below.
    EXPECT_EQ(printedTexts(), (std::vector<std::string>{"     117.50", "      17.50", "     100.00"}));
    EXPECT_EQ(ui.TextAmount.Text(), "100N") << "printing changes nothing in the box";

    store();
    ASSERT_EQ(transactionCount(), 1);
    EXPECT_EQ(fieldsOf(1).Amount, core::Money::FromPence(11750));
}

} // namespace
