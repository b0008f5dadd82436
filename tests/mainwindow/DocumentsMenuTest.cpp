/*
 * Tests the Invoices menu commands that print or preview a template document from the transaction
 * shown in the edit box. The fixture starts the main window and turns the first object of the
 * simple-invoice template into a visible gross-amount field at a fixed place. It also puts an
 * amount and a reference in the box, so each print yields known runs. printedTexts gathers the
 * text of every run in documents printed after a given count, which lets one test print many times
 * and check only the latest output.
 */
#include <string>
#include <vector>

#include "MainTest.h"
#include "core/CodeLines.h"
#include "platform/RecordingPrinter.h"
#include "reports/CancelForm.h"
#include "support/FileBytes.h"
#include "support/PrintedTexts.h"

namespace {

// The Invoices menu acts on what the edit box shows, through the stored templates.
class DocumentsMenuTest : public MainTest {
protected:
    DocumentsMenuTest()
    {
        cancelWizard();
        start();
        // Only object 0 of the simple invoice is made visible, so one print yields one run; other
        // templates keep what the started book holds, and the remittance test relies on its
        // template having nothing visible.
        core::TemplateObject& gross = main.book.Templates[core::SimpleInvoice].Objects[0];
        // The tag replaced by the gross amount; the cases below use ~TN for net and ~TV for VAT.
        gross.Text = "~TG";
        gross.FontName = "Arial";
        gross.FontSize = "10";
        gross.Alignment = 'L';
        gross.Visible = 'Y';
        gross.Left = 720;
        gross.Top = 720;
        gross.Width = 2000;
        ui.TextAmount.setText("117.50");
        ui.TextRef.setText("000123");
    }

