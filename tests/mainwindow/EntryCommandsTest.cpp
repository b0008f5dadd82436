/*
 * Tests the edit box's commands on a new book. They cover starting transactions of each type,
 * storing by Update or Enter, transfers, deleting, paying invoices and bills, and converting
 * types. They also cover EEC status, copy and paste, the next invoice number, standing orders, a
 * full book, unknown codes added through the code window, and the question asked before a
 * half-typed transaction is dropped. The EntryTest fixture supplies the helpers that open a
 * transaction, type, store and read records back. Each test checks both the stored records and
 * what the box shows afterwards.
 */
#include "EntryTest.h"

#include "core/TransactionEdits.h"

namespace {

using EntryCommandsTest = EntryTest;

TEST_F(EntryCommandsTest, ANewPaymentStartsFromTodayTheNextNumbersAndTheLastUsedCodes)
{
    main.book.codes.LastUsed.Bank = "B2";
    main.book.codes.LastUsed.VAT = "S";
    // The counters hold the last numbers used: 41 gives the payment reference 000042, and 99 gives
    // the invoice 000100.
    main.book.counters.TransactionNumberCounter = 41;
    main.book.counters.InvoiceNumberCounter = 99;

    // A new payment fills the box from these values without storing anything, so neither counter
    // moves.
    ui.CmdNewPay.userClick();

    EXPECT_EQ(ui.TextDate.Text(), "15/Jun/2025");
    EXPECT_EQ(ui.TextRef.Text(), "000042");
    EXPECT_EQ(ui.TextAmount.Text(), "0.00");
    EXPECT_EQ(ui.CheckPaid.Value(), 1);
    EXPECT_EQ(ui.ComboBank.Text(), "B2");
    EXPECT_EQ(ui.ComboVAT.Text(), "S");
    EXPECT_EQ(ui.FrameEditBox.BackColor(), 16051437);
    EXPECT_FALSE(ui.ComboToBank.Visible());
    EXPECT_FALSE(ui.CmdGenPay.Enabled());
    EXPECT_TRUE(ui.FrameEditBox.Enabled());
    // Focus starts in the bank combo.
    EXPECT_EQ(main.ActiveControl(), &ui.ComboBank);

    ui.CmdNewInv.userClick();

    // An invoice takes its reference from the invoice counter; neither counter advances until a
    // transaction is stored.
    EXPECT_EQ(ui.TextRef.Text(), "000100");
    EXPECT_EQ(ui.CheckPaid.Value(), 0);
    EXPECT_EQ(main.book.counters.TransactionNumberCounter, 41);
    EXPECT_EQ(main.book.counters.InvoiceNumberCounter, 99);

    ui.CmdXfr.userClick();

    // A transfer presets its memo and the XFR category, clears the VAT code and shows the
    // receiving-bank combo.
    EXPECT_EQ(ui.TextComment.Text(), "Trnsfr To A/C");
    EXPECT_EQ(ui.ComboAnal.Text(), "XFR");
    EXPECT_EQ(ui.ComboVAT.Text(), "");
    EXPECT_TRUE(ui.ComboToBank.Visible());
}

TEST_F(EntryCommandsTest, EnterStoresFromTheSingleLineFieldsButNotFromTheMemo)
{
    // Update is the default button in the single-line fields but not in the memo box, so Enter in
    // the memo does not store.
    ui.PayItem.userClick();
    ui.TextComment.setFocus();
    EXPECT_FALSE(ui.CmdChange.Default());
    ui.TextRef.setFocus();
    EXPECT_TRUE(ui.CmdChange.Default());
    ui.ComboVAT.setFocus();
    EXPECT_TRUE(ui.CmdChange.Default());
}

TEST_F(EntryCommandsTest, LeavingTheDateAndAmountReformatsThem)
{
    ui.PayItem.userClick();
    // A short date and a grouped amount are rewritten when the box is left; an amount marked net
    // with N stays as typed.
    enter(ui.TextDate, "1/3/25");
    enter(ui.TextAmount, "1,234.5");
    ui.TextRef.setFocus();
    EXPECT_EQ(ui.TextDate.Text(), "01/Mar/2025");
    EXPECT_EQ(ui.TextAmount.Text(), "1234.50");

    enter(ui.TextAmount, "100N");
    ui.TextRef.setFocus();
    EXPECT_EQ(ui.TextAmount.Text(), "100N");
}

TEST_F(EntryCommandsTest, ANetAmountGetsTheVatOfItsCode)
{
    newTransaction(ui.PayItem, "B1", "100N");
    // Code S adds 17.5% to a net amount: 100N stores 117.50, and the box then shows the stored
    // gross.
    ui.ComboVAT.setText("S");
    store();
    ASSERT_EQ(transactionCount(), 1);
    EXPECT_EQ(fieldsOf(1).Amount, core::Money::FromPence(11750));
    EXPECT_EQ(ui.TextAmount.Text(), "117.50");

    // Refused, the box keeps the amount as typed: it shows no figure the user did not type.
    ui.PayItem.userClick();
    // Q is no VAT code, so the store is refused and the net amount stays in the box exactly as
    // typed.
    ui.ComboVAT.setText("Q");
    ui.TextAmount.setText("100n");
    services.answerMessageBox(platform::Answer::OK);
    store();
    EXPECT_EQ(services.messageTexts().back(), "'Q' is not a valid VAT Code");
    EXPECT_EQ(ui.TextAmount.Text(), "100n");
    EXPECT_EQ(transactionCount(), 1);
}

TEST_F(EntryCommandsTest, StoringTwiceAddsThenReplacesAndTheGridFollows)
{
    newTransaction(ui.PayItem, "B1", "12.50");
    // SALE becomes the last-used category once stored, and the grid row shows Stationery.
    ui.ComboAnal.setText("SALE");
    store();

    ASSERT_EQ(transactionCount(), 1);
    EXPECT_EQ(access.entry().Number, "000001");
    EXPECT_EQ(main.book.codes.LastUsed.Category.str(), "SALE");
    EXPECT_NE(gridRow(1).find("Stationery"), std::string::npos) << gridRow(1);
    EXPECT_EQ(runtime::trim(ui.LblPayTotal.Caption()), "12.50");
    EXPECT_TRUE(ui.FrameEditBox.Enabled());

    // Storing again while the box holds record 1 replaces that record in place, keeping the number
    // 000001 and the grid row selected.
    enter(ui.TextAmount, "20");
    store();

    ASSERT_EQ(transactionCount(), 1);
    EXPECT_EQ(fieldsOf(1).Amount, core::Money::FromPence(2000));
    EXPECT_EQ(fieldsOf(1).Number, "000001");
    EXPECT_EQ(runtime::trim(ui.LblPayTotal.Caption()), "20.00");
    EXPECT_EQ(ui.QRYGrid.Row(), 1);
}

TEST_F(EntryCommandsTest, AChangeTheFilterLeavesOutIsStoredAndTheBoxLetsGoOfIt)
{
    // The filter keeps only memos matching STAT; after the memo is changed to Rent, the stored
    // record falls outside it.
    core::FilterSetup& current = main.book.ledger.Filters.CurrentFilter;
    current.CommentOn = core::FlagTrue;
    current.Comment = "STAT";
    newTransaction(ui.PayItem, "B1", "12.50");
    store();
    ASSERT_EQ(access.editedRecord().Number, 1);

    enter(ui.TextComment, "Rent");
    store();

    EXPECT_EQ(runtime::rtrim(fieldsOf(1).Memo), "Rent");
    // Once the record is no longer shown, the box closes and holds no record.
    EXPECT_FALSE(ui.FrameEditBox.Enabled());
    EXPECT_EQ(access.editedRecord().Number, 0);
    EXPECT_EQ(access.editedRecord().Line, "") << "the emptied box names no stored transaction";
}

TEST_F(EntryCommandsTest, ATransferIsStoredAsAPaymentAndAReceipt)
{
    ui.XfrItem.userClick();
    ui.ComboBank.setText("B1");
    // The receiving bank is taken by its code, the text before the name.
    ui.ComboToBank.setText("B2     Savings");
    ui.TextAmount.setText("50.00");
    ui.TextRef.setFocus();

    // One store writes two records: a payment out of B1 numbered first, then a receipt into B2,
    // each with its own memo.
    store();

    ASSERT_EQ(transactionCount(), 2);
    const core::TransactionFields payment = fieldsOf(1);
    const core::TransactionFields receipt = fieldsOf(2);
    EXPECT_EQ(payment.Type, "PAY");
    EXPECT_EQ(payment.Bank, "B1    ");
    EXPECT_EQ(runtime::rtrim(payment.Memo), "Trnsfr To A/C B2");
    EXPECT_EQ(receipt.Type, "RCP");
    EXPECT_EQ(receipt.Bank, "B2    ");
    EXPECT_EQ(runtime::rtrim(receipt.Memo), "Trnsfr from A/C B1");
    EXPECT_EQ(payment.Number, "000001");
    EXPECT_EQ(receipt.Number, "000002");
    for (const core::TransactionFields* half : {&payment, &receipt}) {
        EXPECT_EQ(half->Amount, core::Money::FromPence(5000));
        EXPECT_EQ(half->Date, "15/Jun/2025");
        EXPECT_EQ(half->Category, "XFR ");
    }
    // After a transfer is stored, the box is closed and emptied.
    EXPECT_FALSE(ui.FrameEditBox.Enabled());
    EXPECT_EQ(ui.ComboBank.Text(), "");
}

TEST_F(EntryCommandsTest, AnEditedTransferMemoStaysOnThePayment)
{
    ui.XfrItem.userClick();
    ui.ComboBank.setText("B2");
    ui.ComboToBank.setText("B1");
    // A memo typed over the preset one goes on the payment; the receipt still gets its own
    // generated memo.
    ui.TextComment.setText("Savings out");
    ui.TextRef.setFocus();

    store();

    ASSERT_EQ(transactionCount(), 2);
    EXPECT_EQ(runtime::rtrim(fieldsOf(1).Memo), "Savings out");
    EXPECT_EQ(runtime::rtrim(fieldsOf(2).Memo), "Trnsfr from A/C B2");
}

TEST_F(EntryCommandsTest, DeleteAsksThenClosesTheBoxAndTheGridAndTotalsFollow)
{
    EXPECT_EQ(ui.EditLabel[4].Caption(), "") << "the box starts closed, naming no type";
    newTransaction(ui.PayItem, "B1", "10");
    store();
    newTransaction(ui.PayItem, "B1", "2.50", "Stamps");
    store();
    EXPECT_EQ(runtime::trim(ui.LblPayTotal.Caption()), "12.50");

    // No keeps the transaction and leaves the box open; the question names the reference.
    services.answerMessageBox(platform::Answer::No);
    ui.CmdDelete.userClick();
    EXPECT_EQ(lastMessage(), "Delete transaction ref '000002'");
    EXPECT_TRUE(ui.FrameEditBox.Enabled());

    services.answerMessageBox(platform::Answer::Yes);
    ui.CmdDelete.userClick();

    // A deleted record stays in the table with its deleted flag set, and it leaves the grid and
    // the totals.
    EXPECT_TRUE(fieldsOf(2).Deleted);
    EXPECT_FALSE(ui.FrameEditBox.Enabled());
    EXPECT_EQ(ui.EditLabel[4].Caption(), "") << "a closed box names no type";
    EXPECT_EQ(runtime::trim(ui.LblPayTotal.Caption()), "10.00");
    EXPECT_EQ(gridRow(2).find("Stamps"), std::string::npos);
    EXPECT_EQ(access.editedRecord().Number, 0);

    // allScriptsUsed confirms that both queued answers were taken by the two questions and that
    // this click asked nothing.
    ui.CmdDelete.userClick(); // nothing in the box: no question
    EXPECT_TRUE(services.allScriptsUsed());
}

TEST_F(EntryCommandsTest, PayingAnInvoiceStoresItPaidAndAddsAReceiptDatedToday)
{
    // Run once keeping the invoice's VAT code on the receipt and once dropping it.
    for (const platform::Answer keepVat : {platform::Answer::Yes, platform::Answer::No}) {
        SCOPED_TRACE(static_cast<int>(keepVat));
        const int before = transactionCount();
        newTransaction(ui.InvItem, "B1", "117.50", "Widgets");
        ui.ComboCustomer.setText("ACME");
        ui.ComboVAT.setText("S");
        ui.TextDate.setText("01/06/2025");
        ui.TextRef.setFocus();
        services.answerMessageBox(keepVat);

        // The invoice is stored marked paid, and a paid receipt is added with the same amount,
        // customer and reference. The receipt is dated today rather than on the invoice's date,
        // and its memo begins with VS before the invoice memo.
        ui.CmdGenPay.userClick();

        ASSERT_EQ(transactionCount(), before + 2);
        const core::TransactionFields invoice = fieldsOf(before + 1);
        const core::TransactionFields receipt = fieldsOf(before + 2);
        EXPECT_EQ(invoice.Type, "INV");
        EXPECT_TRUE(invoice.Paid);
        EXPECT_EQ(receipt.Type, "RCP");
        EXPECT_EQ(receipt.Date, "15/Jun/2025");
        EXPECT_EQ(runtime::rtrim(receipt.Memo), "VS Widgets");
        EXPECT_EQ(receipt.Customer, "ACME  ");
        EXPECT_EQ(receipt.Reference, invoice.Reference);
        EXPECT_EQ(receipt.Amount, core::Money::FromPence(11750));
        EXPECT_TRUE(receipt.Paid);
        EXPECT_EQ(receipt.VAT, keepVat == platform::Answer::Yes ? "S  " : "   ");
        EXPECT_EQ(lastMessage(),
                  "The original Invoice had a VAT code of 'S'. Do you want to keep this VAT code on the generated "
                  "Receipt? (Hint - If you use the CASH Accounting VAT scheme, choose YES but if you use Standard "
                  "Accounting methods choose NO).");
    }
}

TEST_F(EntryCommandsTest, PayingAnInvoiceTooWideForItsColumnIsRefusedPlainly)
{
    // Eleven digits exceed the amount column, so generating the payment is refused with the range
    // message and nothing is stored.
    newTransaction(ui.InvItem, "B1", "99999999999", "Widgets");
    ui.TextRef.setFocus();
    expectErrorBox();

    ui.CmdGenPay.userClick();

    EXPECT_EQ(lastMessage(), "Amount must be between -99,999,999.99 and 99,999,999.99");
    EXPECT_EQ(transactionCount(), 0);
    EXPECT_TRUE(services.allScriptsUsed());
}

TEST_F(EntryCommandsTest, PayingABillAddsAPaymentAndAPaidOneAsksFirst)
{
    newTransaction(ui.BillItem, "B1", "40", "Rent");
    ui.TextRef.setFocus();
    // A bill generates a payment, and the box then shows that payment.
    ui.CmdGenPay.userClick();
    ASSERT_EQ(transactionCount(), 2);
    EXPECT_EQ(fieldsOf(2).Type, "PAY");
    EXPECT_EQ(ui.EditLabel[4].Caption(), "Payment");

    ui.BillItem.userClick();
    ui.ComboBank.setText("B1");
    // Marked paid, a bill asks before a further balancing payment; answered No, nothing more is
    // stored.
    ui.CheckPaid.setValue(1);
    services.answerMessageBox(platform::Answer::No);
    ui.CmdGenPay.userClick();
    EXPECT_EQ(lastMessage(),
              "This transaction has already been paid. Do you wish to generate another balancing payment against it?");
    EXPECT_EQ(transactionCount(), 2);
}

TEST_F(EntryCommandsTest, ConvertingSwapsTheFourTypesAndRefusesOthers)
{
    // A member pointer lets each case click a different menu item of the controls.
    const struct {
        platform::Menu mainwindow::MainControls::*item;
        const char* question;
        const char* to;
        const char* caption;
    } cases[] = {
        {&mainwindow::MainControls::InvItem, "Convert this Invoice to a Bill?", "BIL", "Bill"},
        {&mainwindow::MainControls::BillItem, "Convert this Bill to an Invoice?", "INV", "Invoice"},
        {&mainwindow::MainControls::PayItem, "Convert this Payment to a Receipt?", "RCP", "Receipt"},
        {&mainwindow::MainControls::RcpItem, "Convert this Receipt to a Payment?", "PAY", "Payment"},
    };
    for (const auto& c : cases) {
        // A converted transaction not updated is asked about, as typing is.
        openDropping(ui.*c.item);
        services.answerMessageBox(platform::Answer::Yes);
        ui.ItemConvertTType.userClick();
        EXPECT_EQ(lastMessage(), c.question);
        EXPECT_EQ(ui.ComboType.Text(), c.to);
        EXPECT_EQ(ui.EditLabel[4].Caption(), c.caption);
    }
    // A transfer cannot be converted, so its type stays XFR.
    openDropping(ui.XfrItem);
    expectErrorBox();
    ui.ItemConvertTType.userClick();
    EXPECT_EQ(lastMessage(),
              "You may only convert Payments to Receipts, Receipts to Payments, Invoices to Bills, or Bills to Invoices");
    EXPECT_EQ(ui.ComboType.Text(), "XFR");
}

TEST_F(EntryCommandsTest, EecStatusTogglesAndIsStored)
{
    newTransaction(ui.RcpItem, "B1", "5");
    // The EEC item toggles: its caption names the opposite action, and label 7 shows the status.
    ui.ItemEEC.userClick();
    EXPECT_TRUE(ui.EditLabel[7].Visible());
    EXPECT_EQ(ui.ItemEEC.Caption(), "Remove EEC Stat&us");
    store();
    EXPECT_TRUE(fieldsOf(1).EEC);

    ui.ItemEEC.userClick();
    EXPECT_FALSE(ui.EditLabel[7].Visible());
    store();
    EXPECT_FALSE(fieldsOf(1).EEC);
}

TEST_F(EntryCommandsTest, ACopiedReconciledTransactionPastesUnreconciledWithItsSplits)
{
    core::TransactionFields fields;
    fields.Date = "02/Jun/2025";
    fields.Reference = "CHQ7";
    fields.Bank = "B1";
    fields.VAT = "SPL";
    fields.Type = "PAY";
    fields.Memo = "Split bill";
    fields.Amount = core::MoneyOfPounds(30);
    fields.Reconciled = true;
    fields.Paid = true;
    fields.SplitCount = 1;
    // The split tail follows the 156-character record: the number 001, a 30-wide memo, an 11-wide
    // amount and a VAT field.
    const std::string split = "001Paper                         " + runtime::padLeft("30.00", 11) + "S      ";
    ASSERT_TRUE(core::AddTransaction(main.book, fields, split));
    // The record is added without the box, so it is put into the grid and selected by hand before
    // being opened.
    access.refreshQueryGrid(1);
    ui.QRYGrid.setRow(1);
    ui.TranItem.setEnabled(true);
    ui.TranItem.userClick();
    ASSERT_EQ(ui.ComboBank.Text(), "B1");
    services.answerMessageBox(platform::Answer::OK);

    ui.ItemCopyTran.userClick();

    ASSERT_EQ(services.messageTexts().size(), 1u);
    EXPECT_EQ(lastMessage(), "The COPY of this transaction has had its Reconciled and/or Paid boxes cleared.\r\r"
                             "The orginal has NOT been altered in any way.");
    // In the clipboard copy the two characters at offset 127 are blank, and the split tail is
    // carried whole from offset 156.
    EXPECT_EQ(services.clipboardText().substr(127, 2), "  ");
    EXPECT_EQ(services.clipboardText().substr(156), split);

    ui.PayItem.userClick();
    ui.ItemPasteTran.userClick();
    EXPECT_EQ(ui.TextComment.Text(), "Split bill");
    EXPECT_EQ(ui.CheckReconciled.Value(), 0);
    EXPECT_EQ(ui.CheckPaid.Value(), 0);
    // Pasted and stored, the copy gets the next number, stays unreconciled and keeps its split;
    // the copy's notice is still the only message shown.
    store();

    ASSERT_EQ(transactionCount(), 2);
    const core::TransactionFields pasted = fieldsOf(2);
    EXPECT_EQ(pasted.Number, "000002");
    EXPECT_FALSE(pasted.Reconciled);
    EXPECT_EQ(pasted.SplitCount, 1);
    EXPECT_EQ(line(2).substr(156), split);
    EXPECT_EQ(services.messageTexts().size(), 1u);
}

TEST_F(EntryCommandsTest, TheNextInvoiceNumberIsAskedUntilItIsOneOrMore)
{
    main.book.counters.InvoiceNumberCounter = 41;
    // Answers are taken in order: 0 is refused and the number is asked for again, then 100 is
    // accepted.
    services.answerInputBox("0");
    services.answerInputBox("100");

    ui.EditInvNum.userClick();

    ASSERT_EQ(services.inputBoxes().size(), 2u);
    // The prompt offers the next number, 000042, from a counter of 41.
    EXPECT_EQ(services.inputBoxes()[0].prompt, "Next Invoice Number : 000042");
    EXPECT_EQ(services.inputBoxes()[0].defaultText, "000042");
    // After the refused 0, the box is offered again with that 0 in six digits.
    EXPECT_EQ(services.inputBoxes()[1].defaultText, "000000");
    EXPECT_TRUE(main.book.Changed());
    ui.InvItem.userClick();
    // Typing 100 sets the counter to 99, so the next invoice reads 000100.
    EXPECT_EQ(ui.TextRef.Text(), "000100");

    // An empty answer changes nothing: the counter stays at 99.
    services.answerInputBox("");
    ui.EditInvNum.userClick();
    EXPECT_EQ(main.book.counters.InvoiceNumberCounter, 99);
}

// Text that is no whole number is refused, never taken as the number it begins with, and the
// number suggested before is offered again.
TEST_F(EntryCommandsTest, TheNextInvoiceNumberIsTheWholeNumberTyped)
{
    main.book.counters.InvoiceNumberCounter = 41;
    // Each refused answer is followed by an OK for its message and the same suggestion offered
    // again; blanks around a whole number are accepted, so 70 sets the counter to 69.
    services.answerInputBox("12abc");
    services.answerMessageBox(platform::Answer::OK);
    services.answerInputBox("12.5");
    services.answerMessageBox(platform::Answer::OK);
    services.answerInputBox(" 70 ");

    ui.EditInvNum.userClick();

    ASSERT_EQ(services.inputBoxes().size(), 3u);
    EXPECT_EQ(services.inputBoxes()[1].defaultText, "000042");
    EXPECT_EQ(services.inputBoxes()[2].defaultText, "000042");
    EXPECT_EQ(services.messageTexts(), (std::vector<std::string>{"'12abc' is not a valid Invoice Number",
                                                                 "'12.5' is not a valid Invoice Number"}));
    EXPECT_EQ(main.book.counters.InvoiceNumberCounter, 69);
}

TEST_F(EntryCommandsTest, TheBoxIsAddedAsAStandingOrderOnlyWhenItValidates)
{
    ui.XfrItem.userClick();
    ui.ComboBank.setText("B1");
    ui.ComboToBank.setText("B2");
    ui.TextRef.setText("SO1");
    ui.TextAmount.setText("25.00");
    ui.TextRef.setFocus();
    // Yes answers the question whether to add the standing order.
    services.answerMessageBox(platform::Answer::Yes);

    ui.AddSTOItem.userClick();

    EXPECT_EQ(services.messageTexts().front(), "Add record reference 'SO1' to Standing Order List?");
    ASSERT_EQ(main.book.codes.ListSTOs.ListCount(), 1);
    const std::string order = main.book.codes.ListSTOs.List(0);
    // The order line starts with the day of the date, 15, then the reference padded to six; the
    // receiving bank sits at offset 135.
    EXPECT_EQ(order.substr(0, 9), "15 SO1   ");
    EXPECT_EQ(order.substr(135, 6), "B2    ");
    EXPECT_TRUE(main.book.Changed());

    openDropping(ui.PayItem);
    ui.ComboBank.setText("");
    ui.TextRef.setText("");
    ui.TextRef.setFocus();
    services.answerMessageBox(platform::Answer::Yes);
    // After Yes, the blank bank fails validation, so the error box is expected and no order is
    // added.
    expectErrorBox();
    ui.AddSTOItem.userClick();
    // With no reference, the question shows two blanks where the reference would be named.
    EXPECT_EQ(services.messageTexts()[services.messageTexts().size() - 2],
              "Add the current record  to Standing Order List?");
    EXPECT_EQ(lastMessage(), "Bank Code required");
    EXPECT_EQ(main.book.codes.ListSTOs.ListCount(), 1);
}

TEST_F(EntryCommandsTest, AFullBookRefusesANewTransactionAndATransferNeedsRoomForBoth)
{
    // The table is filled to one short of MaxTransactions with blank 156-character records.
    const std::string stored = std::string(156, ' ');
    for (int i = 0; i < core::TransactionTable::MaxTransactions - 1; ++i)
        main.book.ledger.Transactions.Append(stored);
    ui.XfrItem.userClick();
    ui.ComboBank.setText("B1");
    ui.ComboToBank.setText("B2");
    ui.TextRef.setFocus();
    expectErrorBox();

    // With room for only one record, a transfer, which writes two, is refused and the box stays
    // open.
    store();

    EXPECT_EQ(lastMessage(), "There is room for only one more transaction in this file and a transfer needs two. "
                             "Create a new file or try archiving part of this one.");
    EXPECT_EQ(transactionCount(), core::TransactionTable::MaxTransactions - 1);
    EXPECT_TRUE(ui.FrameEditBox.Enabled());

    // One more record fills the table. A new payment is then refused with the full-file message,
    // which gives the count, and the box holds nothing.
    main.book.ledger.Transactions.Append(stored);
    newTransaction(ui.PayItem, "B1", "10");
    expectErrorBox();
    store();

    EXPECT_EQ(lastMessage(), "You have  32766 transactions in this file. Any more than this and the system will become "
                             "unwieldy. Create a new file or try archiving part of this one. Do NOT attempt to add any "
                             "more transactions to this file.");
    EXPECT_EQ(transactionCount(), core::TransactionTable::MaxTransactions);
    EXPECT_TRUE(access.editedRecord().Line.empty());
    EXPECT_EQ(access.entry().Number, "");
    // The transaction counter stays at 0: the refused record takes no number.
    EXPECT_EQ(main.book.counters.TransactionNumberCounter, 0);
}

} // namespace

