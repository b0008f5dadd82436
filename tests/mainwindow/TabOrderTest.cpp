/*
 * Checks the Tab and Shift+Tab order of the main window and of each window it opens, using
 * tabRound, tabbableControls and tabRoundFault from the test support, with the main window started
 * on a copy of the sample company.
 */
#include <algorithm>
#include <functional>

#include "MainTest.h"
#include "support/TabRound.h"

namespace {

// The main window started on a copy of tests/data/company.QBD, the focus in its grid as at start.
class TabOrderTest : public MainTest {
protected:
    void SetUp() override
    {
        const std::filesystem::path company = folder / "company.QBD";
        // Tests work on a copy, so the data file under QB_TEST_DATA is never changed by them.
        std::filesystem::copy_file(std::filesystem::path(QB_TEST_DATA) / "company.QBD", company);
        writeSettings(fullSettings(company));
        start();
    }
};

TEST_F(TabOrderTest, TabLeavesTheGridForPrintAndExitAndGoesRoundTheWindow)
{
    EXPECT_EQ(main.ActiveControl(), &ui.QRYGrid) << "the window opens with the focus in the grid";
    // Names of the controls Tab visits from the grid until the focus comes back to it.
    const std::vector<std::string> forward = tabRound(main);
    ASSERT_GE(forward.size(), 3u);
    EXPECT_EQ(forward[0], "CmdPrint");
    EXPECT_EQ(forward[1], "CmdExit");
    EXPECT_EQ(std::count(forward.begin(), forward.end(), "QRYScroll"), 0)
        << "the grid's scroll bar, which hands the focus back to the grid, is passed by";
    ASSERT_EQ(main.ActiveControl(), &ui.QRYGrid) << "Tab comes back to the grid";
    // An empty string means the round found no fault.
    EXPECT_EQ(tabRoundFault(main), "");
}

TEST_F(TabOrderTest, TabGoesThroughTheEditBoxOfALoadedTransaction)
{
    // A click and then a double click on a transaction's cell load it into the edit box.
    ui.QRYGrid.userClickCell(1, 2);
    ui.QRYGrid.userDblClick();
    ASSERT_TRUE(ui.FrameEditBox.Enabled());
    // The focus goes back to the grid, so the round starts where it does at start-up.
    main.setFocus(ui.QRYGrid);
    const std::vector<std::string> reachable = tabbableControls(main);
    for (const char* field : {"ComboBank", "TextDate", "TextAmount", "CmdChange"})
        EXPECT_NE(std::find(reachable.begin(), reachable.end(), field), reachable.end()) << field;
    EXPECT_EQ(tabRoundFault(main), "");
}

TEST_F(TabOrderTest, TheGridsScrollBarStillHandsTheFocusToTheGrid)
{
    main.setFocus(ui.CmdPrint);
    // Focus given to the scroll bar ends in the grid.
    main.setFocus(ui.QRYScroll); // as a click on the bar gives it
    EXPECT_EQ(main.ActiveControl(), &ui.QRYGrid);
}

// In each window the main window opens, Tab and Shift+Tab go round every control the user can
// reach, from where the focus is as it opens.
TEST_F(TabOrderTest, TabGoesRoundEveryWindowTheMainWindowOpens)
{
    const struct Case {
        const char* formName;
        std::function<void()> open;
    } cases[] = {
        {"MaintainCodes", [this] { ui.BankItem.userClick(); }},
        {"MaintainCodes", [this] { ui.CustItem.userClick(); }},
        {"Reconform", [this] { ui.RepReconItem.userClick(); }},
        {"ImpExpForm", [this] { ui.ItemAsciiTranExport.userClick(); }},
        {"Finaccs", [this] { ui.ItemFinaccs.userClick(); }},
        {"Filter", [this] { ui.FiltAllItem.userClick(); }},
        {"STOForm", [this] { ui.STOItem.userClick(); }},
        {"ReportForm", [this] { ui.RepVATItem.userClick(); }},
        {"ReportForm", [this] { ui.RepAnalItem.userClick(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formName);
        bool shown = false;
        // Each case queues its own script before opening the window; closing it returns to the
        // main window for the next case.
        services.onModal(c.formName, [&](platform::Form& window) {
            shown = true;
            EXPECT_EQ(tabRoundFault(window), "");
            window.userClose();
        });
        c.open();
        // Proves that the menu item opened the named window.
        EXPECT_TRUE(shown);
    }
}

} // namespace
