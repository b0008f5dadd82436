/*
 * Checks that each template menu item, and the mail-merge chooser's letter button, opens the
 * template designer on the matching stored template. The fixture cancels the start-up wizard,
 * starts the main window and gives the four stored templates distinct names. noteDesignerOpening
 * registers a modal handler that records the designer's caption, number and held template name,
 * then closes it; the tests register it before each action expected to open the designer.
 */
#include <string>
#include <vector>

#include "MainTest.h"
#include "documents/InvTemplate.h"
#include "reports/ReportTitle.h"

namespace {

using Lines = std::vector<std::string>;

class TemplateMenuTest : public MainTest {
protected:
    TemplateMenuTest()
    {
        cancelWizard();
        start();
        const char* const names[] = {"Invoice", "MultiLine", "Remittance", "Letter"};
        // Names are indexed by n - 1 and the expected captions show the numbers run 1 to 4, so
        // template 1 gets "Invoice" and template 4 gets "Letter".
        for (int n = core::SimpleInvoice; n <= core::MailMergeLetter; ++n)
            main.book.Templates[static_cast<std::size_t>(n)].Name = names[n - 1];
    }

    // The designer's caption, template number and the name of the template it holds each time it
    // opens; it is closed at once.
    void noteDesignerOpening()
    {
        services.onModal<documents::InvTemplate>("InvTemplate", [this](documents::InvTemplate& designer) {
            opened.push_back(designer.Caption() + " " + std::to_string(designer.TemplateNumber()) + " holding " +
                             designer.record().Name);
            designer.CmdClose.userClick();
        });
    }

    Lines opened;
};

TEST_F(TemplateMenuTest, EachTemplateItemOpensItsStoredTemplateInTheDesigner)
{
    for (platform::Menu* item : {&ui.ItemSimpleInvoice, &ui.ItemMultiInvoice, &ui.ItemRemittanceTemp, &ui.ItemMailTemp}) {
        noteDesignerOpening();
        item->userClick();
    }
    // Openings arrive in click order, each with its own number, so an item wired to the wrong
    // template would pair a number with the wrong name.
    EXPECT_EQ(opened, (Lines{"Edit Simple Invoice template 1 holding Invoice",
                             "Edit MultiLine Invoice template 2 holding MultiLine",
                             "Edit Remittance Advice template 3 holding Remittance",
                             "Edit Mail Merge template 4 holding Letter"}));
    EXPECT_TRUE(services.messageBoxes().empty());
}

TEST_F(TemplateMenuTest, TheMailMergeChoosersLetterButtonOpensTheLetterTemplate)
{
    // The chooser is answered as a modal by pressing its letter button, and the expectation right
    // after SetUpReportForm relies on the designer having opened and closed within that call.
    services.onModal<reports::ReportForm>("ReportForm", [](reports::ReportForm& chooser) { chooser.CmdWhatLetter.userClick(); });
    noteDesignerOpening();
    main.ReportChooser().SetUpReportForm(reports::MailMergeKind);
    EXPECT_EQ(opened, Lines{"Edit Mail Merge template 4 holding Letter"});
    EXPECT_TRUE(services.messageBoxes().empty());
}

} // namespace
