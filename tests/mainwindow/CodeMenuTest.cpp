/*
 * Tests how the main window opens the code maintenance window. Each menu item and code button
 * shows it modally on one page. addCodeFromMainWindow fills in the window from typed text, then
 * writes the saved code back into the combo the text came from. The fixture writes settings for a
 * company Shop.QBD with no codes and starts the main window. onCodeWindow queues a script for the
 * next modal showing, and every script ends with CmdDone so the modal call returns.
 */
#include <functional>
#include <string>

#include "MainTest.h"

namespace {

using mainwindow::MaintainCodes;

// The main window on a company with no codes yet, opening the code window from its menus and buttons.
class CodeMenuTest : public MainTest {
protected:
    CodeMenuTest()
    {
        writeSettings(fullSettings(writeCompany("Shop.QBD", 3)));
        start();
    }

    // The next showing of the code window runs `script` on it.
    void onCodeWindow(std::function<void(MaintainCodes&)> script)
    {
        services.onModal<MaintainCodes>("MaintainCodes", std::move(script));
    }
    // Types into a box of the code window as a user does.
    static void enter(MaintainCodes& codes, platform::TextBox& box, const std::string& text)
    {
        // Focus moves into the box and then away to CmdDone, so the box loses focus as it does
        // when a user moves on.
        box.setFocus();
        box.userSetText(text);
        codes.CmdDone.setFocus();
    }
    // Fills the name, saves and closes: what a user does after the code was put in for them.
    static void nameSaveAndClose(MaintainCodes& codes, platform::TextBox& name, const std::string& text)
    {
        enter(codes, name, text);
        // CmdSaveBank is the save button these tests press on every page, not only the bank page.
        codes.CmdSaveBank.userClick();
        codes.CmdDone.userClick();
    }
};

TEST_F(CodeMenuTest, EachMenuItemAndCodeButtonOpensItsPageModally)
{
    MaintainCodes& codes = main.maintainCodes;
    struct Case {
        std::function<void()> open;
        platform::Frame& page;
    };
    const Case cases[] = {
        {[&] { ui.BankItem.userClick(); }, codes.FrameAccount},
        {[&] { ui.VatItem.userClick(); }, codes.FrameVAT},
        {[&] { ui.CustItem.userClick(); }, codes.FrameCustomers},
        {[&] { ui.CatItem.userClick(); }, codes.FrameCategories},
        {[&] { ui.CmdBankAcc.setValue(true); }, codes.FrameAccount},
        {[&] { ui.CmdVATCode.setValue(true); }, codes.FrameVAT},
        {[&] { ui.CmdCustCode.setValue(true); }, codes.FrameCustomers},
        {[&] { ui.CmdAnalCode.setValue(true); }, codes.FrameCategories},
    };
    for (const Case& c : cases) {
        // The visible frames are collected inside the script because the window is hidden once
        // Done returns.
        std::vector<const platform::Frame*> visible;
        onCodeWindow([&](MaintainCodes& shown) {
            for (const platform::Frame* frame :
                 {&shown.FrameAccount, &shown.FrameVAT, &shown.FrameCustomers, &shown.FrameCategories}) {
                if (frame->Visible())
                    visible.push_back(frame);
            }
            shown.CmdDone.userClick();
        });
        c.open();
        ASSERT_EQ(visible.size(), 1u) << c.page.Name();
        EXPECT_EQ(visible[0], &c.page);
        EXPECT_FALSE(codes.Visible());
    }
    // One modal showing per case, and no queued script left over, shows each action opened the
    // window exactly once.
    EXPECT_EQ(services.modalForms().size(), std::size(cases));
    EXPECT_TRUE(services.allScriptsUsed());
}

TEST_F(CodeMenuTest, ABankAddedFromTheMenuIsInTheTableAndTheComboMirror)
{
    onCodeWindow([](MaintainCodes& codes) {
        codes.CmdNewBank.userClick();
        enter(codes, codes.TextBankCode, "CURR");
        nameSaveAndClose(codes, codes.TextBankName, "Current Account");
    });

    ui.BankItem.userClick();

    // The table entry starts with the code padded and then the name. The main combo holds the same
    // text, and LastUsed.Bank holds the code padded to six characters.
    ASSERT_EQ(main.book.codes.ListBankAccounts.ListCount(), 1);
    EXPECT_TRUE(main.book.codes.ListBankAccounts.List(0).starts_with("CURR   Current Account"));
    EXPECT_EQ(ui.ComboBank.ListCount(), 1);
    EXPECT_EQ(ui.ComboBank.List(0), "CURR   Current Account");
    EXPECT_EQ(main.book.codes.LastUsed.Bank.str(), "CURR  ");
}

TEST_F(CodeMenuTest, AShortTypedTextBecomesTheUpperCasedCodeAndComesBackToTheCombo)
{
    std::string typedCode;
    onCodeWindow([&](MaintainCodes& codes) {
        EXPECT_TRUE(codes.FrameCustomers.Visible());
        typedCode = codes.TextCustCode.Text();
        EXPECT_EQ(codes.TextCustName.Text(), "");
        EXPECT_TRUE(codes.TextCustCode.Enabled());
        nameSaveAndClose(codes, codes.TextCustName, "Acme Ltd");
    });
    // A four-letter text is taken as the code. The window opens with "ACME" in the code box and an
    // empty name, the caller's string is upper-cased in place, and the combo gets the padded code.
    std::string typed = "acme";

    access.addCodeFromMainWindow(core::CodeKind::Customer, typed, ui.ComboCustomer);

    EXPECT_EQ(typedCode, "ACME");
    EXPECT_EQ(typed, "ACME");
    ASSERT_EQ(main.book.codes.ListCustCodes.ListCount(), 1);
    EXPECT_TRUE(main.book.codes.ListCustCodes.List(0).starts_with("ACME   Acme Ltd"));
    EXPECT_EQ(ui.ComboCustomer.Text(), "ACME  ");
}

TEST_F(CodeMenuTest, ATextLongerThanACodeBecomesTheName)
{
    std::string typedName;
    onCodeWindow([&](MaintainCodes& codes) {
        typedName = codes.TextAnalName.Text();
        EXPECT_EQ(codes.TextAnalCode.Text(), "");
        enter(codes, codes.TextAnalCode, "STAT");
        codes.CmdSaveBank.userClick();
        codes.CmdDone.userClick();
    });
    // A text too long for a code goes into the name box and the code box stays empty. The caller's
    // string is left as typed, and the combo gets the code the user supplied.
    std::string typed = "stationery";

    access.addCodeFromMainWindow(core::CodeKind::Category, typed, ui.ComboAnal);

    EXPECT_EQ(typedName, "stationery");
    EXPECT_EQ(typed, "stationery");
    EXPECT_TRUE(main.book.codes.ListAnalCodes.List(0).starts_with("STAT stationery"));
    EXPECT_EQ(ui.ComboAnal.Text(), "STAT");
}

TEST_F(CodeMenuTest, ABankCodeGoesBackToTheComboThatWasLeft)
{
    onCodeWindow([](MaintainCodes& codes) {
        codes.CmdNewBank.userClick();
        enter(codes, codes.TextBankCode, "CURR");
        nameSaveAndClose(codes, codes.TextBankName, "Current Account");
    });
    ui.BankItem.userClick();

    // A transfer from the current account to a savings account not yet known.
    ui.ComboBank.setText("CURR   Current Account");
    std::string receiving = "save";
    onCodeWindow([](MaintainCodes& codes) { nameSaveAndClose(codes, codes.TextBankName, "Savings"); });
    access.addCodeFromMainWindow(core::CodeKind::Bank, receiving, ui.ComboToBank);
    EXPECT_EQ(ui.ComboBank.Text(), "CURR   Current Account");
    EXPECT_EQ(ui.ComboToBank.Text(), "SAVE  ");

    // A new paying bank stays the paying bank, though its code now names an account of the list.
    ui.ComboToBank.setText("");
    std::string paying = "cash";
    ui.ComboBank.setText(paying);
    onCodeWindow([](MaintainCodes& codes) { nameSaveAndClose(codes, codes.TextBankName, "Petty Cash"); });
    access.addCodeFromMainWindow(core::CodeKind::Bank, paying, ui.ComboBank);
    EXPECT_EQ(ui.ComboBank.Text(), "CASH  ");
    EXPECT_EQ(ui.ComboToBank.Text(), "");
    EXPECT_EQ(main.book.codes.ListBankAccounts.ListCount(), 3);
}

TEST_F(CodeMenuTest, NothingHappensWhileTheCodeWindowIsAlreadyShown)
{
    std::string again = "vat";
    onCodeWindow([&](MaintainCodes& codes) {
        // This call is made while the window is already shown. It must leave both the code box and
        // the typed string unchanged and open no second modal.
        access.addCodeFromMainWindow(core::CodeKind::Vat, again, ui.ComboVAT);
        EXPECT_EQ(codes.TextVATCode.Text(), "");
        codes.CmdDone.userClick();
    });

    ui.VatItem.userClick();

    EXPECT_EQ(again, "vat");
    EXPECT_EQ(services.modalForms().size(), 1u);
}

} // namespace
