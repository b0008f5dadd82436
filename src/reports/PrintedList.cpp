/*
 * Runs one printed list from its first page header to its end line, on top of the job functions
 * every list shares. The constructor starts the job and measures the font once. StartNewPage is
 * reached only from PrintRow and Finish, and repeats the header and headings with those stored
 * widths. PrintRow on Cancel and Finish both end the job through EndPrintJob. The closing_ flag,
 * set only inside Finish, makes EndLine keep each closing line on its page.
 */
#include "reports/PrintedList.h"

#include "core/Messages.h"
#include "platform/Printer.h"
#include "platform/Services.h"
#include "reports/ReportDesk.h"
#include "reports/ReportTexts.h"
#include "runtime/Error.h"

namespace reports {

PrintedList::PrintedList(ReportDesk& desk, ReportKind kind) : desk_(desk), printer_(desk.services().printer()), kind_(kind)
{
    core::SetMousePointer(desk_.services(), core::HourglassPointer);
    StartPrintJob(desk_);
    widths_ = MeasureCharWidths(desk_);
    SetUpReportColumns(desk_, kind_, widths_.Normal);
    // The page header prints bold, so the title is fitted in bold characters.
    charsPerLine_ = CharsPerLine(desk_, widths_.Bold);
    PrintPageHeader(desk_, kind_, widths_.Same, charsPerLine_);
}

const ReportColumn& PrintedList::Column(int number) const
{
    // Numbers run from 1: 0, a negative number or one past the last column raises
    // SubscriptOutOfRange.
    if (number < 1 || number > static_cast<int>(desk_.ReportColumns.size()))
        throw runtime::Error(runtime::SubscriptOutOfRange);
    return desk_.ReportColumns[static_cast<std::size_t>(number - 1)];
}

void PrintedList::PrintColumnHeadings()
{
    reports::PrintColumnHeadings(desk_, kind_, widths_.Same, widths_.Normal);
    // Measured after the headings, whose keepBold leaves the printer in the weight the rows print
    // in.
    amountCellWidth_ = printer_.TextWidth(std::string(AmountRuler));
    core::SetMousePointer(desk_.services(), core::DefaultPointer);
}

void PrintedList::PlaceAt(int column)
{
    printer_.setCurrentX(Column(column).X);
}

void PrintedList::PrintCell(int column, const std::string& text)
{
    PlaceAt(column);
    if (Column(column).Shown)
        printer_.print(text, false);
}

void PrintedList::PrintAmountCell(int column, const std::string& amount)
{
    PlaceAt(column);
    // Moves right by the gap between the ruler's width and the amount's, so both end together: a
    // 1100-wide ruler and a 700-wide amount start the amount 400 past the column's X. The move
    // happens on a hidden column too.
    printer_.setCurrentX(printer_.CurrentX() + amountCellWidth_ - printer_.TextWidth(amount));
    if (Column(column).Shown)
        printer_.print(amount, false);
}

void PrintedList::EndLine()
{
    printer_.print("", true);
    if (closing_)
        KeepLineOnPage();
}

bool PrintedList::PrintRow(const std::function<void()>& printCells, int lines)
{
    // A page is full once the print position reaches the page height less twice the top margin:
    // with a height of 15000 and a top margin of 720, a row starting at 13560 or further down goes
    // to a new page.
    if (printer_.CurrentY() >= printer_.ScaleHeight() - 2.0 * desk_.Settings.TopMargin || !printer_.LinesFit(lines))
        StartNewPage();
    printCells();
    EndLine();
    // Lets the print-job window's Cancel run; Cancel turns PrintingInProgress off, which is
    // checked right after.
    desk_.services().doEvents();
    if (desk_.PrintingInProgress)
        return true;
    // The cancel line is kept on the page and starts at the left margin before the job ends.
    KeepLineOnPage();
    printer_.setCurrentX(desk_.Settings.LeftMargin);
    printer_.print("*** Report Cancelled ***", true);
    EndPrintJob(desk_);
    return false;
}

void PrintedList::Finish(const std::function<void()>& printClosingLines)
{
    core::SetMousePointer(desk_.services(), core::HourglassPointer);
    closing_ = true;
    KeepLineOnPage();
    printClosingLines();
    EndLine();
    printer_.setCurrentX(desk_.Settings.LeftMargin);
    printer_.print("*** End Of Report ***", true);
    closing_ = false;
    EndPrintJob(desk_);
}

void PrintedList::StartNewPage()
{
    printer_.NewPage();
    PrintPageHeader(desk_, kind_, widths_.Same, charsPerLine_);
    printer_.print("", true);
    reports::PrintColumnHeadings(desk_, kind_, widths_.Same, widths_.Normal);
}

void PrintedList::KeepLineOnPage()
{
    if (!printer_.LinesFit())
        StartNewPage();
}

} // namespace reports
