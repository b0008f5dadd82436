/*
 * Runs the reconciliation window over the open book. A load turns the chosen bank code and date
 * range into a FilterSetup and walks the date index from From, matching each record against it. It
 * keeps rows_ and the list's lines one for one, so a list index selects its row. A double-click
 * flips a record's reconciled mark in the book at once and moves currentBalance_. Each click
 * rewrites only that row's line, with the running balance as its effect. A change to the
 * start-balance box moves the current balance by the same amount. Print copies the rows and both
 * balances to the report desk. Closing refreshes the main grid, but is refused while a print job
 * window shows.
 */
#include "mainwindow/dialogs/Reconform.h"

#include <string>
#include <utility>
#include <vector>

#include "core/AmountBox.h"
#include "core/Balances.h"
#include "core/Book.h"
#include "core/BusyPointer.h"
#include "core/CodeTableEdits.h"
#include "core/DateBox.h"
#include "core/DateText.h"
#include "core/FilterMatch.h"
#include "core/IndexOperations.h"
#include "core/ListHelpers.h"
#include "core/ListSearch.h"
#include "core/MoneyFormat.h"
#include "core/RecordField.h"
#include "core/TextTests.h"
#include "core/TransactionEdits.h"
#include "core/TypedAmount.h"
#include "datafile/LineBreakEscape.h"
#include "mainwindow/dialogs/BookViewHost.h"
#include "mainwindow/dialogs/Calendar.h"
#include "reports/CancelForm.h"
#include "reports/PrintJobRequest.h"
#include "reports/ReconciliationPrintout.h"
#include "reports/ReportDesk.h"
#include "runtime/Error.h"
#include "runtime/Format.h"
#include "runtime/Text.h"

