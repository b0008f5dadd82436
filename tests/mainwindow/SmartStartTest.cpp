/*
 * Drives the main window's first start through the scripted services of the MainTest fixture.
 * Before calling start(), each test queues the scripts that act inside the Start wizard,
 * NewCompany and MaintainCodes windows, and the answers that file dialogs and message boxes will
 * get. It then checks what was shown and recorded. Answers and scripts for the same form are taken
 * in the order they were queued, so each test's setup reads in the order the program asks. The
 * tests cover the new-company path through to a reloaded file, cancelling, opening an existing
 * file, and the wizard's hints and help.
 */
#include <functional>
#include <string>
#include <vector>

#include "MainTest.h"
#include "datafile/FakeDataFileWindow.h"
#include "runtime/Text.h"

namespace {

using mainwindow::MaintainCodes;
using mainwindow::NewCompany;
using mainwindow::Start;

// The program's first run: no settings file, so the main window's start shows the wizard.
class SmartStartTest : public MainTest {
protected:
    // Each helper queues one script for the next showing of the named modal form; queuing two, as
    // the first test does for MaintainCodes, gives the first script to the first showing and the
    // second to the next.
    void onWizard(std::function<void(Start&)> script) { services.onModal<Start>("Start", std::move(script)); }
    void onNewCompany(std::function<void(NewCompany&)> script)
    {
        services.onModal<NewCompany>("NewCompany", std::move(script));
    }
    void onCodeWindow(std::function<void(MaintainCodes&)> script)
    {
        services.onModal<MaintainCodes>("MaintainCodes", std::move(script));
    }
    // Types as a user would: focus the box, set its text as user input, then move focus to Done,
    // so leaving the box happens before the next field is typed or a button pressed.
    static void enter(MaintainCodes& codes, platform::TextBox& box, const std::string& text)
    {
        box.setFocus();
        box.userSetText(text);
        codes.CmdDone.setFocus();
    }
};

TEST_F(SmartStartTest, TheNewCompanyPathEndsInASavedCompanyWithItsCodes)
{
    const std::filesystem::path file = folder / "Wizard.QBD";
    bool closedAfter = false;
    // Option 0 must already be chosen when the wizard opens, so Next alone takes the new-company
    // path; closedAfter records whether the wizard had closed once that path returned.
    onWizard([&](Start& wizard) {
        EXPECT_TRUE(wizard.Options[0].Value());
        wizard.btnNext.userClick();
        closedAfter = !wizard.Visible();
    });
    onNewCompany([](NewCompany& window) {
        window.TextCoName.setText("Wizard Co");
        window.CmdOK.userClick();
    });
    // The Save As answer and then the VAT question's answer, queued in the order the path asks for
    // them; Yes makes the first code window open on its VAT page.
    services.answerFileDialog(file.string());
    services.answerMessageBox(platform::Answer::Yes); // registered for VAT
    std::vector<bool> pages;
    onCodeWindow([&](MaintainCodes& codes) {
        // Records the page shown on opening; the check after start() wants the VAT frame here and
        // the account frame in the second script.
        pages.push_back(codes.FrameVAT.Visible());
        codes.CmdNewBank.userClick();
        enter(codes, codes.TextVATCode, "S");
        enter(codes, codes.TextVATName, "Standard");
        enter(codes, codes.TextVATRate, "20");
        codes.CmdSaveBank.userClick();
        codes.CmdDone.userClick();
    });
    services.answerMessageBox(platform::Answer::OK); // the bank account notes
    onCodeWindow([&](MaintainCodes& codes) {
        pages.push_back(codes.FrameAccount.Visible());
        codes.CmdNewBank.userClick();
        enter(codes, codes.TextBankCode, "CURR");
        enter(codes, codes.TextBankName, "Current Account");
        // The balance typed as 250 is read back from the saved file as 25000 pence.
        enter(codes, codes.TextStartBal, "250");
        codes.CmdSaveBank.userClick();
        codes.CmdDone.userClick();
    });

    // The modal scripts run inside start(), so every check below sees the whole wizard path
    // already taken.
    start();

    EXPECT_TRUE(closedAfter);
    EXPECT_EQ(pages, (std::vector<bool>{true, true}));
    EXPECT_TRUE(main.Visible());
    EXPECT_EQ(main.Caption(), "Quillbook 2000-32 : Wizard Co");
    EXPECT_EQ(services.modalForms(),
              (std::vector<std::string>{"Start", "NewCompany", "MaintainCodes", "MaintainCodes"}));
    const auto& boxes = services.messageBoxes();
    // ASSERT on the count so the indexing below never runs past the recorded boxes.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].box.title, "VAT (Tax) Registration");
    EXPECT_EQ(boxes[0].box.text, "Are you Registered For VAT (Tax)?\n\nPressing the Help button below will give \n"
                                 "you further information on VAT (Tax).");
    EXPECT_EQ(boxes[0].box.buttons, platform::Buttons::YesNo);
    EXPECT_EQ(boxes[0].box.helpFile, "QBMAIN.HLP");
    EXPECT_EQ(boxes[0].box.helpContext, 120);
    EXPECT_EQ(boxes[1].box.title, "Enter Bank Account Details");
    EXPECT_TRUE(boxes[1].box.text.starts_with("The Bank Account Dialog will now open. If you have\nthem, please"));
    EXPECT_TRUE(boxes[1].box.text.ends_with("by step demonstration of adding a Bank Account."));
    EXPECT_EQ(boxes[1].box.icon, platform::Icon::Information);
    EXPECT_EQ(boxes[1].box.helpContext, 60);
    // The Save As answer became the book's current file, so the Save below writes to it.
    EXPECT_EQ(main.book.CurrentDataFilePath, file);

    // The codes came after the Save As: saving keeps them, and the file reopens with all of it.
    ui.SaveItem.userClick();
    EXPECT_FALSE(main.book.Changed());
    platform::ScriptedServices quiet;
    // The reload uses a fresh Book on its own ScriptedServices, so it neither takes nor adds to
    // the fixture's queued answers and recorded boxes.
    core::Book reopened(quiet);
    FakeDataFileWindow window;
    reopened.changes.Subscribe(window);
    ASSERT_TRUE(datafile::LoadDataFile(file, reopened, window));
    EXPECT_EQ(runtime::rtrim(reopened.company.CompanyName.view()), "Wizard Co");
    // Thirty-eight analysis codes are stored though the test typed none; the last is XFR, padded
    // to its list width.
    EXPECT_EQ(reopened.codes.ListAnalCodes.ListCount(), 38);
    EXPECT_EQ(reopened.codes.ListAnalCodes.List(37), "XFR  Transfers          ");
    ASSERT_EQ(reopened.codes.ListVATCodes.ListCount(), 1);
    EXPECT_TRUE(reopened.codes.ListVATCodes.List(0).starts_with("S  "));
    EXPECT_NE(reopened.codes.ListVATCodes.List(0).find("Standard"), std::string::npos);
    ASSERT_EQ(reopened.codes.ListBankAccounts.ListCount(), 1);
    // The bank list line is parsed back into a record; its code comes out padded with spaces to
    // six characters.
    const core::BankAccountRecord bank = core::ParseBankAccountLine(reopened.codes.ListBankAccounts.List(0));
    EXPECT_EQ(bank.Code.str(), "CURR  ");
    EXPECT_EQ(bank.StartBalance, core::Money::FromPence(25000));
    EXPECT_EQ(reopened.ledger.Filters.Count(), 8);
    EXPECT_EQ(reopened.ledger.Filters.CurrentFilter.Name.str(), "All Off             ");
    // Every queued script and answer must have been used, including both code-window scripts.
    EXPECT_TRUE(services.allScriptsUsed());
}

TEST_F(SmartStartTest, NoToVatGoesStraightToTheBankPage)
{
    // Option 0 is left as it opened, so Next takes the new-company path.
    onWizard([](Start& wizard) { wizard.btnNext.userClick(); });
    onNewCompany([](NewCompany& window) {
        window.TextCoName.setText("No Vat Ltd");
        window.CmdOK.userClick();
    });
    // Cancelling the Save As does not end the path: the VAT question still follows, and No sends
    // the code window straight to its bank page.
    services.cancelFileDialog();
    services.answerMessageBox(platform::Answer::No);
    services.answerMessageBox(platform::Answer::OK);
    bool bankPage = false;
    onCodeWindow([&](MaintainCodes& codes) {
        bankPage = codes.FrameAccount.Visible() && !codes.FrameVAT.Visible();
        codes.CmdDone.userClick();
    });

    start();

    EXPECT_TRUE(bankPage);
    // Only one code window shows, since No skips the VAT page.
    EXPECT_EQ(services.modalForms(), (std::vector<std::string>{"Start", "NewCompany", "MaintainCodes"}));
}

TEST_F(SmartStartTest, CancelClosesTheWizardOnAnEmptyBook)
{
    bool closed = false;
    onWizard([&](Start& wizard) {
        wizard.btnCancel.userClick();
        closed = !wizard.Visible();
    });

    start();

    EXPECT_TRUE(closed);
    EXPECT_TRUE(main.Visible());
    // Cancel asks nothing and loads nothing: no message boxes and no transactions.
    EXPECT_TRUE(services.messageBoxes().empty());
    EXPECT_EQ(main.book.ledger.Transactions.UpperBound(), 0);
}

TEST_F(SmartStartTest, ACancelledNewCompanyAsksBeforeLeavingTheWizard)
{
    std::vector<bool> shown;
    onWizard([&](Start& wizard) {
        wizard.btnNext.userClick(); // cancelled, then No: the wizard stays
        shown.push_back(wizard.Visible());
        wizard.btnNext.userClick(); // cancelled, then Yes: it closes
        shown.push_back(wizard.Visible());
    });
    // One NewCompany script for each Next; each presses Done, which leaves the new company unmade
    // and makes the wizard ask whether to exit.
    for (int i = 0; i < 2; ++i)
        onNewCompany([](NewCompany& window) { window.CmdDone.userClick(); });
    // No for the first exit question and Yes for the second, in step with the two Next clicks.
    services.answerMessageBox(platform::Answer::No);
    services.answerMessageBox(platform::Answer::Yes);

    start();

    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
    const auto& boxes = services.messageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].box.text, "Exit Quillbook Smart Start?");
    EXPECT_EQ(boxes[0].box.title, "Smart Start");
    EXPECT_EQ(boxes[0].box.buttons, platform::Buttons::YesNo);
    EXPECT_EQ(boxes[0].box.icon, platform::Icon::Question);
    EXPECT_EQ(boxes[0].box.defaultButton, 2);
}

