/*
 * Checks every window of the main program for an access key that leads to more than one target;
 * AccessKeyClashes lists the clashes, and an empty list passes. The fixture cancels the first-run
 * wizard and starts the main window. Windows built once are checked as constructed. Windows whose
 * controls change with the mode they open in are opened in each mode through their menu item or
 * chooser. Modal ones are checked inside the onModal script while they show, then hidden so the
 * opening call returns.
 */
#include "MainTest.h"

#include "documents/ScrnObjForm.h"
#include "documents/TextForm.h"
#include "mainwindow/dialogs/Splits.h"
#include "reports/CancelForm.h"
#include "reports/FontForm.h"
#include "support/AccessKeys.h"

namespace {

// The main program's windows, each in every state it shows in, checked for access keys that lead
// to more than one target.
class AccessKeysTest : public MainTest {
protected:
    void SetUp() override
    {
        cancelWizard();
        start();
    }

    static void expectNoClash(const platform::Form& form)
    {
        EXPECT_EQ(AccessKeyClashes(form), std::vector<std::string>{});
    }

    // Runs `open`, which shows `name` modally, and checks the window as it shows.
    template <class Window> void expectNoClashWhenShown(const std::string& name, const std::function<void()>& open)
    {
        bool shown = false;
        // The script records that the window showed, checks it, and hides it to end the modal
        // show.
        services.onModal<Window>(name, [&shown](Window& window) {
            shown = true;
            expectNoClash(window);
            window.Hide();
        });
        open();
        // Fails when opening did not show the named window, since then nothing was checked.
        EXPECT_TRUE(shown) << name;
    }
};

TEST_F(AccessKeysTest, EveryKeyOfTheMainProgramsWindowsLeadsToOneTarget)
{
    // Splits and Finaccs are not held by the main window, so they are built here to be checked.
    mainwindow::Splits splits(main.book, main, core::Money(), "");
    reports::Finaccs finaccs(main.reportDesk, &main.calendar);
    const platform::Form* forms[] = {&main,
                                     &main.calendar,
                                     &main.stoForm,
                                     &main.reconform,
                                     &main.about,
                                     &main.smartStart,
                                     &main.reportDesk.PrintJobWindow(),
                                     &main.reportDesk.ReportFontDialog(),
                                     &main.templateDesigner,
                                     &main.templateDesigner.ObjectDialog(),
                                     &main.templateDesigner.TextDialog(),
                                     &splits,
                                     &finaccs};
    for (const platform::Form* form : forms)
        expectNoClash(*form);
}

TEST_F(AccessKeysTest, TheWindowsThatShowOnePageAtATimeKeepOneTargetPerKeyOnEachPage)
{
    // Each report kind sets up the report chooser with its own frame, so every listed kind is
    // checked.
    for (int kind : {2, 9, 11, 12, 13, 14, 18, 21, 22, 23}) {
        SCOPED_TRACE(kind);
        expectNoClashWhenShown<reports::ReportForm>("ReportForm", [&] { main.ReportChooser().SetUpReportForm(static_cast<reports::ReportKind>(kind)); });
    }
    for (platform::Menu* codeItem : {&ui.BankItem, &ui.VatItem, &ui.CustItem, &ui.CatItem}) {
        SCOPED_TRACE(codeItem->Name());
        expectNoClashWhenShown<mainwindow::MaintainCodes>("MaintainCodes", [codeItem] { codeItem->userClick(); });
    }
    for (platform::Menu* filterItem : {&ui.FiltAllItem, &ui.FiltDateItem, &ui.FiltAmountItem, &ui.FiltAnalItem}) {
        SCOPED_TRACE(filterItem->Name());
        expectNoClashWhenShown<mainwindow::Filter>("Filter", [filterItem] { filterItem->userClick(); });
    }
    for (datafile::ExchangeKind kind : {datafile::ExchangeKind::Transactions, datafile::ExchangeKind::Customers,
                                        datafile::ExchangeKind::Categories}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Each kind is checked shown for export and for import, unloaded in between so each show
        // starts fresh.
        main.impExpForm.ShowToExport(kind, false);
        expectNoClash(main.impExpForm);
        main.impExpForm.Unload();
        main.impExpForm.ShowToImport(kind, false);
        expectNoClash(main.impExpForm);
        main.impExpForm.Unload();
    }
    for (const char* command : {"&Import", "&Archive"}) {
        SCOPED_TRACE(command);
        // Both captions the import button can take are checked, since its & marks the access key.
        main.importForm.CmdImport.setCaption(command);
        expectNoClash(main.importForm);
    }
    for (platform::Menu* companyItem : {&ui.NewCoItem, &ui.CoEditItem}) {
        SCOPED_TRACE(companyItem->Name());
        expectNoClashWhenShown<mainwindow::NewCompany>("NewCompany", [companyItem] { companyItem->userClick(); });
    }
}

} // namespace
