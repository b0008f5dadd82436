/*
 * Tests how the main window's edit box reacts to a transaction type and to a loaded transaction,
 * driving it through the test access hooks rather than menu clicks. SetUp adds two bank lines and
 * announces that the bank table changed, so the box's receiving-bank list is expected to hold both
 * lines.
 */
#include "MainTest.h"

namespace {

class EditBoxTest : public MainTest {
protected:
    void SetUp() override
    {
        cancelWizard();
        start();
        main.book.codes.ComboBank.AddItem("BANK1  First bank");
        main.book.codes.ComboBank.AddItem("BANK2  Second bank");
        // Announced after both additions, so a single announcement covers both bank lines.
        main.book.changes.AnnounceCodeTable(core::CodeKind::Bank);
    }
};

TEST_F(EditBoxTest, TransferShowsTheReceivingBankWithACopyOfTheBankList)
{
    access.applyTypeToEditBox("XFR");

    EXPECT_EQ(ui.EditLabel[4].Caption(), "Transfer");
    EXPECT_EQ(ui.FrameEditBox.BackColor(), 15529196);
    EXPECT_TRUE(ui.ComboToBank.Visible());
    EXPECT_TRUE(ui.ToLabel[7].Visible());
    EXPECT_EQ(ui.ComboToBank.ListCount(), 2);
    EXPECT_EQ(ui.ComboToBank.List(1), "BANK2  Second bank");
}

TEST_F(EditBoxTest, UnknownTypeHidesTheTransferFieldsAndKeepsTheColour)
{
    access.applyTypeToEditBox("XFR");

    // An unknown type after XFR hides the transfer fields but leaves the caption and colour XFR
    // set, and payment generation stays off.
    access.applyTypeToEditBox("ZZZ");

    EXPECT_FALSE(ui.ComboToBank.Visible());
    EXPECT_EQ(ui.FrameEditBox.BackColor(), 15529196);
    EXPECT_EQ(ui.EditLabel[4].Caption(), "Transfer");
    EXPECT_FALSE(ui.CmdGenPay.Enabled());
}

TEST_F(EditBoxTest, LoadedTransactionShowsItsMemoLinesAndEecStatus)
{
    core::TransactionFields fields;
    fields.Number = "000042";
    fields.Date = "03/Mar/2025";
    fields.Reference = "CHQ1  ";
    fields.Bank = "BANK1 ";
    fields.Type = "PAY";
    // The memo's two-byte line marker is expected to become a line break in the box, with its
    // trailing blanks dropped.
    fields.Memo = "First line\xFC\xFDSecond line   ";
    // 1234.5 pounds is shown as 1234.50, with no thousands separator.
    fields.Amount = core::MoneyOfPounds(1234.5);
    fields.VATAmount = core::MoneyOfPounds(205.75);
    fields.SplitCount = 2;
    fields.Reconciled = true;
    fields.EEC = true;

    access.loadTransactionIntoEditBox(fields);

    EXPECT_EQ(ui.TextComment.Text(), "First line\r\nSecond line");
    EXPECT_EQ(ui.TextAmount.Text(), "1234.50");
    EXPECT_EQ(ui.TextRef.Text(), "CHQ1");
    EXPECT_EQ(ui.CheckReconciled.Value(), 1);
    EXPECT_EQ(ui.CheckPaid.Value(), 0);
    EXPECT_TRUE(ui.EditLabel[7].Visible());
    EXPECT_EQ(ui.ItemEEC.Caption(), "Remove EEC Stat&us");
    EXPECT_EQ(access.entry().Number, "000042");
    EXPECT_EQ(access.entry().VatAmount, core::MoneyOfPounds(205.75));
    EXPECT_EQ(access.entry().SplitCount, 2);

    // bookRowsChanged empties the box, clearing every field, the EEC label and the held entry.
    access.bookRowsChanged();

    EXPECT_EQ(ui.TextComment.Text(), "");
    EXPECT_EQ(ui.ComboBank.Text(), "");
    EXPECT_EQ(ui.CheckReconciled.Value(), 0);
    EXPECT_FALSE(ui.EditLabel[7].Visible());
    EXPECT_EQ(access.entry(), mainwindow::EditEntry{}); // the emptied box holds no transaction
}

} // namespace