    // The texts of the documents printed after the first `from`.
    std::vector<std::string> printedTexts(std::size_t from = 0) { return ::printedTexts(services.recordingPrinter(), from); }
};

TEST_F(DocumentsMenuTest, PrintInvoicePrintsTheEditBoxsInvoice)
{
    services.answerPrinterDialog();
    ui.ItemQuickSimpleInv.Click();
    // The amount is right-aligned in a field eleven characters wide: five blanks then 117.50.
    EXPECT_EQ(printedTexts(), (std::vector<std::string>{"     117.50"}));
    // The print-job window is captioned with the reference held in the box.
    EXPECT_EQ(main.reportDesk.PrintJobWindow().LbLReportName.Caption(), "Invoice Ref : 000123");
}

TEST_F(DocumentsMenuTest, ACancelledPrinterDialogPrintsNothing)
{
    services.cancelPrinterDialog();
    ui.ItemQuickSimpleInv.Click();
    EXPECT_TRUE(services.recordingPrinter().documents().empty());
}

// A template that would print a blank page says so before the printer is set up.
TEST_F(DocumentsMenuTest, ATemplateWithNothingVisibleIsRefusedBeforeThePrinterSetUp)
{
    services.answerMessageBox(platform::Answer::OK);
    ui.ItemQuickRemit.Click();
    EXPECT_EQ(services.messageTexts(),
              (std::vector<std::string>{"This Template has no visible objects - cannot print. Suitable templates can be "
                                        "specified from the Edit Menu."}));
    EXPECT_TRUE(services.printerDialogs().empty());
    EXPECT_TRUE(services.recordingPrinter().documents().empty());
}

// A document made while the amount box still holds what was typed shows the figure Update would
// store, read as Update reads it, or is refused with Update's message; never another figure.
TEST_F(DocumentsMenuTest, TheAmountBoxIsReadAsUpdateReadsItOrTheDocumentIsRefused)
{
    core::VatCodeRecord twenty;
    twenty.Code = "T";
    twenty.Rate = 20;
    twenty.Name = "Twenty";
    main.book.codes.ListVATCodes.AddItem(core::FormatVatCodeLine(twenty));
    ui.ComboVAT.setText("T   Twenty");
    auto& objects = main.book.Templates[core::SimpleInvoice].Objects;
    // Objects 1 and 2 copy object 0 and sit 360 and 720 units lower, showing net and VAT beneath
    // the gross.
    for (std::size_t tag = 1; tag <= 2; ++tag) {
        objects[tag] = objects[0];
        objects[tag].Top = objects[0].Top + 360 * static_cast<float>(tag);
        objects[tag].Text = tag == 1 ? "~TN" : "~TV";
    }
    // With VAT at 20%, a gross of 224.19 splits as 186.82 net and 37.37 VAT. A trailing N, in
    // either case and with blanks around, marks a net figure, so 100n gives 120.00 gross.
    // Negative, badly grouped, three-decimal and too-large figures are refused with Update's
    // message.
    const struct {
        const char* typed;
        std::vector<std::string> grossNetVat; // empty when refused
        const char* refusal;
    } cases[] = {
        {"224.19", {"     224.19", "     186.82", "      37.37"}, ""},
        {"1,224.19", {"   1,224.19", "   1,020.16", "     204.03"}, ""},
        {"1,020.16N", {"   1,224.19", "   1,020.16", "     204.03"}, ""},
        {" 100n ", {"     120.00", "     100.00", "      20.00"}, ""},
        {"-224.19", {}, "Amount '-224.19' may not be negative: the transaction type gives its sign"},
        {"-50N", {}, "Amount '-50N' may not be negative: the transaction type gives its sign"},
        {"1,22.19", {}, "'1,22.19' is not a valid Amount"},
        {"224.195", {}, "'224.195' is not a valid Amount"},
        {"100,000,000", {}, "Amount must be between -99,999,999.99 and 99,999,999.99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Typed with the cursor still in the box: a menu command does not take the focus.
        ui.TextAmount.setText(c.typed);
        const std::size_t printedBefore = services.recordingPrinter().documents().size();
        const std::size_t messagesBefore = services.messageTexts().size();
        const std::size_t dialogsBefore = services.printerDialogs().size();
        // An empty refusal text marks a case that is expected to print.
        const bool refused = *c.refusal != '\0';
        // Exactly one answer is queued, either the refusal's OK or the printer dialog, matching
        // what the case expects to be shown.
        if (refused)
            services.answerMessageBox(platform::Answer::OK);
        else
            services.answerPrinterDialog();

        ui.ItemQuickSimpleInv.Click();

        EXPECT_EQ(printedTexts(printedBefore), c.grossNetVat);
        EXPECT_EQ(ui.TextAmount.Text(), c.typed) << "the box keeps the text typed";
        if (refused) {
            EXPECT_EQ(newMessages(messagesBefore), std::vector<std::string>{c.refusal});
            // An unchanged count of printer dialogs shows the amount is read and refused before
            // any printer is chosen.
            EXPECT_EQ(services.printerDialogs().size(), dialogsBefore) << "refused before the printer is chosen";
        } else {
            EXPECT_EQ(newMessages(messagesBefore), std::vector<std::string>{});
        }
    }

    // The preview reads the box by the same reader.
    ui.TextAmount.setText("1,224.19");
    // The preview writes QB.TXT instead of printing, so the same figures are searched for in that
    // file.
    ui.RepInvItem.Click();
    const std::string handedOver = readBytes(folder.path() / "QB.TXT");
    for (const char* figure : {"   1,224.19", "   1,020.16", "     204.03"})
        EXPECT_NE(handedOver.find(figure), std::string::npos) << figure;
}

TEST_F(DocumentsMenuTest, PreviewHandsTheFilledInvoiceToTheDocumentViewer)
{
    ui.RepInvItem.Click();
    ASSERT_EQ(services.startedPrograms().size(), 1u);
    EXPECT_EQ(services.startedPrograms()[0].commandLine, "BILLPANE.EXE");
    // The handed-over file holds the template's name on a line of its own ended by CR LF, followed
    // by the filled amount.
    const std::string handedOver = readBytes(folder.path() / "QB.TXT");
    EXPECT_NE(handedOver.find("Simple Invoice\r\n"), std::string::npos);
    EXPECT_NE(handedOver.find("     117.50"), std::string::npos);
}

} // namespace
