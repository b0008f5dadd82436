/*
 * Tests of the main window's query grid on a book of 100 transactions, driven the way a user would
 * drive it: keys, scroll steps, clicks and menu picks. The fixture writes the settings and
 * company, starts the window and gives the grid focus; the key and arrow helpers send whole key
 * presses. Scrolling checks compare the page after each move with a page rebuilt entirely from the
 * scroll bar's value, so an incremental redraw must match a full refill. Checks that vary by row
 * type or header column run from tables of cases.
 */
#include "MainTest.h"
#include "core/Money.h"
#include "core/QueryTotals.h"
#include "runtime/Format.h"

namespace {

// Passed as the shift argument of key, so End and Home arrive with the control state.
constexpr int Ctrl = 2;
enum Key : int { PageUp = 33, PageDown = 34, End = 35, Home = 36, Up = 38, Down = 40 };

// The main window started on a book of 100 transactions.
class GridTest : public MainTest {
protected:
    void SetUp() override
    {
        // The settings must exist before start() so the window opens on this company and not on an
        // empty one.
        writeSettings(fullSettings(writeCompany("Shop.QBD", 100)));
        start();
        main.setFocus(ui.QRYGrid);
    }

    // The page a full refill from the scroll bar's place gives.
    std::vector<std::string> refilledPage()
    {
        // A full rebuild from the scroll value, used as the reference an incremental scroll must
        // equal.
        access.refillQueryGrid(ui.QRYScroll.Value());
        return gridPage();
    }

    void key(int code, int shift = 0)
    {
        // Both halves use the same shift state; some actions happen on the key's coming up and
        // only if it also went down, as the Enter test shows.
        main.userKeyDown(code, shift);
        main.userKeyUp(code, shift);
    }

    // An arrow key as the grid takes it: its own move of the current row comes between the key's
    // going down and its coming up.
    void arrow(int code)
    {
        main.userKeyDown(code);
        // Row 0 is the header and Rows() is one past the last row, so Up on row 1 or Down on the
        // last row moves nothing here. At those edges only the window's own key handling acts.
        const int row = ui.QRYGrid.Row() + (code == Down ? 1 : -1);
        if (row >= 1 && row < ui.QRYGrid.Rows())
            ui.QRYGrid.userMoveTo(row, ui.QRYGrid.Col());
        main.userKeyUp(code);
    }

