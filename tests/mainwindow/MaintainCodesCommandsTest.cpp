/*
 * Tests the code window's Delete, Print and Mail Letter commands on its bank, VAT, customer and
 * category pages. Each test starts from a book holding bank BANK01, VAT code ZER, customer ACME01
 * and one transaction that uses all three. Each test scripts the answers to message boxes and the
 * printer dialog before clicking. It then checks the message texts, the code tables and their
 * combo mirrors, and the table changes the window reported. It also checks what the recording
 * printer received or which programs were started.
 */
#include "CodeWindowTest.h"

#include <string>
#include <vector>

#include "core/TemplateRecord.h"
#include "datafile/TemplateBlock.h"
#include "platform/RecordingPrinter.h"
#include "reports/CancelForm.h"
#include "runtime/TextFile.h"

using core::CodeKind;
using platform::Answer;

namespace {

using Texts = std::vector<std::string>;

// Delete, Print and Mail Letter on the code window's pages.
class CodeCommandsTest : public CodeWindowTest {
protected:
    CodeCommandsTest()
    {
        // The one transaction carries all three codes, so deleting any of them meets the used-code
        // warning.
        addBankLine("BANK01", "Current", 100);
        addVatLine("ZER", "Zero rated", 0);
        addCustomerLine("ACME01", "Acme Widgets", "2 Mill Lane\r\nYork");
        add({.bank = "BANK01", .cust = "ACME01", .vat = "ZER"});
    }

    // Opens the page, shows the code in its box as a double-click does, and presses Delete.
    void deleteCode(core::CodeKind page, platform::TextBox& codeBox, const std::string& code)
    {
        open(page);
        codes.CmdNewBank.userClick();
        codeBox.userSetText(code);
        // The book is marked unchanged after the set-up, so a test can tell whether Delete itself
        // marked it changed.
        book.MarkUnchanged();
        // The same delete button serves every page, not just the bank page.
        codes.CmdDeleteBank.userClick();
    }

