/*
 * Covers the main window's start-up, closing and layout. Form_Load runs each loading step under a
 * guard that reports exceptions and carries on. It ends by setting PlacementPending, so the first
 * Form_Resize applies the stored placement. Form_QueryUnload first offers to save a changed book
 * and then offers a backup, and it ends the program itself unless the user cancels. Form_Resize
 * keeps the window above a minimum size and otherwise calls LayOutWindow. LayOutWindow sizes the
 * edit frame's controls as shares of the frame width and sizes the grid to whole rows;
 * LayOutTotals lines the totals up after the minus sign.
 */
#include <algorithm>
#include <cmath>

#include "core/BusyPointer.h"
#include "core/FilterForm.h"
#include "core/IndexOperations.h"
#include "core/TransactionEdits.h"
#include "datafile/DataFile.h"
#include "mainwindow/main/Main.h"
#include "platform/ScreenPlacement.h"
#include "runtime/PathText.h"
#include "runtime/Error.h"
#include "runtime/Number.h"
#include "runtime/Text.h"

namespace mainwindow {

namespace {

// Form_Resize enlarges a window that is smaller than these sizes instead of laying it out.
constexpr double MinimumHeight = 5000;
constexpr double MinimumWidth = 8600;
// Without a stored placement the window takes this share of the screen each way, centred.
constexpr double DefaultScreenShare = 0.75;
// The grid's rows are this high on the screen the layout was drawn for.
constexpr double ScreenRowHeight = 241.25;

// The X coordinate just past the control's right side, used to place the next control after it.
double rightEdge(const platform::Control& control)
{
    return control.Left() + control.Width();
}

// The totals' labels are never narrower than drawn, and keep this much room beside their figure.
constexpr double TotalLabelWidth = 1335;
constexpr double TotalTextRoom = 30;
// Between a sign and the figures beside it.
constexpr double TotalsGap = 30;

} // namespace

void Main::Form_Load()
{
    core::SetMousePointer(services(), core::HourglassPointer);
    core::Ledger& ledger = book.ledger;
    // Each step that fails is reported and start-up goes on with the next, as the user still
    // needs a working window.
    const auto step = [this](auto&& action) {
        try {
            action();
        } catch (const std::exception& error) {
            book.messages.ShowErrorBox(std::string("Error while loading program : ") + error.what());
        }
    };
    // The settings are read here and read again near the end, after ResetReportDefaults and the
    // clearing steps.
    step([&] { ReadSettingsFile(); });
    step([&] {
        NotepadItem.setEnabled(true);
        WriteItem.setEnabled(true);
    });
    step([&] { services().doEvents(); });
    // This flag is set outside any guarded step, so it is on even if the steps around it fail.
    book.messages.MessagesEnabled = true;
    step([&] { filter.ensureLoaded(); });
    PreviousTopPosition = 1;
    step([&] {
        core::ClearTransactions(book);
        ledger.Filters.ClearFilterSetupList();
        core::ResetIndexArray(book, ledger.DateIndex);
        core::ResetIndexArray(book, ledger.QueryIndex);
    });
    step([&] {
        SetQueryGridCaptions();
        SetQueryGridColumnWidths();
        GridRowHeight = QRYGrid.RowHeight(1);
    });
    // A starting value only; LayOutWindow works out PageSize from the grid's height.
    PageSize = 10;
    ResetReportDefaults();
    reportDesk.ReportTimestamp.clear();
    step([&] { ReadSettingsFile(); });
    // Form::Show calls Form_Resize on the first showing after each load, and that call is the one
    // that applies the stored placement.
    PlacementPending = true;
    core::SetMousePointer(services(), core::DefaultPointer);
    // The start-up dialog appears only when the path to open is blank after trimming.
    if (runtime::trim(runtime::textOfPath(FileToOpen)).empty())
        step([&] { smartStart.Show(true); });
}

void Main::ResetReportDefaults()
{
    reportDesk.Settings.FontName = "ARIAL";
    reportDesk.Settings.FontSize = "8";
    reportDesk.Settings.LeftMargin = 0;
}

void Main::Form_QueryUnload(int& cancel, int)
{
    // An edit box entry that may not be replaced stops the exit before any question is asked.
    if (!EntryMayBeReplaced("before exit")) {
        cancel = 1;
        return;
    }
    book.SaveIfAutoSave();
    // Yes saves to the current path, and a failed save cancels the exit. Without a path, Save As
    // is run instead. No goes on without saving, and Cancel stops the exit.
    if (book.Changed()) {
        const platform::Answer answer = book.messages.AskYesNoCancel(
            "This file (" + runtime::rtrim(book.company.CompanyName.view()) +
            ") has changed. Do you wish to save before exit?");
        if (answer == platform::Answer::Yes) {
            if (!runtime::rtrim(runtime::textOfPath(book.CurrentDataFilePath)).empty()) {
                if (!datafile::SaveDataFile(book.CurrentDataFilePath, book, *this))
                    cancel = 1;
            } else {
                // Cancel is set first and cleared only if Save As leaves the book unchanged, that
                // is, once it has been saved.
                cancel = 1;
                SaveAsItem_Click();
                if (!book.Changed())
                    cancel = 0;
            }
        } else if (answer == platform::Answer::Cancel) {
            cancel = 1;
        }
    }
    if (cancel)
        return;
    // The settings are written only when the exit has not been cancelled, and before the backup
    // question, so they are written even if that question is then cancelled.
    WriteSettingsFile();
    services().beep(platform::Beep::Question);
    platform::MessageBox backup;
    backup.text = "Backup Your Data?\n\n";
    backup.title = std::string("Backup ") + core::ProductTitle;
    backup.buttons = platform::Buttons::YesNoCancel;
    backup.icon = platform::Icon::Question;
    // Yes runs the backup and then ends the program. No ends it straight away. Any other answer
    // cancels the unload.
    switch (services().messageBox(backup)) {
    case platform::Answer::Yes:
        RunFileOperation(BackupOp);
        services().endProgram();
        break;
    case platform::Answer::No:
        services().endProgram();
        break;
    default:
        cancel = 1;
        break;
    }
}

// Refuses nothing, so Form::Unload carries on once Form_QueryUnload lets it.
void Main::Form_Unload(int&) {}

void Main::CmdExit_Click()
{
    ExitItem_Click();
}

void Main::ExitItem_Click()
{
    // Unload goes through Form_QueryUnload, so Exit asks the same save and backup questions as
    // closing the window.
    Unload();
}

void Main::Form_Resize()
{
    // Only the first resize after a load applies the stored placement, because the flag is cleared
    // at once.
    if (PlacementPending) {
        PlacementPending = false;
        // The stored place and size are the Normal state's, kept also for a maximised window, which
        // goes back to them when restored.
        if (Placement.Width <= 0 || Placement.Height <= 0) {
            setWidth(services().screenWidth() * DefaultScreenShare);
            setHeight(services().screenHeight() * DefaultScreenShare);
            platform::CentreOnScreen(*this);
        } else {
            // A placement from a larger screen is brought back onto this one.
            const double width = std::min<double>(Placement.Width, services().screenWidth());
            const double height = std::min<double>(Placement.Height, services().screenHeight());
            // The upper bound cannot fall below 0, because width and height were first cut to the
            // screen size.
            setLeft(std::clamp<double>(Placement.Left, 0, services().screenWidth() - width));
            setTop(std::clamp<double>(Placement.Top, 0, services().screenHeight() - height));
            setWidth(width);
            setHeight(height);
        }
        // The state is set after the size, because setWindowState records the current bounds as
        // the normal ones when it leaves Normal.
        setWindowState(Placement.WindowState);
    }
    focusIfReachable(CmdNewPay);
    // A minimised window is not laid out.
    if (WindowState() == platform::Minimized)
        return;
    if (Height() >= MinimumHeight && Width() >= MinimumWidth) {
        LayOutWindow();
        return;
    }
    // Setting the size goes through resizeTo, which calls Form_Resize again while the form is
    // visible, so the layout happens on that nested call.
    if (Height() < MinimumHeight)
        setHeight(MinimumHeight);
    if (Width() < MinimumWidth)
        setWidth(MinimumWidth);
}

void Main::LayOutWindow()
{
    // The busy pointer lasts until the method returns. The frame and grid stay hidden while they
    // are moved and are shown again once placed.
    core::BusyPointer busy(services());
    FrameEditBox.setVisible(false);
    QRYGrid.setVisible(false);
    // The frame is 3125 narrower than the window. The combos and comment box then take fixed
    // shares of the frame's width.
    const double frameWidth = Width() - 3125;
    FrameEditBox.setWidth(frameWidth);
    ComboBank.setWidth(0.42 * frameWidth);
    ToLabel[7].setLeft(rightEdge(ComboBank) + 100);
    ComboToBank.setLeft(rightEdge(ToLabel[7]) + 100);
    ComboToBank.setWidth(0.29 * frameWidth);
    ComboCustomer.setWidth(0.27 * frameWidth);
    ComboVAT.setWidth(0.32 * frameWidth);
    ComboAnal.setWidth(0.30 * frameWidth);
    TextComment.setWidth(0.38 * frameWidth);
    // The date, amount and customer boxes end at ComboToBank's right edge.
    TextDate.setLeft(rightEdge(ComboToBank) - TextDate.Width());
    EditLabel[2].setLeft(TextDate.Left() - EditLabel[2].Width() - 100);
    TextAmount.setLeft(rightEdge(ComboToBank) - TextAmount.Width());
    EditLabel[4].setLeft(rightEdge(TextComment) + 100);
    ComboCustomer.setLeft(rightEdge(ComboToBank) - ComboCustomer.Width());
    EditLabel[0].setLeft(rightEdge(TextComment) + 100);
    ComboAnal.setLeft(rightEdge(ComboVAT) + 200);
    EditLabel[6].setLeft(ComboAnal.Left());
    // The buttons are placed from the frame's right edge leftwards, each one left of the one
    // before.
    CmdChange.setLeft(frameWidth - CmdChange.Width() - 100);
    CmdDelete.setLeft(CmdChange.Left() - CmdDelete.Width() - 32);
    CmdGenPay.setLeft(CmdDelete.Left() - CmdGenPay.Width());
    CheckReconciled.setLeft(EditLabel[0].Left());
    CheckPaid.setLeft(rightEdge(CheckReconciled) + 300);

    // For example, a height of 8350 gives (8350 − 3525) / 241.25 = 20 rows, so the grid is set to
    // 4825.
    const double rows = runtime::roundHalfEven((Height() - 3525) / ScreenRowHeight);
    QRYGrid.setHeight(rows * ScreenRowHeight);
    const double reported = QRYGrid.Height();
    // The grid is grown from the height it reports. For 4825: 4825 mod 241 = 5, so the new height
    // is 4825 + 5 + 15 = 4845.
    QRYGrid.setHeight(reported + std::fmod(runtime::roundHalfEven(reported), 241) + 15);
    QRYGrid.setWidth(Width() - 840);
    QRYScroll.setLeft(rightEdge(QRYGrid) - 15);
    QRYScroll.setHeight(QRYGrid.Height());
    // The page is two rows fewer than fit in the grid, and the grid gets one row more than the
    // page.
    PageSize = RowsThatFitInGrid() - 2;
    QRYScroll.setLargeChange(PageSize);
    QRYGrid.setRows(PageSize + 1);
    // The print and exit buttons and the totals sit 60 below the grid; the signs are raised a
    // little above that line.
    CmdPrint.setTop(QRYGrid.Top() + QRYGrid.Height() + 60);
    LblPayTotal.setTop(CmdPrint.Top());
    LblRcpTotal.setTop(CmdPrint.Top());
    LblPlusSign.setTop(CmdPrint.Top() - 40);
    LblMinusSign.setTop(CmdPrint.Top() - 100);
    CmdExit.setTop(CmdPrint.Top());
    CmdExit.setLeft(Width() - 855);
    FrameEditBox.setVisible(true);
    QRYGrid.setVisible(true);

    // The grid is refilled from the scroll bar's current value, then focused if it can take focus.
    ShowTotalsLabels();
    RefreshQueryGrid(QRYScroll.Value());
    focusIfReachable(QRYGrid);
}

void Main::LayOutTotals()
{
    // Each total is at least 1335 wide, or its caption's measured width plus 30. For example, a
    // caption measuring 1500 gives 1530.
    const auto fitFigure = [this](platform::Label& total) {
        total.setWidth(std::max(TotalLabelWidth, services().textWidth(total.font(), total.Caption()) + TotalTextRoom));
    };
    fitFigure(LblPayTotal);
    fitFigure(LblRcpTotal);
    // The labels run left to right: minus sign, payments total, plus sign, receipts total, with a
    // gap of 30 between each.
    LblPayTotal.setLeft(rightEdge(LblMinusSign) + TotalsGap);
    LblPlusSign.setLeft(rightEdge(LblPayTotal) + TotalsGap);
    LblRcpTotal.setLeft(rightEdge(LblPlusSign) + TotalsGap);
}

} // namespace mainwindow