TEST_F(SmartStartTest, OpenClosesTheWizardOnlyWhenAFileWasOpened)
{
    const auto company = writeCompany("Shop.QBD", 4);
    std::vector<bool> shown;
    onWizard([&](Start& wizard) {
        // Option 1 is the open path: the first Next meets the cancelled file dialog and the wizard
        // stays, the second meets the written company file and it closes.
        wizard.Options[1].userClick();
        wizard.btnNext.userClick();
        shown.push_back(wizard.Visible());
        wizard.btnNext.userClick();
        shown.push_back(wizard.Visible());
    });
    services.cancelFileDialog();
    services.answerFileDialog(company.string());

    start();

    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
    EXPECT_EQ(services.fileDialogs()[0].title, "Quillbook : Open File...");
    // The four transactions written by writeCompany are loaded, and the caption carries the
    // company name stored in that file.
    EXPECT_EQ(main.book.ledger.Transactions.UpperBound(), 4);
    EXPECT_EQ(main.Caption(), "Quillbook 2000-32 : Test Company");
}

TEST_F(SmartStartTest, HintsFollowTheFocusAndHelpOpensItsTopics)
{
    std::vector<std::string> hints;
    onWizard([&](Start& wizard) {
        wizard.Options[1].setFocus();
        hints.push_back(wizard.lblHints.Caption());
        wizard.Options[2].setFocus();
        hints.push_back(wizard.lblHints.Caption());
        wizard.Options[0].setFocus();
        hints.push_back(wizard.lblHints.Caption());
        // The Help button has no hint, so the label goes blank when it takes focus.
        wizard.btnHelp.setFocus();
        hints.push_back(wizard.lblHints.Caption());
        hints.push_back(wizard.Options[0].Caption());
        // The Help button and option 2, whose hint names the help file, each show help once; the
        // wizard stays open after Next on option 2, so Cancel ends the script.
        wizard.btnHelp.userClick();
        wizard.Options[2].userClick();
        wizard.btnNext.userClick();
        EXPECT_TRUE(wizard.Visible());
        wizard.btnCancel.userClick();
    });

    start();

    EXPECT_EQ(hints, (std::vector<std::string>{
                         "Locate your Quillbook Data (QBD) File or Restore a Backup File from disk",
                         "Open the Quillbook Help File at the Contents page",
                         "Opens a dialog so you can create a New Company", "", "Create a New Company"}));
    ASSERT_EQ(services.helpShown().size(), 2u);
    EXPECT_EQ(services.helpShown()[0].command, 1);
    EXPECT_EQ(services.helpShown()[0].topic, 47);
    EXPECT_EQ(services.helpShown()[1].command, 3);
}

} // namespace
