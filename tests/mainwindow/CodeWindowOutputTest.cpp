/*
 * Drives the code window from the main window's menus on the company test file and checks its two
 * outputs: a printed bank list and a mail-merge letter handed to the document viewer. SetUp
 * cancels the wizard, starts the main window and loads the data file into its book, so each test
 * begins with codes to list. onCodeWindow queues the window's script before the menu click opens
 * it, and the script ends by clicking Done.
 */
#include "MainTest.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/TemplateRecord.h"
#include "datafile/DataFile.h"
#include "datafile/TemplateBlock.h"
#include "runtime/TextFile.h"

namespace {

using mainwindow::MaintainCodes;

// The main window over tests/data/company.QBD, its code window printing and mailing through the
// main window's report desk.
class CodeWindowOutputTest : public MainTest {
protected:
    void SetUp() override
    {
        cancelWizard();
        start();
        ASSERT_TRUE(datafile::LoadDataFile(std::filesystem::path(QB_TEST_DATA) / "company.QBD", main.book, main));
    }

    // The code window opened from the menu item, `script` acting on it before Close.
    void onCodeWindow(platform::Menu& item, std::function<void(MaintainCodes&)> script)
    {
        // The script is registered before the click because the window runs as a modal: the click
        // returns only after Done has closed it.
        services.onModal<MaintainCodes>("MaintainCodes", [script](MaintainCodes& codes) {
            script(codes);
            codes.CmdDone.userClick();
        });
        item.userClick();
    }
};

TEST_F(CodeWindowOutputTest, PrintOnTheBankPagePrintsTheBankListInTheReportFont)
{
    // Set in upper case so the check below can show that the printed run carries the printer's own
    // spelling of the font.
    main.reportDesk.Settings.FontName = "COURIER NEW";
    services.answerPrinterDialog();
    onCodeWindow(ui.BankItem, [](MaintainCodes& codes) { codes.CmdPrint.userClick(); });

    const auto& documents = services.recordingPrinter().documents();
    // Exactly one document: Print on the bank page prints once, and nothing else in this test
    // reaches the printer.
    ASSERT_EQ(documents.size(), 1u);
    const std::vector<platform::TextRun>& runs = documents[0].pages.at(0).runs;
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs[0].text.rfind("Quillbook 2000-32 Bank Account Report   : Acme Trading Ltd", 0), 0u) << runs[0].text;
    EXPECT_EQ(runs[0].font.name, "Courier New") << "the printer's name of the report font";
    EXPECT_NE(std::find_if(runs.begin(), runs.end(), [](const platform::TextRun& run) { return run.text == "2 Bank Codes"; }),
              runs.end());
}

TEST_F(CodeWindowOutputTest, MailLetterPreviewsTheStoredLetterForTheCustomerOnShow)
{
    onCodeWindow(ui.CustItem, [](MaintainCodes& codes) {
        // The first customer line is selected and double-clicked so the window holds that customer
        // before Mail Letter is pressed.
        codes.ListCustCodes.userSelect(0);
        codes.ListCustCodes.userDblClick();
        codes.MailLetter.userClick();
    });

    ASSERT_EQ(services.startedPrograms().size(), 1u);
    EXPECT_EQ(services.startedPrograms()[0].commandLine, "BILLPANE.EXE");
    core::TemplateRecord handedOver;
    // The letter reaches the viewer through QB.TXT in the test folder, read back here as a
    // template block so its name shows which customer it was made for.
    runtime::TextReader file(folder.path() / "QB.TXT");
    datafile::ReadTemplateBlock(file, handedOver);
    EXPECT_EQ(handedOver.Name, "Mail Merge Customer ACME01");
    EXPECT_TRUE(newMessages().empty());
}

} // namespace