    platform::RecordingPrinter& printer() { return services.recordingPrinter(); }
    // The first run of the first printed page: its title line.
    std::string printedTitle()
    {
        const auto& documents = printer().documents();
        // Returns an empty string when nothing was printed, so a test that printed nothing fails
        // on the comparison rather than on an out-of-range index.
        if (documents.empty() || documents[0].pages.empty() || documents[0].pages[0].runs.empty())
            return {};
        return documents[0].pages[0].runs[0].text;
    }
};

TEST_F(CodeCommandsTest, DeletingAUsedCodeWarnsAndAfterYesLeavesTheTransactionsAlone)
{
    // Yes removes BANK01 from the table and its combo, yet the stored transaction still reads
    // BANK01 afterwards.
    services.answerMessageBox(Answer::Yes);
    deleteCode(core::CodeKind::Bank, codes.TextBankCode, "BANK01");

    EXPECT_EQ(services.messageTexts(),
              Texts{"Code 'BANK01' is used in a number of transactions. Are you sure you wish to delete it?"});
    EXPECT_EQ(onlyBox().defaultButton, 2) << "No is the default";
    EXPECT_EQ(items(book.codes.ListBankAccounts), Texts{});
    EXPECT_EQ(items(book.codes.ComboBank), Texts{});
    // Index 20 for six characters, columns 21 to 26, holds the transaction's bank code.
    EXPECT_EQ(book.ledger.Transactions.Line(1).substr(20, 6), "BANK01");
    EXPECT_EQ(codes.TextBankCode.Text(), "");
    // Exactly one table change is reported, for the bank table. The book is changed but no save
    // happens, unlike the AutoSave test below.
    EXPECT_EQ(window.tablesChanged, std::vector{core::CodeKind::Bank});
    EXPECT_TRUE(book.Changed());
    EXPECT_EQ(window.saves, 0);
}

TEST_F(CodeCommandsTest, DeletingAnUnusedCodeAsksPlainlyAndALowerCaseCodeDeletesTheUpperCaseOne)
{
    addVatLine("STD", "Standard", 17.5);
    services.answerMessageBox(Answer::Yes);
    // The typed 'std' is upper-cased before the lookup, so the question names 'STD'. No
    // transaction uses STD, so the plain question is asked and only ZER is left.
    deleteCode(core::CodeKind::Vat, codes.TextVATCode, "std");

    EXPECT_EQ(services.messageTexts(), Texts{"Delete code 'STD' ?"});
    EXPECT_EQ(items(book.codes.ListVATCodes).size(), 1u);
    EXPECT_EQ(items(book.codes.ComboVAT), Texts{"ZER Zero rated"});
    EXPECT_EQ(window.tablesChanged, std::vector{core::CodeKind::Vat});
}

// A deleted transaction still carries its code until a pack: a code that deleted transactions alone
// carry gets the question that warns of its use, on every page.
TEST_F(CodeCommandsTest, ACodeOnlyDeletedTransactionsCarryIsAskedAboutAsUsed)
{
    addBankLine("GONE01", "Closed", 0);
    addVatLine("OLD", "Old rate", 15);
    addCustomerLine("GONE01", "Gone Ltd");
    addCategoryLine("GONE", "Gone");
    // A deleted transaction carries four GONE-style codes that no live transaction uses.
    add({.bank = "GONE01", .cust = "GONE01", .vat = "OLD", .cat = "GONE", .deleted = true});
    const struct {
        core::CodeKind page;
        platform::TextBox& codeBox;
        const char* typed;
        const char* code;
    } pages[] = {
        {core::CodeKind::Bank, codes.TextBankCode, "GONE01", "GONE01"},
        {core::CodeKind::Vat, codes.TextVATCode, "old", "OLD"},
        {core::CodeKind::Customer, codes.TextCustCode, "GONE01", "GONE01"},
        {core::CodeKind::Category, codes.TextAnalCode, "GONE", "GONE"},
    };
    for (const auto& shown : pages) {
        SCOPED_TRACE(shown.code);
        // One No is queued per page, and one message per page is expected: four in all.
        services.answerMessageBox(Answer::No);
        deleteCode(shown.page, shown.codeBox, shown.typed);
        EXPECT_EQ(services.messageTexts().back(), "Code '" + std::string(shown.code)
                                                      + "' is used in a number of transactions. Are you sure you wish to delete it?");
        codes.CmdDone.userClick();
    }
    EXPECT_EQ(services.messageTexts().size(), 4u);
    // GONE01 is still listed because every answer was No.
    EXPECT_EQ(items(book.codes.ComboCustomer), (Texts{"ACME01 Acme Widgets", "GONE01 Gone Ltd"})) << "No keeps the code";
}

TEST_F(CodeCommandsTest, NoOrABlankCodeChangesNothing)
{
    services.answerMessageBox(Answer::No);
    deleteCode(core::CodeKind::Customer, codes.TextCustCode, "ACME01");
    // The second call types two blanks: a blank code asks nothing and leaves the box holding the
    // blanks as typed.
    deleteCode(core::CodeKind::Customer, codes.TextCustCode, "  ");

    EXPECT_EQ(services.messageTexts(),
              Texts{"Code 'ACME01' is used in a number of transactions. Are you sure you wish to delete it?"});
    EXPECT_EQ(items(book.codes.ListCustCodes).size(), 1u);
    EXPECT_EQ(items(book.codes.ComboCustomer).size(), 1u);
    EXPECT_EQ(codes.TextCustCode.Text(), "  ");
    // After No and a blank code, no table change is reported and the book is still as
    // MarkUnchanged left it.
    EXPECT_TRUE(window.tablesChanged.empty());
    EXPECT_FALSE(book.Changed());
}

TEST_F(CodeCommandsTest, ACodeNotInTheTableIsReportedAndStillMarksTheBookChanged)
{
    // With AutoSave on, even a delete of a missing code writes the file once.
    book.AutoSave = true;
    services.answerMessageBox(Answer::Yes);
    // Answers are used in the order queued: Yes for the question, then OK for the not-found
    // notice.
    services.answerMessageBox(Answer::OK);
    deleteCode(core::CodeKind::Customer, codes.TextCustCode, "ZZZ999");

    EXPECT_EQ(services.messageTexts(), (Texts{"Delete code 'ZZZ999' ?", "Customer Code 'ZZZ999' does not exist"}));
    EXPECT_EQ(items(book.codes.ListCustCodes).size(), 1u);
    EXPECT_TRUE(book.Changed());
    EXPECT_EQ(window.saves, 1) << "auto-save writes the file at once";
}

TEST_F(CodeCommandsTest, ANotExistingCodeIsQuotedPaddedToItsWidth)
{
    services.answerMessageBox(Answer::Yes);
    services.answerMessageBox(Answer::OK);
    // 'xy' is upper-cased and padded to the category code's width of four, so the message quotes
    // 'XY  '.
    deleteCode(core::CodeKind::Category, codes.TextAnalCode, "xy");
    EXPECT_EQ(services.messageTexts().back(), "Analysis Code 'XY  ' does not exist");
}

TEST_F(CodeCommandsTest, AfterADeleteUpdateAddsTheCodeThePageThenHolds)
{
    open(core::CodeKind::Customer);
    // Picking the line loads ACME01 into the page, so Delete removes it and the customer table is
    // empty before the new code is typed.
    pickLine(codes.ListCustCodes, "ACME01");
    services.answerMessageBox(Answer::Yes);
    codes.CmdDeleteBank.userClick();
    ASSERT_EQ(items(book.codes.ListCustCodes), Texts{});

    enter(codes.TextCustCode, "NEW01");
    enter(codes.TextCustName, "New customer");
    codes.CmdSaveBank.userClick();
    // The mirror pads the code to six and adds a blank before the name, so NEW01 is followed by
    // two blanks.
    EXPECT_EQ(items(book.codes.ComboCustomer), Texts{"NEW01  New customer"});
}

TEST_F(CodeCommandsTest, PrintRunsThePagesListUnderItsCaptionAndTag)
{
    const struct {
        core::CodeKind page;
        std::string caption;
        std::string tag;
    } cases[] = {
        {core::CodeKind::Bank, "Bank Account Report", "WB_BCDUMP"},
        {core::CodeKind::Vat, "VAT Code Report", "WB_VCDUMP"},
        {core::CodeKind::Customer, "Customer Report", "WB_CCDUMP"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        open(c.page);
        // Each page gets its own queued printer-dialog answer before Print is clicked.
        services.answerPrinterDialog();
        codes.CmdPrint.userClick();
        const reports::CancelForm& printJob = codeReports.desk.PrintJobWindow();
        EXPECT_EQ(printJob.LbLReportName.Caption(), c.caption);
        EXPECT_EQ(printJob.LbLRepType.Caption(), c.tag);
        // rfind at position 0 returns 0 only when the title begins with the program name followed
        // by the caption.
        EXPECT_EQ(printedTitle().rfind("Quillbook 2000-32 " + c.caption, 0), 0u) << printedTitle();
        codes.CmdDone.userClick();
        // A fresh recording printer replaces the used one, so printedTitle reads the next page's
        // document.
        printer() = platform::RecordingPrinter();
    }
    EXPECT_TRUE(services.messageTexts().empty());
}

TEST_F(CodeCommandsTest, AnEmptyTableIsToldBeforeAnyPrinterDialogAndARefusedFontBeforeThat)
{
    // This fixture has no categories, so Print stops at the no-records notice.
    open(core::CodeKind::Category);
    services.answerMessageBox(Answer::OK);
    codes.CmdPrint.userClick();
    EXPECT_EQ(services.messageTexts(), Texts{"There are no Category Records to print..."});

    // With an unusable font set, the second Print is refused as well, and neither click reaches a
    // printer dialog or prints a document.
    codeReports.desk.Settings.FontName = "NoSuchFont";
    services.answerMessageBox(Answer::OK);
    codes.CmdPrint.userClick();
    EXPECT_EQ(services.messageTexts().back(),
              "'NoSuchFont' is not a suitable font for your printer. Please choose another font and try again (the font "
              "selection facility is available as the last item on the Reports menu).");
    EXPECT_TRUE(services.printerDialogs().empty());
    EXPECT_TRUE(printer().documents().empty());
}

TEST_F(CodeCommandsTest, ACancelledPrinterSetUpPrintsNothing)
{
    open(core::CodeKind::Bank);
    // The single printer dialog is cancelled: one dialog is shown and no document is printed.
    services.cancelPrinterDialog();
    codes.CmdPrint.userClick();
    EXPECT_TRUE(printer().documents().empty());
    EXPECT_EQ(services.printerDialogs().size(), 1u);
}

TEST_F(CodeCommandsTest, MailLetterHandsTheCustomersLetterToTheDocumentViewer)
{
    // The stored mail-merge template gets a name and one text object before Mail Letter is
    // clicked.
    book.Templates[core::MailMergeLetter].Name = "Letter";
    book.Templates[core::MailMergeLetter].Objects[0].Text = "Dear ~CN";
    open(core::CodeKind::Customer);
    pickLine(codes.ListCustCodes, "ACME01");
    codes.MailLetter.userClick();

    ASSERT_EQ(services.startedPrograms().size(), 1u);
    EXPECT_EQ(services.startedPrograms()[0].commandLine, "BILLPANE.EXE");
    core::TemplateRecord handedOver;
    // The letter handed over is read back from QB.TXT in the report folder as a template block.
    runtime::TextReader file(codeReports.reportFolder.path() / "QB.TXT");
    datafile::ReadTemplateBlock(file, handedOver);
    // The copy handed over is named for the customer, while the stored template keeps its own
    // name.
    EXPECT_EQ(handedOver.Name, "Mail Merge Customer ACME01");
    EXPECT_EQ(book.Templates[core::MailMergeLetter].Name, "Letter") << "the stored template stays as it was";
    EXPECT_TRUE(services.messageTexts().empty());
}

TEST_F(CodeCommandsTest, MailLetterNeedsTheViewerAsReportEditorAndACustomerInTheBox)
{
    open(core::CodeKind::Customer);
    pickLine(codes.ListCustCodes, "ACME01");
    // On the first click the report output is Notepad, so the editor notice is shown. On the
    // second the output is Datapeek, but New has emptied the customer box, so the double-click
    // notice is shown.
    codeReports.reportHost.output = reports::ReportOutput::Notepad;
    services.answerMessageBox(Answer::OK);
    codes.MailLetter.userClick();

    codeReports.reportHost.output = reports::ReportOutput::Datapeek;
    codes.CmdNewBank.userClick();
    services.answerMessageBox(Answer::OK);
    codes.MailLetter.userClick();

    EXPECT_EQ(services.messageTexts(),
              (Texts{"You can only produce a mail letter if you have selected 'DATAPEEK' as your report editor (Main "
                     "screen, Options menu).",
                     "Double click on the Customer you wish to Mail to, then try again."}));
    EXPECT_TRUE(services.startedPrograms().empty());
    // Neither refusal writes QB.TXT or starts a program.
    EXPECT_FALSE(std::filesystem::exists(codeReports.reportFolder.path() / "QB.TXT"));
}

} // namespace
