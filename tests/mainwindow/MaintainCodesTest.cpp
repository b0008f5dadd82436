/*
 * Drives the code-maintenance window through its bank, VAT, customer and category pages the way a
 * user would: opening a page, pressing New, double-clicking list lines, typing, tabbing and
 * closing. After each step the tests check box contents, enabled states, focus, messages and the
 * book's code tables. The CodeWindowTest fixture supplies open() to show a page, add...Line
 * helpers to put lines into the book's tables, and pickLine() to double-click a list line. Message
 * boxes are answered in advance with services.answerMessageBox, before the step that raises them.
 * The window's lists follow book.codes, so several tests compare the two side by side.
 */
#include "CodeWindowTest.h"

#include "platform/Events.h"

using platform::Answer;

namespace {

using MaintainCodesTest = CodeWindowTest;

TEST_F(MaintainCodesTest, APageIsDisabledUntilNewOrADoubleClick)
{
    // A freshly opened page has every box disabled, and so do CmdSaveBank and CmdDeleteBank, which
    // act as Update and Delete on every page.
    open(core::CodeKind::Vat);
    for (platform::TextBox* box : {&codes.TextVATCode, &codes.TextVATName, &codes.TextVATRate})
        EXPECT_FALSE(box->Enabled()) << box->Name();
    EXPECT_FALSE(codes.CmdSaveBank.Enabled());
    EXPECT_FALSE(codes.CmdDeleteBank.Enabled());

    codes.CmdNewBank.userClick();
    for (platform::TextBox* box : {&codes.TextVATCode, &codes.TextVATName, &codes.TextVATRate})
        EXPECT_TRUE(box->Enabled()) << box->Name();
    EXPECT_TRUE(codes.CmdSaveBank.Enabled());
    EXPECT_TRUE(codes.CmdDeleteBank.Enabled());
    // A new VAT code starts at a zero rate, shown with two decimals.
    EXPECT_EQ(codes.TextVATRate.Text(), "0.00");
    EXPECT_EQ(codes.ActiveControl(), &codes.TextVATCode);
    // The other pages stay disabled.
    EXPECT_FALSE(codes.TextBankCode.Enabled());
    EXPECT_FALSE(codes.TextAnalCode.Enabled());
}

// Update and Delete serve every page: each page opens with them in step with its own boxes, and
// Update or Enter on a page still disabled refuses without a focus error.
TEST_F(MaintainCodesTest, APageOpensWithUpdateAndDeleteInStepWithItsBoxes)
{
    // This single OK answers the "Customer Code Required" message that Update raises at the end of
    // the test.
    services.answerMessageBox(Answer::OK);
    open(core::CodeKind::Bank);
    // New then Done leaves the bank page enabled, as the later reopen shows; the customer page
    // must not inherit that state.
    codes.CmdNewBank.userClick();
    codes.CmdDone.userClick();
    open(core::CodeKind::Customer);
    EXPECT_FALSE(codes.TextCustCode.Enabled());
    EXPECT_FALSE(codes.CmdSaveBank.Enabled());
    EXPECT_FALSE(codes.CmdDeleteBank.Enabled());
    codes.CmdDone.userClick();

    open(core::CodeKind::Bank);
    EXPECT_TRUE(codes.TextBankCode.Enabled());
    EXPECT_TRUE(codes.CmdSaveBank.Enabled());
    EXPECT_TRUE(codes.CmdDeleteBank.Enabled());
    codes.CmdDone.userClick();

    addCustomerLine("ACME01", "Acme");
    open(core::CodeKind::Customer);
    codes.ListCustCodes.setFocus();
    // With the focus in the list of a disabled page, Enter and Update must not throw; the refusal
    // leaves the focus in the list rather than sending it to the disabled code box.
    EXPECT_NO_THROW(codes.userKeyDown(platform::KeyReturn));
    EXPECT_NO_THROW(codes.CmdSaveBank.Click());
    EXPECT_EQ(codes.ActiveControl(), &codes.ListCustCodes);
    EXPECT_EQ(services.messageTexts(), (std::vector<std::string>{"Customer Code Required"}));
}

TEST_F(MaintainCodesTest, NewOnTheBankPageStartsFromTodayAndNoBalance)
{
    open(core::CodeKind::Bank);
    codes.CmdNewBank.userClick();
    // New fills the date with the fixture's today, 15/Jun/2025, and shows zero in both balance
    // labels.
    EXPECT_EQ(codes.TextDateOpened.Text(), "15/Jun/2025");
    EXPECT_EQ(codes.TextStartBal.Text(), "0.00");
    EXPECT_EQ(codes.LblBankBal.Caption(), "0.00");
    EXPECT_EQ(codes.LblNomBal.Caption(), "0.00");
    EXPECT_EQ(codes.TextBankCode.Text(), "");
}

TEST_F(MaintainCodesTest, ReopeningTheBankPageHintsAtHelpOnlyWhileThereIsNoAccount)
{
    open(core::CodeKind::Bank);
    codes.CmdNewBank.userClick();
    codes.CmdDone.userClick();
    open(core::CodeKind::Bank);
    // No account is stored yet, so the hint shows; after one account is added it is hidden on the
    // next open, while the focus goes to the code box either way.
    EXPECT_TRUE(codes.LblHelpHint.Visible());
    EXPECT_EQ(codes.ActiveControl(), &codes.TextBankCode);

    addBankLine("BANK1", "Current", 0);
    codes.CmdDone.userClick();
    open(core::CodeKind::Bank);
    EXPECT_FALSE(codes.LblHelpHint.Visible());
    EXPECT_EQ(codes.ActiveControl(), &codes.TextBankCode);
}

TEST_F(MaintainCodesTest, DoubleClickingAnAccountShowsItsBalancesFromTheTransactions)
{
    addBankLine("BANK1", "Current", 100);
    add({.bank = "BANK1", .type = "PAY", .amount = 30, .reconciled = true});
    add({.bank = "BANK1", .type = "RCP", .amount = 50});
    add({.bank = "BANK1", .type = "INV", .amount = 20});
    add({.bank = "BANK1", .type = "PAY", .amount = 500, .reconciled = true, .deleted = true});
    add({.bank = "BANK2", .type = "RCP", .amount = 900, .reconciled = true});
    open(core::CodeKind::Bank);
    pickLine(codes.ListBankAccounts, "BANK1");

    EXPECT_EQ(codes.TextBankCode.Text(), "BANK1");
    EXPECT_EQ(codes.TextBankName.Text(), "Current");
    EXPECT_EQ(codes.TextStartBal.Text(), "100.00");
    // BANK1 starts at 100. The bank balance counts only the reconciled PAY, so 100 - 30 = 70. The
    // nominal balance also counts the unreconciled RCP, so 100 - 30 + 50 = 120. The INV, the
    // deleted PAY and the BANK2 line change neither balance.
    EXPECT_EQ(codes.LblBankBal.Caption(), "70.00");
    EXPECT_EQ(codes.LblNomBal.Caption(), "120.00");
    EXPECT_TRUE(codes.TextBankCode.Enabled());
    EXPECT_EQ(codes.ActiveControl(), &codes.TextBankCode);
    // The current account keeps its code padded to six characters, hence the trailing blank.
    EXPECT_EQ(codes.CurrentBankAccount.Code.str(), "BANK1 ");
}

TEST_F(MaintainCodesTest, DoubleClickingALineOfEachPageFillsItsBoxes)
{
    // The address holds a CR LF pair, which the box must give back unchanged.
    addCustomerLine("ACME", "Acme Ltd", "1 High St\r\nLeeds");
    addVatLine("S", "Standard", 17.5);
    addCategoryLine("CAR", "Motor costs");

    open(core::CodeKind::Customer);
    pickLine(codes.ListCustCodes, "ACME");
    EXPECT_EQ(codes.TextCustCode.Text(), "ACME");
    EXPECT_EQ(codes.TextCustName.Text(), "Acme Ltd");
    EXPECT_EQ(codes.TextCustAddress.Text(), "1 High St\r\nLeeds");
    // A field the helper was not given comes back empty.
    EXPECT_EQ(codes.TextCustTel.Text(), "");
    codes.CmdDone.userClick();

    open(core::CodeKind::Vat);
    pickLine(codes.ListVATCodes, "S");
    EXPECT_EQ(codes.TextVATCode.Text(), "S");
    EXPECT_EQ(codes.TextVATName.Text(), "Standard");
    // A rate of 17.5 is shown with two decimals.
    EXPECT_EQ(codes.TextVATRate.Text(), "17.50");
    codes.CmdDone.userClick();

    open(core::CodeKind::Category);
    pickLine(codes.ListAnalCodes, "CAR");
    EXPECT_EQ(codes.TextAnalCode.Text(), "CAR");
    EXPECT_EQ(codes.TextAnalName.Text(), "Motor costs");
}

// The page lists show each code on one line, an address's line break as two blanks, while the tables
// keep the line's bytes; an added, changed or removed code shows at once in its place.
TEST_F(MaintainCodesTest, TheListsShowEachCodeOnOneLineAndTheTablesKeepTheirBreaks)
{
    addBankLine("BANK1", "Current", 100);
    addCustomerLine("ACME", "Acme Ltd", "1 High St\r\nLeeds");
    // This is the book's copy of the line, which keeps the CR LF inside the address field.
    const std::string stored = book.codes.ListCustCodes.List(0);
    ASSERT_NE(stored.find("\r\n"), std::string::npos);
    // The address field runs from column 28 for 16 characters: "1 High St\r\nLeeds" is 9 + 2 + 5 =
    // 16. The window's copy swaps the CR LF for two blanks, so every later column stays in place.
    EXPECT_EQ(codes.ListCustCodes.List(0), stored.substr(0, 28) + "1 High St  Leeds" + stored.substr(44));
    // A line with no break reads the same in both lists.
    EXPECT_EQ(codes.ListBankAccounts.List(0), book.codes.ListBankAccounts.List(0));

    open(core::CodeKind::Customer);
    pickLine(codes.ListCustCodes, "ACME");
    EXPECT_EQ(codes.TextCustAddress.Text(), "1 High St\r\nLeeds") << "the box shows the stored lines";
    codes.CmdNewBank.userClick();
    codes.TextCustCode.userSetText("ABLE");
    codes.TextCustName.userSetText("Able plc");
    codes.TextCustAddress.userSetText("2 Low Rd\r\nYork");
    codes.CmdSaveBank.userClick();
    ASSERT_EQ(codes.ListCustCodes.ListCount(), 2);
    // The new line is expected at index 0, ahead of ACME, with its address break shown as two
    // blanks.
    EXPECT_TRUE(codes.ListCustCodes.List(0).starts_with("ABLE   Able plc             2 Low Rd  York  "));
    EXPECT_EQ(codes.ListCustCodes.ListIndex(), 0) << "the saved code is selected";
    for (int i = 0; i < codes.ListCustCodes.ListCount(); ++i)
        EXPECT_EQ(codes.ListCustCodes.List(i).find_first_of("\r\n"), std::string::npos) << i;
    // In the book the same field keeps the CR LF: 8 + 2 + 4 = 14 characters, padded with two
    // blanks to 16.
    EXPECT_EQ(book.codes.ListCustCodes.List(0).substr(28, 16), "2 Low Rd\r\nYork  ");

    // Removing a line from the book's list, or clearing it, shows in the window's list at once.
    book.codes.ListCustCodes.RemoveItem(1);
    EXPECT_EQ(codes.ListCustCodes.ListCount(), 1);
    book.codes.ListCustCodes.Clear();
    EXPECT_EQ(codes.ListCustCodes.ListCount(), 0);
}

TEST_F(MaintainCodesTest, CloseKeepsTheCodeForTheEditBoxAndBlanksThePage)
{
    // The category field is four characters wide, so OLD is padded with one blank.
    book.codes.LastUsed.Category = "OLD";
    open(core::CodeKind::Category);
    codes.CmdNewBank.userClick();
    codes.CmdDone.userClick();
    EXPECT_EQ(book.codes.LastUsed.Category.str(), "OLD ") << "a blank code box leaves the last code";

    addCategoryLine("CAR", "Motor costs");
    open(core::CodeKind::Category);
    pickLine(codes.ListAnalCodes, "CAR");
    codes.CmdDone.userClick();
    EXPECT_EQ(book.codes.LastUsed.Category.str(), "CAR ");
    // Done hides the window and blanks both the page and its current code, then puts the mouse
    // pointer back to 0.
    EXPECT_FALSE(codes.Visible());
    EXPECT_TRUE(codes.isLoaded()) << "closing only hides the window that holds the tables";
    EXPECT_FALSE(codes.FrameCategories.Visible());
    EXPECT_EQ(codes.TextAnalCode.Text(), "");
    EXPECT_EQ(codes.TextAnalName.Text(), "");
    EXPECT_TRUE(codes.TextAnalCode.Enabled()) << "the page stays enabled for the rest of the run";
    EXPECT_EQ(codes.CurrentCategory.Code.str(), "    ");
    EXPECT_EQ(services.mousePointer(), 0);
}

TEST_F(MaintainCodesTest, CloseSavesTheChangedBookOnlyWithAutoSave)
{
    struct Case {
        bool autoSave;
        bool changed;
        int saves;
    };
    // Only AutoSave on with a changed book expects a save; window.saves is reset for each case.
    for (const Case c : {Case{true, true, 1}, Case{true, false, 0}, Case{false, true, 0}}) {
        SCOPED_TRACE(std::to_string(c.autoSave) + std::to_string(c.changed));
        book.AutoSave = c.autoSave;
        window.saves = 0;
        if (c.changed)
            book.MarkChanged(core::BookChange::Codes);
        else
            book.MarkUnchanged();
        open(core::CodeKind::Vat);
        codes.CmdDone.userClick();
        EXPECT_EQ(window.saves, c.saves);
    }
}

TEST_F(MaintainCodesTest, TheCloseBoxClosesAsCloseDoes)
{
    addCategoryLine("CAR", "Motor costs");
    open(core::CodeKind::Category);
    pickLine(codes.ListAnalCodes, "CAR");
    // userClose reports false, which the test reads as the window staying loaded; the last-used
    // code is kept just as Done keeps it.
    EXPECT_TRUE(codes.userClose() == false) << "the window is not unloaded";
    EXPECT_FALSE(codes.Visible());
    EXPECT_EQ(book.codes.LastUsed.Category.str(), "CAR ");
}

TEST_F(MaintainCodesTest, CodesAreTypedInCapitals)
{
    // Each code box is paired with its page so that one loop can type into all four.
    const std::pair<core::CodeKind, platform::TextBox*> pages[] = {{core::CodeKind::Bank, &codes.TextBankCode},
                                                                     {core::CodeKind::Vat, &codes.TextVATCode},
                                                                     {core::CodeKind::Customer, &codes.TextCustCode},
                                                                     {core::CodeKind::Category, &codes.TextAnalCode}};
    for (const auto& [page, codeBox] : pages) {
        SCOPED_TRACE(codeBox->Name());
        open(page);
        codes.CmdNewBank.userClick();
        ASSERT_EQ(codes.ActiveControl(), codeBox);
        // Lowercase typed into a code box is raised to capitals, so "ab1" becomes "AB1".
        codes.userType("ab1");
        EXPECT_EQ(codeBox->Text(), "AB1");
        codes.CmdDone.userClick();
    }
    open(core::CodeKind::Category);
    codes.TextAnalName.setFocus();
    codes.userType("ab");
    EXPECT_EQ(codes.TextAnalName.Text(), "ab") << "names keep their case";
}

TEST_F(MaintainCodesTest, TabbingIntoABoxSelectsItsText)
{
    open(core::CodeKind::Customer);
    codes.CmdNewBank.userClick();
    codes.TextCustName.setText("Acme Ltd");
    // With Tab held, focusing the box selects all 8 characters of "Acme Ltd"; focusing it again
    // without Tab leaves nothing selected.
    services.setKeyDown(platform::KeyTab);
    codes.TextCustName.setFocus();
    EXPECT_EQ(codes.TextCustName.SelLength(), 8);
    services.setKeyDown(platform::KeyTab, false);
    codes.TextCustCode.setFocus();
    codes.TextCustName.setFocus();
    EXPECT_EQ(codes.TextCustName.SelLength(), 0);
}

TEST_F(MaintainCodesTest, EnterInAnAddressStartsANewLineInsteadOfUpdating)
{
    open(core::CodeKind::Customer);
    codes.CmdNewBank.userClick();
    codes.TextCustCode.userSetText("ACME");
    codes.TextCustName.userSetText("Acme");
    codes.TextCustAddress.setFocus();
    // While the address box has the focus, Update is not the default button, so Enter adds a line
    // break instead of saving.
    EXPECT_FALSE(codes.CmdSaveBank.Default());
    codes.userType("1 High St");
    codes.userKeyDown(platform::KeyReturn);
    codes.userKeyPress(platform::KeyReturn);
    codes.userType("Leeds");
    EXPECT_EQ(codes.TextCustAddress.Text(), "1 High St\r\nLeeds");
    EXPECT_EQ(book.codes.ListCustCodes.ListCount(), 0) << "Update was not pressed";

    codes.TextCustTel.setFocus();
    // Moving to the telephone box makes Update the default again, and Enter there saves the
    // customer.
    EXPECT_TRUE(codes.CmdSaveBank.Default());
    codes.userKeyDown(platform::KeyReturn);
    EXPECT_EQ(book.codes.ListCustCodes.ListCount(), 1) << "Enter in another box presses Update";
}

TEST_F(MaintainCodesTest, LeavingTheDateOpenedBoxChecksTheDate)
{
    open(core::CodeKind::Bank);
    codes.CmdNewBank.userClick();
    // A blank date stays blank; a date in another form is rewritten as dd/Mmm/yyyy, with no
    // message.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"3/4/2024", "03/Apr/2024"}, {"1 Dec 2024", "01/Dec/2024"}};
    for (const auto& [typed, shown] : cases) {
        SCOPED_TRACE(typed);
        enter(codes.TextDateOpened, typed);
        EXPECT_EQ(codes.TextDateOpened.Text(), shown);
    }
    EXPECT_TRUE(services.messageBoxes().empty());

    // The whole text is read: one that starts with a date but goes on is no date either.
    for (const char* typed : {"abc", "01/Jan/2024 more"}) {
        SCOPED_TRACE(typed);
        services.answerMessageBox(Answer::OK);
        enter(codes.TextDateOpened, typed);
        // Each refused text is replaced by today's date and raises one message, two in all.
        EXPECT_EQ(codes.TextDateOpened.Text(), "15/Jun/2025");
        EXPECT_TRUE(services.messageTexts().back().starts_with("'" + std::string(typed) + "' is not a valid date"));
    }
    EXPECT_EQ(services.messageTexts().size(), 2u);
}

// Enter checks the date as leaving does: refused, the box shows today's date and nothing is stored
// until Enter is pressed again.
TEST_F(MaintainCodesTest, EnterFromTheDateOpenedBoxChecksTheDateAsLeavingDoes)
{
    open(core::CodeKind::Bank);
    codes.CmdNewBank.userClick();
    codes.TextBankCode.setText("B9");
    codes.TextBankName.setText("Reserve");
    codes.TextDateOpened.setFocus();
    codes.TextDateOpened.userSetText("rubbish");
    ASSERT_TRUE(codes.CmdSaveBank.Default());
    services.answerMessageBox(Answer::OK);
    // The first Enter runs the date check first. It refuses, resets the box to today and keeps the
    // focus there, so no bank line is stored.
    codes.userKeyDown(platform::KeyReturn);
    EXPECT_EQ(book.codes.ListBankAccounts.ListCount(), 0);
    EXPECT_TRUE(services.messageTexts().back().starts_with("'rubbish' is not a valid date"));
    EXPECT_EQ(codes.TextDateOpened.Text(), "15/Jun/2025");
    EXPECT_EQ(codes.ActiveControl(), &codes.TextDateOpened);

    // The second Enter finds a valid date and saves, so the new account holds today's date.
    codes.userKeyDown(platform::KeyReturn);
    ASSERT_EQ(book.codes.ListBankAccounts.ListCount(), 1);
    EXPECT_EQ(core::ParseBankAccountLine(book.codes.ListBankAccounts.List(0)).DateOpened.str(), "15/Jun/2025");
}

// A date written out in full fits the box and keeps its own year.
TEST_F(MaintainCodesTest, TheDateOpenedBoxTakesADateWrittenOut)
{
    open(core::CodeKind::Bank);
    codes.CmdNewBank.userClick();
    enter(codes.TextDateOpened, "15 September 2024");
    // The month name is cut to three letters and the written year, 2024, is kept.
    EXPECT_EQ(codes.TextDateOpened.Text(), "15/Sep/2024");
}

TEST_F(MaintainCodesTest, DoubleClickingTheDateOpenedBoxPicksADate)
{
    open(core::CodeKind::Bank);
    codes.CmdNewBank.userClick();
    codes.TextDateOpened.setText("15/Mar/2026");
    services.onModal<mainwindow::Calendar>("Calendar", [](mainwindow::Calendar& shown) {
        // The scripted calendar clicks 65/90 of the way across the picture and halfway down; the
        // picked date comes back as dd/mm/yyyy, not in the dd/Mmm/yyyy form that leaving the box
        // gives.
        shown.Picture1.userMouseDown(1, 0, 65 * shown.Picture1.Width() / 90, 45 * shown.Picture1.Height() / 90);
    });
    codes.TextDateOpened.userDblClick();
    EXPECT_EQ(codes.TextDateOpened.Text(), "20/03/2026") << "Friday of the third week";
}

// Text that is not an amount stays as typed, for Update to refuse.
TEST_F(MaintainCodesTest, LeavingTheStartBalanceShowsItWithTwoDecimals)
{
    open(core::CodeKind::Bank);
    codes.CmdNewBank.userClick();
    const std::pair<const char*, const char*> cases[] = {
        {"12.5", "12.50"}, {"-3", "-3.00"}, {"1,250", "1250.00"}, {"abc", "abc"}, {"12,50", "12,50"}, {"", "0.00"}};
    for (const auto& [typed, shown] : cases) {
        SCOPED_TRACE(typed);
        enter(codes.TextStartBal, typed);
        EXPECT_EQ(codes.TextStartBal.Text(), shown);
    }
}

} // namespace
