/*
 * Checks that Escape closes each dialog that has a Cancel or Close button. Each row registers a
 * handler under the dialog's form name and then clicks the menu command that opens that dialog.
 * The handler records whether the dialog is visible, sends Escape, and records visibility again.
 * The fixture runs on a copy of the shared company book, so nothing the dialogs do reaches the
 * original.
 */
#include "MainTest.h"

#include <functional>

#include "runtime/PathText.h"

namespace {

const std::filesystem::path Fixture = std::filesystem::path(QB_TEST_DATA) / "company.QBD";

// The main window started on a copy of tests/data/company.QBD.
class EscapeClosesTest : public MainTest {
protected:
    void SetUp() override
    {
        // copy_file with default options throws if the target already exists, so the test folder
        // must not already hold a company.QBD.
        std::filesystem::copy_file(Fixture, company);
        writeSettings(fullSettings(company));
        start();
    }

    std::filesystem::path company = folder / "company.QBD";
};

// Every window with a Cancel or Close button leaves on Escape as that button does, wherever the
// focus is in it.
TEST_F(EscapeClosesTest, EscapeClosesEveryWindowThatHasACancelOrCloseButton)
{
    const struct Case {
        const char* window;
        const char* formName;
        std::function<void()> open;
    } cases[] = {
        {"Maintain Codes", "MaintainCodes", [this] { ui.BankItem.userClick(); }},
        {"Bank reconciliation", "Reconform", [this] { ui.RepReconItem.userClick(); }},
        {"Export Transactions to ASCII file", "ImpExpForm", [this] { ui.ItemAsciiTranExport.userClick(); }},
        {"Import Transactions", "ImpExpForm", [this] { ui.ItemImportTrans.userClick(); }},
        {"Archive", "Import",
         [this] {
             // Archive asks for a file before its window opens, so the dialog answer is queued
             // ahead of the click.
             services.answerFileDialog(runtime::textOfPath(folder / "OLD.ARC"), 4);
             ui.ArchiveItem.userClick();
         }},
        {"Final accounts", "Finaccs", [this] { ui.ItemFinaccs.userClick(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        bool shown = false;
        // shown starts false and shownAfterEscape starts true, so a handler that never runs fails
        // both checks below.
        bool shownAfterEscape = true;
        services.onModal(c.formName, [&](platform::Form& window) {
            shown = window.Visible();
            window.userKeyDown(platform::KeyEscape);
            shownAfterEscape = window.Visible();
        });
        c.open();
        EXPECT_TRUE(shown);
        EXPECT_FALSE(shownAfterEscape);
        EXPECT_TRUE(services.allScriptsUsed());
    }
}

} // namespace
