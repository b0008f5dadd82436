/*
 * Checks what Update does with a new transaction's boxes: one broken rule shows its message, moves
 * the focus to the box at fault and stores nothing, while valid text is stored in capitals and in
 * fixed-width columns. Each case opens a transaction with openPayment, changes boxes with setText,
 * queues the answer to any message box it expects and then calls store(). The checks read the
 * message log, the active control and the ledger's lines. Answers must be queued before store(),
 * because the boxes show during it.
 */
#include <functional>

#include "EntryTest.h"

namespace {

using mainwindow::MainControls;

class EntryValidationTest : public EntryTest {
protected:
    // A new payment on B1 of 10.00, left on the reference box so that no code box is left on the way
    // to Update.
    void openPayment(platform::Menu& item)
    {
        // Answers No to the not-updated question that the previous loop pass's entry would raise,
        // so each case starts from an empty box.
        openDropping(item);
        // setText does not move the focus, so the only box entered is TextRef, and store() leaves
        // only that box.
        ui.ComboBank.setText("B1");
        ui.TextAmount.setText("10.00");
        ui.TextRef.setFocus();
    }
};

struct RefusalCase {
    const char* name;
    // The menu item that opens the transaction type, applied to the fixture's controls as
    // ui.*c.item.
    platform::Menu MainControls::*item;
    // Breaks exactly one rule on the opened entry, so the message and focus can come only from
    // that rule.
    std::function<void(MainControls&)> change;
    const char* message;
    const char* focus; // the box that gets the focus
};

TEST_F(EntryValidationTest, EachRuleRefusesWithItsMessageAndMovesTheFocus)
{
    // Codes are matched and reported in capitals: 'b9' shows as 'B9', and 'b1' in ComboToBank
    // equals the from bank B1.
    const RefusalCase cases[] = {
        {"no bank", &MainControls::PayItem, [](MainControls& m) { m.ComboBank.setText(""); }, "Bank Code required",
         "ComboBank"},
        {"unknown bank", &MainControls::PayItem, [](MainControls& m) { m.ComboBank.setText("b9"); }, "'B9' is not a valid Bank Code",
         "ComboBank"},
        {"bank only a prefix", &MainControls::PayItem, [](MainControls& m) { m.ComboBank.setText("B"); },
         "'B' is not a valid Bank Code", "ComboBank"},
        {"transfer to the same bank in another case", &MainControls::XfrItem, [](MainControls& m) { m.ComboToBank.setText("b1"); },
         "When creating a Transfer, From Bank account may not be the same as To Bank Account", "ComboToBank"},
        {"transfer to an unknown bank", &MainControls::XfrItem, [](MainControls& m) { m.ComboToBank.setText("B7"); },
         "'B7' is not a valid Bank Code", "ComboToBank"},
        {"impossible date", &MainControls::PayItem, [](MainControls& m) { m.TextDate.setText("31/02/2025"); },
         "A valid Date is required", "TextDate"},
        {"unknown customer", &MainControls::InvItem, [](MainControls& m) { m.ComboCustomer.setText("nobody"); },
         "'NOBODY' is not a valid Customer Code", "ComboCustomer"},
        {"unknown VAT code", &MainControls::PayItem, [](MainControls& m) { m.ComboVAT.setText("Q"); }, "'Q' is not a valid VAT Code",
         "ComboVAT"},
        {"unknown category", &MainControls::BillItem, [](MainControls& m) { m.ComboAnal.setText("ZZZZ"); },
         "'ZZZZ' is not a valid Analysis Code", "ComboAnal"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        openPayment(ui.*c.item);
        // Exactly one new box after this count shows that only the first failing rule is reported.
        const std::size_t shown = services.messageBoxes().size();
        c.change(ui);
        // Queued before store() because the error box shows during it.
        expectErrorBox();

        store();

        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_EQ(services.messageBoxes().size(), shown + 1);
        ASSERT_NE(main.ActiveControl(), nullptr);
        EXPECT_EQ(main.ActiveControl()->Name(), c.focus);
        // No case stores anything, so the count stays at 0 across the whole loop.
        EXPECT_EQ(transactionCount(), 0);
    }
}

TEST_F(EntryValidationTest, CodesAreStoredInCapitalsAndABlankCustomerVatAndCategoryPass)
{
    openPayment(ui.PayItem);
    ui.ComboBank.setText("b1");
    ui.ComboAnal.setText("sale");
    ui.TextDate.setText("01/01/1900");

    // Customer, VAT and category are left blank or lower case, and the date is 1900.
    store();

    ASSERT_EQ(transactionCount(), 1);
    const core::TransactionFields stored = fieldsOf(1);
    // Codes are stored in capitals and padded with spaces to their column width: six for bank and
    // customer, three for VAT.
    EXPECT_EQ(stored.Bank, "B1    ");
    EXPECT_EQ(stored.Category, "SALE");
    EXPECT_EQ(stored.Customer, "      ");
    EXPECT_EQ(stored.VAT, "   ");
    EXPECT_TRUE(services.messageTexts().empty());
}

// The amount column stores 11 characters without the sign: a wider amount is refused plainly before
// anything is assembled, and the widest amount that fits is stored whole. A negative amount is
// refused whatever its width: the type gives the sign.
TEST_F(EntryValidationTest, AnAmountWiderThanItsColumnIsRefusedAtValidation)
{
    const std::string tooWide = "Amount must be between -99,999,999.99 and 99,999,999.99";
    const struct {
        const char* typed;
        // The amount column is 11 characters, eight integer digits zero-padded plus two decimals:
        // 1,250.00 is stored as 00001250.00.
        const char* stored; // the record's amount column; empty when refused
        std::string message;
    } cases[] = {
        {"99,999,999.99", "99999999.99", ""},
        {"-99,999,999.99", "", "Amount '-99,999,999.99' may not be negative: the transaction type gives its sign"},
        {"1,250.00", "00001250.00", ""},
        {"99999999999", "", tooWide},
        {"100,000,000.00", "", tooWide},
        {"-100000000", "", "Amount '-100000000' may not be negative: the transaction type gives its sign"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const int before = transactionCount();
        openPayment(ui.PayItem);
        ui.TextAmount.setText(c.typed);
        const std::string stored = c.stored;
        // The error box is queued only for the cases that are refused.
        if (stored.empty())
            expectErrorBox();
        store();
        if (stored.empty()) {
            EXPECT_EQ(lastMessage(), c.message);
            ASSERT_NE(main.ActiveControl(), nullptr);
            EXPECT_EQ(main.ActiveControl()->Name(), "TextAmount");
            EXPECT_EQ(transactionCount(), before);
        } else {
            ASSERT_EQ(transactionCount(), before + 1);
            // The amount column starts at character 116 of the record line.
            EXPECT_EQ(main.book.ledger.Transactions.Line(before + 1).substr(116, 11), stored);
        }
    }
    // A refused amount never reaches record assembly, so no message mentions an assembled field.
    for (const std::string& text : services.messageTexts())
        EXPECT_EQ(text.find("Assembled field"), std::string::npos) << text;
}

// Text that is not an amount, or a negative amount, is refused as typed: nothing is stored, the box
// keeps the text and gets the focus. Commas separate thousands only in groups of three after a first
// group of one to three digits that does not start with 0; no length of digits raises.
TEST_F(EntryValidationTest, AnAmountThatIsNotOneIsRefusedAsTyped)
{
    // A negative amount gets this message rather than the invalid-amount one, for every type tried
    // and with or without a VAT suffix.
    const std::string negative = "' may not be negative: the transaction type gives its sign";
    const struct {
        platform::Menu MainControls::*item;
        const char* vat;
        std::string typed;
        std::string message;
    } cases[] = {
        {&MainControls::PayItem, "", "abc", "'abc' is not a valid Amount"},
        {&MainControls::RcpItem, "", "12a", "'12a' is not a valid Amount"},
        {&MainControls::PayItem, "", "1.2.3", "'1.2.3' is not a valid Amount"},
        {&MainControls::PayItem, "", "12,34", "'12,34' is not a valid Amount"},
        {&MainControls::PayItem, "", "1,2,3", "'1,2,3' is not a valid Amount"},
        {&MainControls::InvItem, "", "12,5.00", "'12,5.00' is not a valid Amount"},
        {&MainControls::BillItem, "", "1,234,5", "'1,234,5' is not a valid Amount"},
        {&MainControls::PayItem, "S", "abcN", "'abcN' is not a valid Amount"},
        {&MainControls::PayItem, "S", "12aN", "'12aN' is not a valid Amount"},
        {&MainControls::PayItem, "S", "12,34N", "'12,34N' is not a valid Amount"},
        {&MainControls::PayItem, "S", "N", "'N' is not a valid Amount"},
        {&MainControls::PayItem, "", "0,500", "'0,500' is not a valid Amount"},
        {&MainControls::PayItem, "", "0,123", "'0,123' is not a valid Amount"},
        {&MainControls::PayItem, "", "12345,678", "'12345,678' is not a valid Amount"},
        {&MainControls::PayItem, "", "1234,567.00", "'1234,567.00' is not a valid Amount"},
        {&MainControls::PayItem, "", std::string(401, '9'), "'" + std::string(401, '9') + "' is not a valid Amount"},
        {&MainControls::RcpItem, "", "-50", "Amount '-50" + negative},
        {&MainControls::PayItem, "", "-50", "Amount '-50" + negative},
        {&MainControls::XfrItem, "", "-50", "Amount '-50" + negative},
        {&MainControls::PayItem, "S", "-50N", "Amount '-50N" + negative},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        openPayment(ui.*c.item);
        // A transfer needs a to bank other than B1, or the same-bank rule would be reported first.
        if (c.item == &MainControls::XfrItem)
            ui.ComboToBank.setText("B2");
        // With VAT code S, a trailing N is part of the text that is checked; "N" alone is still
        // not an amount.
        ui.ComboVAT.setText(c.vat);
        ui.TextAmount.setText(c.typed);
        expectErrorBox();

        store();

        EXPECT_EQ(lastMessage(), c.message);
        // The box keeps the text as typed rather than a reformatted or cleared value.
        EXPECT_EQ(ui.TextAmount.Text(), c.typed);
        ASSERT_NE(main.ActiveControl(), nullptr);
        EXPECT_EQ(main.ActiveControl()->Name(), "TextAmount");
        EXPECT_EQ(transactionCount(), 0);
    }
}

TEST_F(EntryValidationTest, AnAmountWithThousandsCommasOrNoneIsStoredAsTyped)
{
    const struct {
        const char* vat;
        const char* typed;
        const char* stored; // the record's amount column
    } cases[] = {
        {"", "1,234.50", "00001234.50"}, {"", "12,345,678.00", "12345678.00"}, {"", "1,234", "00001234.00"},
        {"S", "1,000.00N", "00001175.00"}, {"", "", "00000000.00"}, {"S", "100N ", "00000117.50"},
        {"", "100 ", "00000100.00"}, {"", "999,999.99", "00999999.99"}, {"", "0.500", "00000000.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const int before = transactionCount();
        openPayment(ui.PayItem);
        ui.ComboVAT.setText(c.vat);
        ui.TextAmount.setText(c.typed);

        store();

        ASSERT_EQ(transactionCount(), before + 1);
        EXPECT_EQ(line(before + 1).substr(116, 11), c.stored);
    }
    // Not one of these cases shows any message box.
    EXPECT_TRUE(services.messageTexts().empty());
}

TEST_F(EntryValidationTest, SplitsWithAnotherVatCodeAskForTheSplitCode)
{
    const std::string question =
        "This transaction has Splits. Do you wish to assign the system VAT split code 'SPL' to this transaction?";
    struct Case {
        platform::Answer answer;
        const char* typed;
        // 1 when the transaction is stored, 0 when it is not.
        int stored;
        const char* vat;
    } cases[] = {
        {platform::Answer::Yes, "S", 1, "SPL"},
        {platform::Answer::No, "S", 1, "S  "},
        {platform::Answer::Cancel, "S", 0, ""},
        {platform::Answer::No, "Q", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed + std::string(" ") + std::to_string(static_cast<int>(c.answer)));
        const int count = transactionCount();
        openPayment(ui.PayItem);
        const std::size_t shown = services.messageBoxes().size();
        // Splits are set on the entry directly; any count above zero makes the split question
        // apply.
        access.entry().SplitCount = 2;
        ui.ComboVAT.setText(c.typed);
        // The answer to the split question, which is asked before the VAT code is checked.
        services.answerMessageBox(c.answer);
        // After No, the unknown code Q is still checked and refused, so a second box, the error,
        // is queued.
        if (std::string(c.typed) == "Q")
            expectErrorBox();

        store();

        ASSERT_GT(services.messageBoxes().size(), shown);
        // The split question is always the first box shown during this store, whatever follows it.
        EXPECT_EQ(services.messageBoxes()[shown].box.text, question);
        EXPECT_EQ(transactionCount(), count + c.stored);
        // Yes stores SPL in place of the typed code, No keeps S padded to three, and Cancel or a
        // refusal stores nothing and leaves the focus on ComboVAT.
        if (c.stored == 1)
            EXPECT_EQ(fieldsOf(transactionCount()).VAT, c.vat);
        else
            EXPECT_EQ(main.ActiveControl(), &ui.ComboVAT);
    }
    // The last case's refusal of Q is the final message of the whole loop.
    EXPECT_EQ(lastMessage(), "'Q' is not a valid VAT Code");
}

TEST_F(EntryValidationTest, TheSplitCodeWithoutSplitsIsConfirmed)
{
    const std::string question = "'SPL' is the system code for Split Transactions. This transaction has no splits. "
                                 "Are you sure you want to use this code?";
    openPayment(ui.PayItem);
    // Typed in lower case, the code still matches the system split code.
    ui.ComboVAT.setText("spl");
    services.answerMessageBox(platform::Answer::No);
    // No leaves the entry unstored and still open in the box, so the second store() below works on
    // the same entry.
    store();
    EXPECT_EQ(lastMessage(), question);
    EXPECT_EQ(transactionCount(), 0);
    EXPECT_EQ(main.ActiveControl(), &ui.ComboVAT);

    // Yes to the same question lets the entry be stored with SPL.
    services.answerMessageBox(platform::Answer::Yes);
    store();
    ASSERT_EQ(transactionCount(), 1);
    EXPECT_EQ(fieldsOf(1).VAT, "SPL");
}

} // namespace