namespace mainwindow {

namespace {

// The columns of a line of the list (1-based start, width). Each amount column holds the widest
// grouped amount a record holds ("99,999,999.99"), the effect a balance as wide with its sign; one
// blank stands between columns. A balance wider still widens the effect and moves only the blanks
// and the record number after it.
namespace Line {
// RefColumn less one is the width of the date plus its following blank.
constexpr int RefColumn = 13;
constexpr int MemoColumn = 20, MemoWidth = 20;
constexpr int MarkColumn = 41, MarkWidth = 6; // "Y" or blank, then blanks under "Recon?"
constexpr int AmountWidth = 13;
constexpr int EffectWidth = 14;
// The blanks and the record number after the effect.
constexpr int TailWidth = 12;
} // namespace Line

// Bank codes are compared as their first six characters, upper-cased and padded with blanks.
constexpr int BankCodeWidth = 6;
// With no date in the current filter, the window opens on the 31 days up to today.
constexpr int OpeningDays = 31;

// Dates are compared and filtered in yyyymmdd form, where text order is date order. That lets
// LoadReconciliation compare from and to as plain strings.
std::string storedDate(const std::string& shown)
{
    return core::FormatShownDateForStorage(shown, "yyyymmdd");
}

// The list's heading, in the list's fixed-pitch face: each word stands over its column, an amount's
// over its right-aligned figures.
std::string listHeading()
{
    using runtime::padLeft;
    using runtime::padRight;
    // Trace: Date padded to 12 puts Ref at column 13. Ref padded to 7 puts Comment at 20, and
    // Comment padded to 21 puts Recon? at 41. After that, each heading is right-aligned over the
    // same widths BuildReconLine uses.
    return padRight("Date", Line::RefColumn - 1) + padRight("Ref", Line::MemoColumn - Line::RefColumn) +
           padRight("Comment", Line::MarkColumn - Line::MemoColumn) + padRight("Recon?", Line::MarkWidth) + " " +
           padLeft("Payment", Line::AmountWidth) + " " + padLeft("Receipt", Line::AmountWidth) + " " +
           padLeft("Effect", Line::EffectWidth) + padLeft("Record", Line::TailWidth);
}

} // namespace

Reconform::Reconform(core::Book& book, Calendar& calendar, reports::ReportDesk& reportDesk, BookViewHost& host)
    : Form(book.services(), "Reconform"), book_(book), reportDesk_(reportDesk), host_(host)
{
    setCaption("Reconciliation");
    Move(0, 0, 10800, 6600);

    FrameReconcile.Move(120, 60, 10455, 960);
    FrameReconcile.setCaption("Account");
    ComboReconBank.Move(120, 300, 3000, 285);
    ComboReconBank.setToolTipText("Choose the bank account to reconcile");
    LblFrom.Move(3300, 330, 500, 240);
    LblFrom.setCaption("From");
    TextReconFrom.Move(3840, 300, 1300, 285);
    LblTo.Move(5280, 330, 300, 240);
    LblTo.setCaption("To");
    TextReconTo.Move(5640, 300, 1300, 285);
    ChkUnReconOnly.Move(3300, 630, 3600, 255);
    ChkUnReconOnly.setCaption("Load UnReconciled Items Only");
    CmdReload.Move(9000, 300, 1215, 375);
    CmdReload.setCaption("&Reload");
    // Enter in the date boxes loads the range typed, as Enter presses every dialog's main button.
    CmdReload.setDefault(true);

    // Over the list's text, which starts a few pixels inside its border.
    LblHeading.Move(180, 1140, 10395, 240);
    LblHeading.setCaption(listHeading());
    LblHeading.setFontName("Courier New");
    LblHeading.setFontSize(8);
    ListReconcile.Move(120, 1380, 10455, 3960);
    ListReconcile.setFontName("Courier New");
    ListReconcile.setFontSize(8);

    LblStartBal.Move(120, 5490, 1900, 240);
    LblStartBal.setCaption("Recon Start Balance");
    TextStartBal.Move(2040, 5460, 1300, 285);
    TextStartBal.setText("0.00");
    LblCurrBalTitle.Move(3600, 5490, 1500, 240);
    LblCurrBalTitle.setCaption("Current Balance");
    LblCurrBal.Move(5160, 5460, 1300, 285);
    // A bordered label: the current balance is shown here, not typed.
    LblCurrBal.setBorderStyle(1);
    LblCurrBal.setCaption("0.00");
    CmdPrint.Move(7920, 5430, 1215, 375);
    CmdPrint.setCaption("&Print");
    CmdDone.Move(9360, 5430, 1215, 375);
    CmdDone.setCaption("&Close");
    CmdDone.setCancel(true);

    core::TypeInCapitals(ComboReconBank);
    core::WireDateBox(book_, TextReconFrom, &calendar);
    core::WireDateBox(book_, TextReconTo, &calendar);
    TextStartBal.GotFocus = [this] { core::SelectAllText(services(), TextStartBal); };
    TextStartBal.setMaxLength(core::TypedAmountWidth);
    // Leaving the box applies a changed start balance to the current balance.
    TextStartBal.LostFocus = [this] { TextStartBal_LostFocus(); };
    ListReconcile.DblClick = [this] { ListReconcile_DblClick(); };
    // Reload drops the line count that LoadReconciliation answers.
    CmdReload.Click = [this] { LoadReconciliation(); };
    CmdPrint.Click = [this] { CmdPrint_Click(); };
    CmdDone.Click = [this] { CmdDone_Click(); };
    endDesign();
}

void Reconform::Form_Load()
{
    core::Book& book = book_;
    // The window is unloaded at every Close, so its bank list is copied afresh at every opening.
    bool copy = true;
    core::CopyListItems(ComboReconBank.model(), book_.codes.ComboBank, copy);
    // The window opens on the main view's current filter, taking its bank and date range when they
    // are set. That filter is only read.
    const core::FilterSetup& current = book.ledger.Filters.CurrentFilter;
    const std::string from = runtime::trim(core::StoredText(current.FromDate));
    // A filter with a From date but no To date opens on a one-day range, with To taking From's
    // text.
    if (!from.empty()) {
        const std::string to = runtime::trim(core::StoredText(current.ToDate));
        TextReconFrom.setText(core::FormatYmdAsDisplayDate(from));
        TextReconTo.setText(to.empty() ? TextReconFrom.Text() : core::FormatYmdAsDisplayDate(to));
    } else {
        const runtime::Date today = services().now().dateOnly();
        // The opening From date is today's serial less 31.
        TextReconFrom.setText(runtime::format(runtime::Date(today.serial() - OpeningDays), "dd/Mmm/yyyy"));
        TextReconTo.setText(runtime::format(today, "dd/Mmm/yyyy"));
    }
    ComboReconBank.setText(runtime::rtrim(core::StoredText(current.BankCode)));
    // Loads at once only when the filter names a bank. Otherwise the user picks one and presses
    // Reload.
    if (!ComboReconBank.Text().empty())
        LoadReconciliation();
    core::SetMousePointer(services(), core::DefaultPointer);
}

int Reconform::LoadReconciliation()
{
    core::Book& book = book_;
    // Its scope covers the whole load, including each early return and the catch.
    const core::BusyPointer busy(services());
    // The lines go to the list together: a shown list then takes them in one step. A line that
    // cannot be read stops the list there, with the lines before it shown.
    std::vector<std::string> lines;
    try {
        // Enter presses Reload from a date box before it is left: its date is checked as leaving does.
        if (!core::CheckDateBoxes(book.messages, {&TextReconFrom, &TextReconTo}))
            return 0;
        // The first six characters, upper-cased and padded to six: "bank" gives "BANK  ". This is
        // the form FindListItem compares against the combo's items.
        const std::string code = runtime::padRight(runtime::ucase(runtime::left(ComboReconBank.Text(), BankCodeWidth)),
                                                   BankCodeWidth);
        const std::string from = storedDate(TextReconFrom.Text());
        const std::string to = storedDate(TextReconTo.Text());
        // The checks run in this order and stop at the first failure, each naming the control to
        // return to. The list, rows and balances stay untouched until all of them pass.
        if (core::IsBlank(code)) {
            book_.messages.Refuse("Select a bank account to reconcile", ComboReconBank);
            return 0;
        }
        if (core::FindListItem(ComboReconBank.model(), code, BankCodeWidth) == -1) {
            book_.messages.Refuse("'" + runtime::rtrim(code) + "' is not a valid Bank Code", ComboReconBank);
            return 0;
        }
        if (core::IsBlank(TextReconFrom.Text())) {
            book_.messages.Refuse("From Date required", TextReconFrom);
            return 0;
        }
        if (core::IsBlank(TextReconTo.Text())) {
            book_.messages.Refuse("To Date required", TextReconTo);
            return 0;
        }
        // Equal dates pass and give a one-day range.
        if (from > to) {
            book_.messages.Refuse("From Date bigger than To Date", TextReconTo);
            return 0;
        }

        // Starts from an empty setup, so no criterion from the previous load remains.
        ReconFilter = core::FilterSetup{};
        ReconFilter.DateOn = core::FlagTrue;
        ReconFilter.FromDate = from;
        ReconFilter.ToDate = to;
        ReconFilter.BankOn = core::FlagTrue;
        ReconFilter.BankOp = core::OperatorCode(core::AmountOperator::Equal);
        ReconFilter.BankCode = code;
        ReconFilter.TypeOn = core::FlagTrue;
        // Only the type letters P and R pass. ReadReconRow then puts type PAY in the payment
        // column and any other passing type in the receipt column.
        ReconFilter.Types = "PR";
        // With Unreconciled Only ticked, the reconciled-state test is switched on with state
        // false, so only unmarked records pass.
        ReconFilter.RecOn = core::ToFlag(ChkUnReconOnly.Value() == 1);
        ReconFilter.RecState = core::FlagFalse;

        // From here on, the old list and rows are gone; a caught error shows only the lines read
        // before it.
        ListReconcile.Clear();
        rows_.clear();
        const core::Ledger& ledger = book.ledger;
        const core::FilterMatcher matcher(ReconFilter);
        // The position to start the scan at; a result of zero or less skips the scan entirely.
        const int first = ledger.DateIndex.FindIndexLowerBound(from);
        for (int position = std::max(first, 1); first > 0 && position <= ledger.DateIndex.UpperBound(); ++position) {
            const int record = ledger.DateIndex.at(position).RecordNumber;
            const int match = matcher.Match(ledger.Transactions.Line(record), core::IndexKind::Date);
            // The date index runs in date order, so the first record past To ends the scan.
            if (match == core::FilterPastToDate)
                break;
            if (match == core::FilterPasses) {
                // rows_ and lines grow together, keeping row i behind list line i for the
                // double-click.
                rows_.push_back(ReadReconRow(record));
                lines.push_back(BuildReconLine(rows_.back()));
            }
        }
        const auto count = static_cast<int>(lines.size());
        // std::exchange hands the whole vector to the list and leaves lines empty. If a later step
        // throws, the catch then adds nothing twice.
        ListReconcile.AddItems(std::exchange(lines, {}));

        core::Money cash;
        // The balance is GetBankAccount plus SumBankAccount for the code. cash is passed to the
        // sum and not read afterwards.
        const core::Money balance = core::GetBankAccount(book, code) + core::SumBankAccount(book, code, cash);
        const std::string shown = core::FormatAmountBare(balance);
        // The start and current balances both begin at the loaded balance, so the first tick moves
        // from that figure.
        ShowCurrentBalance(balance, shown);
        TextStartBal.setText(shown);
        ReconStartBalance = balance;
        return count;
    } catch (const runtime::Error& error) {
        ListReconcile.AddItems(std::exchange(lines, {}));
        book.messages.ShowErrorBox(error.description());
        return 0;
    }
}

reports::ReconciliationRow Reconform::ReadReconRow(int recordNumber) const
{
    const std::string_view record = book_.ledger.Transactions.Line(recordNumber);
    reports::ReconciliationRow row;
    row.Date = core::FormatYmdAsDisplayDate(core::RecordField(record, core::RecordColumns::Date));
    row.Reference = core::PaddedRecordField(record, core::RecordColumns::Reference);
    row.Memo = core::RecordField(record, core::RecordColumns::Memo);
    // Line breaks in the memo are flattened so each row stays on one list line.
    datafile::FlattenLineBreaks(row.Memo);
    // Trailing blanks go in place.
    row.Memo.resize(row.Memo.find_last_not_of(' ') + 1);
    row.Reconciled = core::RecordFlag(record, core::RecordColumns::Reconciled);
    row.Payment = core::RecordField(record, core::RecordColumns::Type) == "PAY";
    row.Amount = core::RecordMoney(record);
    // Effect stays empty, so a row just read shows no effect until it is ticked in this window.
    row.RecordNumber = recordNumber;
    return row;
}

// Built in one string: a whole book's list is tens of thousands of these.
std::string Reconform::BuildReconLine(const reports::ReconciliationRow& row)
{
    // Formatted once and put in whichever of the two amount columns the row's type picks.
    const std::string amount = core::FormatAmountGrouped(row.Amount);
    std::string line;
    // A line at the usual widths is about 100 characters, so 128 is enough that appending does not
    // reallocate.
    line.reserve(128);
    line.append(row.Date).append(1, ' ').append(row.Reference).append(1, ' ');
    runtime::appendPaddedRight(line, row.Memo, Line::MemoWidth);
    line += ' ';
    // Y or a blank, padded to stand under Recon?.
    runtime::appendPaddedRight(line, row.Reconciled ? "Y" : " ", Line::MarkWidth);
    line += ' ';
    runtime::appendPaddedLeft(line, row.Payment ? amount : std::string(), Line::AmountWidth);
    line += ' ';
    runtime::appendPaddedLeft(line, row.Payment ? std::string() : amount, Line::AmountWidth);
    line += ' ';
    // Blank until the row is ticked or un-ticked here; after that, it holds the running balance
    // that click produced.
    runtime::appendPaddedLeft(line, row.Effect ? core::FormatAmountGrouped(*row.Effect) : std::string(), Line::EffectWidth);
    // The record number zero-padded to six digits and right-aligned in 12. Record 42 ends the line
    // with six blanks and "000042".
    runtime::appendPaddedLeft(line, runtime::format(row.RecordNumber, "000000"), Line::TailWidth);
    return line;
}

void Reconform::ListReconcile_DblClick()
{
    const int index = ListReconcile.ListIndex();
    // -1 means no line is selected.
    if (index < 0)
        return;
    core::Book& book = book_;
    // rows_ matches the list line for line, so the list index is the row index.
    reports::ReconciliationRow& row = rows_.at(static_cast<std::size_t>(index));
    // A record no longer in the ledger is left alone.
    if (!book.ledger.Transactions.Contains(row.RecordNumber))
        return;
    const std::string_view record = book.ledger.Transactions.Line(row.RecordNumber);
    const bool reconciled = core::RecordFlag(record, core::RecordColumns::Reconciled);
    // Only taking a mark off asks for confirmation; ticking does not.
    if (reconciled && book.messages.AskYesNo("Do you wish to De-Reconcile this transaction?") != platform::Answer::Yes)
        return;
    const core::Money amount = core::GetSignedAmount(record);
    // Ticking adds the signed amount and un-ticking takes it away. With the current balance at
    // 1000 and a signed amount of 30, ticking gives 1030 and un-ticking brings it back to 1000.
    const core::Money delta = reconciled ? -amount : amount;
    // The book changes at once, but the main grid shows the change only when this window closes.
    core::SetReconciledMark(book, row.RecordNumber, !reconciled);

    AddToCurrentBalance(delta);
    row.Reconciled = !reconciled;
    // The effect is the running balance after this click, so later clicks leave earlier rows'
    // effects as they were.
    row.Effect = currentBalance_;
    ListReconcile.setList(index, BuildReconLine(row));
    // Keeps the same line selected after rewriting it.
    ListReconcile.setListIndex(index);
}

void Reconform::ShowCurrentBalance(core::Money balance, const std::string& shown)
{
    LblCurrBal.setCaption(shown);
    currentBalance_ = balance;
}

void Reconform::AddToCurrentBalance(core::Money delta)
{
    const core::Money balance = currentBalance_ + delta;
    // Changes after a load are shown in the general format; the load itself uses the bare format.
    ShowCurrentBalance(balance, core::FormatAmountGeneral(balance));
}

void Reconform::TextStartBal_LostFocus()
{
    // Refused, the balances stay as they were.
    if (const std::optional<core::Money> balance = core::LeaveAmountBox(book_.messages, TextStartBal, "Start Balance"))
        ApplyStartBalance(*balance);
}

void Reconform::ApplyStartBalance(core::Money balance)
{
    // An unchanged start balance leaves the current balance as it is.
    if (balance == ReconStartBalance)
        return;
    // Trace: with start 100 and current 250, typing 120 gives a delta of 20 and a current balance
    // of 270. Every tick made so far is kept.
    const core::Money delta = balance - ReconStartBalance;
    ReconStartBalance = balance;
    AddToCurrentBalance(delta);
}

void Reconform::CmdPrint_Click()
{
    // Nothing is printed when the list is empty, whether no record matched or the scan stopped
    // early.
    if (ListReconcile.ListCount() == 0) {
        book_.messages.ShowErrorBox("The specified reconciliation contains no transactions");
        return;
    }
    // The printout counts from the balance the window counts from: text the box refuses prints nothing.
    const std::optional<core::Money> startBalance = core::ReadAmountBox(book_.messages, TextStartBal, "Start Balance");
    if (!startBalance)
        return;
    // Applies a typed start balance that leaving the box has not yet applied, so StartBalance and
    // EndBalance below agree with the box.
    ApplyStartBalance(*startBalance);
    reports::ReconciliationPrintout& printout = reportDesk_.Reconciliation;
    printout.BankText = ComboReconBank.Text();
    printout.FromDate = TextReconFrom.Text();
    printout.ToDate = TextReconTo.Text();
    printout.StartBalance = ReconStartBalance;
    printout.EndBalance = currentBalance_;
    // The rows are copied, effects included, so later ticks in the window do not alter the
    // report's rows.
    printout.Rows = rows_;
    // Hands the job to the report desk. While its print job window is visible, both Close and the
    // close box are refused.
    reports::RequestPrintJob(reportDesk_, "Reconciliation Report", "WB_RECONDUMP");
}

bool Reconform::PrintJobShowing()
{
    return reportDesk_.PrintJobWindow().Visible();
}

void Reconform::ShowMarksInMainWindow()
{
    core::Book& book = book_;
    // Under a filter on the reconciled state the marks move transactions in or out of the list.
    if (core::IsOn(book.ledger.Filters.CurrentFilter.RecOn)) {
        core::ApplyFilterInSortOrder(book);
        host_.ShowBookAfresh(GridStart::Kept);
    } else {
        host_.RefreshQueryGrid();
    }
    // The marks were written to the book at each click; here they are saved only if the book
    // auto-saves.
    book.SaveIfAutoSave();
}

void Reconform::CmdDone_Click()
{
    // Close does nothing while the print job window is showing.
    if (PrintJobShowing())
        return;
    ShowMarksInMainWindow();
    Unload();
}

void Reconform::Form_QueryUnload(int& cancel, int unloadMode)
{
    // Only a close by the user is handled; any other unload passes untouched.
    if (unloadMode != platform::UnloadByUser)
        return;
    if (PrintJobShowing()) {
        // Refuses the close box while a print job is showing, as CmdDone does.
        cancel = 1;
        return;
    }
    ShowMarksInMainWindow();
}

} // namespace mainwindow