namespace {

TEST_F(EntryCommandsTest, AnUnknownCodeIsAddedInTheCodeWindowAndThenAccepted)
{
    ui.PayItem.userClick();
    // The code window is expected to open for the unknown bank code with B3 already filled in; the
    // script names the bank, saves it and closes the window.
    services.onModal<mainwindow::MaintainCodes>("MaintainCodes", [](mainwindow::MaintainCodes& codes) {
        EXPECT_EQ(codes.TextBankCode.Text(), "B3");
        codes.TextBankName.setFocus();
        codes.TextBankName.userSetText("Deposit");
        codes.CmdDone.setFocus();
        codes.CmdSaveBank.userClick();
        codes.CmdDone.userClick();
    });
    // Typed in lower case, the code is shown in upper case once it is known.
    enter(ui.ComboBank, "b3");
    enter(ui.TextAmount, "5");

    EXPECT_EQ(runtime::rtrim(ui.ComboBank.Text()), "B3");
    store();
    ASSERT_EQ(transactionCount(), 1);
    EXPECT_EQ(fieldsOf(1).Bank, "B3    ");
}

TEST_F(EntryCommandsTest, PasteIsOfferedOnlyOnceATransactionWasCopied)
{
    ui.PayItem.userClick();
    enter(ui.TextComment, "Half typed");
    // Before anything is copied, Paste is disabled, and clicking it changes nothing.
    EXPECT_FALSE(ui.ItemPasteTran.Enabled()) << "nothing copied";
    ui.ItemPasteTran.userClick();
    EXPECT_EQ(ui.TextComment.Text(), "Half typed");

    enter(ui.ComboBank, "B1");
    enter(ui.TextAmount, "5");
    // Copying a typed transaction clears the Paid box in the copy and shows a notice, answered
    // here with OK.
    services.answerMessageBox(platform::Answer::OK); // the copy's Paid box cleared
    ui.ItemCopyTran.userClick();
    EXPECT_TRUE(ui.ItemPasteTran.Enabled());
    ASSERT_TRUE(access.entryChanged());
    // The copy survives opening a new transaction and can be pasted into it.
    openDropping(ui.RcpItem);
    EXPECT_TRUE(ui.ItemPasteTran.Enabled()) << "the copy is kept for the next transaction";
    ui.ItemPasteTran.userClick();
    EXPECT_EQ(ui.TextComment.Text(), "Half typed");
}

// A new-transaction command on a new transaction typed into asks, as Exit asks about an unsaved
// book: Yes updates it first, No drops it, Cancel keeps it.
TEST_F(EntryCommandsTest, ANewTypeAsksBeforeAHalfTypedNewTransactionIsDropped)
{
    // No drops the payment and opens the transfer, and Yes stores the payment first. Yes with a
    // refused amount stores nothing and keeps the payment, and Cancel also keeps the payment.
    const struct {
        const char* name;
        platform::Answer answer;
        const char* amount;
        int stored;
        const char* typeAfter;
    } cases[] = {
        {"no", platform::Answer::No, "5", 0, "XFR"},
        {"yes", platform::Answer::Yes, "5", 1, "XFR"},
        {"yes, refused", platform::Answer::Yes, "5x", 0, "PAY"},
        {"cancel", platform::Answer::Cancel, "5", 0, "PAY"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        openDropping(ui.PayItem);
        const int before = transactionCount();
        enter(ui.ComboBank, "B1");
        enter(ui.TextComment, "Half typed");
        enter(ui.TextAmount, c.amount);
        const std::size_t boxes = services.messageBoxes().size();
        services.answerMessageBox(c.answer);
        // A refused store shows its own message after the question, and that message needs an
        // answer of its own.
        if (c.stored == 0 && c.answer == platform::Answer::Yes)
            services.answerMessageBox(platform::Answer::OK); // the refusal of the amount

        ui.CmdXfr.userClick();

        ASSERT_GT(services.messageBoxes().size(), boxes);
        EXPECT_EQ(services.messageBoxes()[boxes].box.text,
                  "The new Payment has not been updated. Do you wish to update it before starting a new Transfer?");
        EXPECT_EQ(services.messageBoxes()[boxes].box.buttons, platform::Buttons::YesNoCancel);
        EXPECT_EQ(transactionCount(), before + c.stored);
        EXPECT_EQ(runtime::trim(ui.ComboType.Text()), c.typeAfter);
        if (std::string(c.typeAfter) == "PAY") {
            EXPECT_EQ(ui.TextComment.Text(), "Half typed") << "the typed payment is kept";
        }
        EXPECT_TRUE(services.allScriptsUsed());
    }
}

TEST_F(EntryCommandsTest, DoubleClickingTheDatePicksOne)
{
    ui.PayItem.userClick();
    ui.TextDate.setText("15/03/2026");
    services.onModal<mainwindow::Calendar>("Calendar", [](mainwindow::Calendar& shown) {
        // Clicks at 65/90 of the picture's width and 45/90 of its height, which the test expects
        // to pick 20/03/2026.
        shown.Picture1.userMouseDown(1, 0, 65 * shown.Picture1.Width() / 90, 45 * shown.Picture1.Height() / 90);
    });
    ui.TextDate.userDblClick();
    EXPECT_EQ(ui.TextDate.Text(), "20/03/2026");

    // Closed without a pick, the box keeps its text: a new transaction only looked at stays unchanged.
    openDropping(ui.PayItem);
    const std::string shown = ui.TextDate.Text();
    services.onModal<mainwindow::Calendar>("Calendar", [](mainwindow::Calendar& cal) { cal.userClose(); });
    ui.TextDate.userDblClick();
    EXPECT_EQ(ui.TextDate.Text(), shown);
    // Nor is the entry marked as changed.
    EXPECT_FALSE(access.entryChanged());
}

} // namespace