    // The place in the list a grid row shows, from its column 0.
    std::string placeIn(int row) const { return ui.QRYGrid.TextMatrix(row, 0); }
};

TEST_F(GridTest, RowShowsTheTransactionInColumns)
{
    EXPECT_EQ(ui.QRYScroll.Max(), 100);
    EXPECT_EQ(ui.QRYScroll.Value(), 1);
    // Column 7 holds payments and column 8 receipts; row 1 is a payment of 10.00.
    EXPECT_EQ(gridRow(1), "1\t \t01/Jan/2025\t000100\tPAY\tS  \tItem 1" + std::string(68, ' ') +
                              "\t      10.00\t\t \t \tBANK1 \t      \tSALE");
    EXPECT_EQ(ui.QRYGrid.TextMatrix(2, 7), "");
    EXPECT_EQ(ui.QRYGrid.TextMatrix(2, 8), "      11.00");
    EXPECT_EQ(ui.QRYGrid.TextMatrix(3, 8), "      12.00"); // an invoice is a receipt
    EXPECT_EQ(ui.QRYGrid.TextMatrix(4, 7), "      13.00"); // a bill is a payment
    core::Money payments;
    core::Money receipts;
    for (int i = 0; i < 100; ++i)
        (i % 4 == 0 || i % 4 == 3 ? payments : receipts) += core::Money::FromPence(100 * (10 + i));
    EXPECT_EQ(ui.LblPayTotal.Caption(), core::FormatQueryTotal(payments));
    EXPECT_EQ(ui.LblRcpTotal.Caption(), core::FormatQueryTotal(receipts));
}

TEST_F(GridTest, OneLineScrollsGiveTheSamePageAsARefill)
{
    // Mixes runs and reversals so both scroll directions are compared after every single step.
    const int steps[] = {1, 1, 1, -1, -1, 1, -1};
    for (int step : steps) {
        ui.QRYScroll.userStep(step);
        const std::vector<std::string> scrolled = gridPage();
        EXPECT_EQ(scrolled, refilledPage()) << "at " << ui.QRYScroll.Value();
        // After the first step the value is 2, so row 1 must show place 2.
        EXPECT_EQ(placeIn(1), std::to_string(ui.QRYScroll.Value()));
    }
}

TEST_F(GridTest, ControlEndShowsTheLastTransactionAloneAndControlHomeGoesBack)
{
    key(End, Ctrl);

    EXPECT_EQ(ui.QRYScroll.Value(), 100);
    EXPECT_EQ(placeIn(1), "100");
    EXPECT_EQ(ui.QRYGrid.TextMatrix(1, 6).substr(0, 8), "Item 100");
    // Every row after the first is blank: 13 tabs separate 14 empty columns.
    for (int row = 2; row <= access.pageSize(); ++row)
        EXPECT_EQ(gridRow(row), std::string(13, '\t')) << row;

    key(Home, Ctrl);

    EXPECT_EQ(ui.QRYScroll.Value(), 1);
    EXPECT_EQ(placeIn(1), "1");
}

TEST_F(GridTest, PageKeysMoveByAPageAndStopAtTheEnds)
{
    const int page = access.pageSize();
    key(PageDown);
    EXPECT_EQ(ui.QRYScroll.Value(), 1 + page);
    // From 98 a page down would overshoot, so it stops at the last place, 100.
    ui.QRYScroll.setValue(98);
    key(PageDown);
    EXPECT_EQ(ui.QRYScroll.Value(), 100);
    key(PageDown);
    EXPECT_EQ(ui.QRYScroll.Value(), 100);
    // From 3 a page up clamps to 1.
    ui.QRYScroll.setValue(3);
    key(PageUp);
    EXPECT_EQ(ui.QRYScroll.Value(), 1);
}

TEST_F(GridTest, UpOnTheFirstRowOfTheFirstPageChangesNothing)
{
    ui.QRYGrid.userClickCell(1, 3);
    const std::vector<std::string> before = gridPage();

    arrow(Up);

    EXPECT_EQ(ui.QRYScroll.Value(), 1);
    EXPECT_EQ(gridPage(), before);
}

TEST_F(GridTest, DownOnTheLastRowScrollsOneLineAndKeepsTheSelection)
{
    ui.QRYGrid.userClickCell(access.pageSize(), 3);
    // The mark is one past the row's place and follows the transaction, so after the scroll it
    // rises by one while the selection stays on the last row.
    EXPECT_EQ(access.selectedMark(), access.pageSize() + 1);

    arrow(Down);

    EXPECT_EQ(ui.QRYScroll.Value(), 2);
    EXPECT_EQ(access.selectedMark(), access.pageSize() + 2);
    EXPECT_EQ(ui.QRYGrid.SelStartRow(), access.pageSize());
}

TEST_F(GridTest, SortByReferenceReordersAndStartsAtTheTop)
{
    // Starting mid-list shows that a sort returns to the top.
    ui.QRYScroll.setValue(40);

    ui.ByRefItem.userClick();

    EXPECT_TRUE(ui.ByRefItem.Checked());
    EXPECT_FALSE(ui.ByDateItem.Checked());
    EXPECT_EQ(ui.QRYScroll.Value(), 1);
    // References run 101 minus the row, so reference 000001 is the hundredth transaction, dated in
    // April.
    EXPECT_EQ(ui.QRYGrid.TextMatrix(1, 3), "000001");
    EXPECT_EQ(ui.QRYGrid.TextMatrix(1, 2), "10/Apr/2025");
    const std::vector<std::string> page = gridPage();

    // A second click keeps the item checked and leaves the page as it is, so the menu item does
    // not toggle.
    ui.ByRefItem.userClick();

    EXPECT_TRUE(ui.ByRefItem.Checked());
    EXPECT_EQ(gridPage(), page);

    ui.ByDateItem.userClick();

    EXPECT_EQ(ui.QRYGrid.TextMatrix(1, 3), "000100");
}

TEST_F(GridTest, NamedFilterThatPassesNothingEmptiesTheGridAndSaysSo)
{
    ui.QRYScroll.setValue(10);
    // Answered ahead of time because the empty result raises a message box.
    services.answerMessageBox(platform::Answer::OK);
    ui.ComboMainFilters.userSelect(ui.ComboMainFilters.model().ListCount() - 1);

    EXPECT_EQ(ui.ComboMainFilters.Text(), "Nothing             ");
    EXPECT_EQ(services.messageTexts(), std::vector<std::string>{"No records match the filter criteria..."});
    EXPECT_EQ(ui.QRYScroll.Max(), 1);
    EXPECT_EQ(ui.QRYScroll.Value(), 1);
    EXPECT_EQ(gridRow(1), std::string(13, '\t'));
    EXPECT_FALSE(ui.FrameEditBox.Enabled());

    // A double-click on a blank row loads nothing, so the record number stays 0.
    ui.QRYGrid.userClickCell(1, 3);
    ui.QRYGrid.userDblClick();
    EXPECT_EQ(access.editedRecord().Number, 0);
}

// A double-click on a row loads its transaction into the edit box, dressed for its type.
TEST_F(GridTest, DoubleClickLoadsEachTypeIntoTheEditBox)
{
    // The colours are compared exactly as the window sets them.
    struct Case {
        int row;
        std::string type, caption;
        long colour;
        bool genPay, invoiceItems, remittance;
    };
    const Case cases[] = {
        {1, "PAY", "Payment", 16051437, false, false, true},
        {2, "RCP", "Receipt", 14342634, false, false, false},
        {3, "INV", "Invoice", 0x80000018, true, true, false},
        {4, "BIL", "Bill", 0x8000000F, true, false, true},
    };
    for (const Case& c : cases) {
        ui.QRYGrid.userClickCell(c.row, 4);
        EXPECT_TRUE(ui.TranItem.Enabled());
        ui.QRYGrid.userDblClick();

        EXPECT_EQ(access.editedRecord().Number, c.row) << c.type;
        EXPECT_EQ(ui.ComboType.Text(), c.type);
        EXPECT_EQ(ui.EditLabel[4].Caption(), c.caption);
        EXPECT_EQ(ui.FrameEditBox.BackColor(), c.colour) << c.type;
        EXPECT_EQ(ui.CheckPaid.BackColor(), c.colour) << c.type;
        EXPECT_TRUE(ui.FrameEditBox.Enabled());
        EXPECT_EQ(ui.CmdGenPay.Enabled(), c.genPay) << c.type;
        EXPECT_EQ(ui.RepInvItem.Enabled(), c.invoiceItems) << c.type;
        EXPECT_EQ(ui.ItemInvQuickPrint.Enabled(), c.invoiceItems) << c.type;
        EXPECT_EQ(ui.ItemRemittance.Enabled(), c.remittance) << c.type;
        EXPECT_FALSE(ui.ComboToBank.Visible()) << c.type;
        // Row 1 carries reference 000100 and amount 10.00; row 4 carries 000097 and 13.00.
        EXPECT_EQ(ui.TextRef.Text(), runtime::format(101 - c.row, "000000"));
        EXPECT_EQ(ui.TextAmount.Text(), std::to_string(9 + c.row) + ".00");
        EXPECT_EQ(ui.ComboBank.Text(), "BANK1");
        EXPECT_TRUE(ui.CmdChange.Default());
        // The edited record keeps the ledger's own line for the transaction.
        EXPECT_EQ(access.editedRecord().Line, main.book.ledger.Transactions.Line(c.row));
    }
}

// Enter loads the selected row only when it went down in the grid as well as coming up there.
TEST_F(GridTest, EnterLoadsTheRowOnlyWhenPressedInTheGrid)
{
    for (const bool downInGrid : {false, true}) {
        // Cleared on each pass so a load from the first pass cannot satisfy the second.
        access.editedRecord().Number = 0;
        ui.QRYGrid.userClickCell(2, 3);
        if (downInGrid)
            main.userKeyDown(platform::KeyReturn);
        main.userKeyUp(platform::KeyReturn);

        EXPECT_EQ(access.editedRecord().Number, downInGrid ? 2 : 0) << downInGrid;
        // The flag set by the key's going down is cleared again once the key comes up.
        EXPECT_FALSE(access.gridEnterPressed());
    }
}

TEST_F(GridTest, TranItemLoadsTheCurrentRow)
{
    ui.QRYGrid.userClickCell(3, 2);

    ui.TranItem.userClick();

    EXPECT_EQ(access.editedRecord().Number, 3);
}

TEST_F(GridTest, HeaderDoubleClicksOpenTheirFilterOrNothing)
{
    // The frames the filter window shows for each header; none means the window does not open (an
    // unscripted showing would throw).
    struct Case {
        int col;
        std::vector<std::string> frames;
    };
    const Case cases[] = {
        {7, {"FrameAmount"}},
        {8, {"FrameAmount"}},
        {2, {"FrameDate"}},
        {13, {"FrameAnal"}},
        {10, {}},
        {0, {"FrameDate", "FrameRefNum", "FrameTypes", "FrameVAT", "FrameComment", "FrameAmount", "FrameRecon",
             "FrameBank", "FrameCust", "FrameAnal"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> shown;
        // Only scripted when a window is expected; an unexpected showing throws and fails the
        // case.
        if (!c.frames.empty())
            services.onModal<mainwindow::Filter>("Filter", [&](mainwindow::Filter& filter) {
                for (platform::Frame* frame : filter.criterionFrames())
                    if (frame->Visible())
                        shown.push_back(frame->Name());
                // Cancel so no filter is applied before the next case.
                filter.CmdCancel.userClick();
            });
        // Row 0 is the header, so these clicks land on column headings.
        ui.QRYGrid.userClickCell(0, c.col);
        ui.QRYGrid.userDblClick();
        EXPECT_EQ(shown, c.frames) << c.col;
    }
    // Confirms each expected filter window really opened.
    EXPECT_TRUE(services.allScriptsUsed());
}

} // namespace
