/*
 * Writes a text report into the report file in the desk's folder through one TextWriter. The
 * constructor opens it, and Close or Abandon ends it; after either, any further write raises
 * logic_error. Head lines, marker and rows reach the file in the order the report calls them.
 * JoinCells and AppendRow both build TAB-joined rows through RowCells, and AppendRow also ends the
 * line.
 */
#include "reports/ReportFile.h"

#include <stdexcept>

#include "reports/ReportDesk.h"
#include "reports/ReportTitle.h"
#include "reports/RowCells.h"
#include "runtime/Format.h"

namespace reports {

ReportFile::ReportFile(ReportDesk& desk) : desk_(desk)
{
    writer_.emplace(desk.folder() / std::string(ReportFileName));
}

void ReportFile::WriteHead(ReportKind kind)
{
    if (desk_.host().ChosenOutput() == ReportOutput::Datapeek) {
        const ReportSettings& settings = desk_.Settings;
        WriteLine(settings.FontName);
        WriteLine(settings.FontSize);
        WriteLine(runtime::format(settings.LeftMargin, "000000"));
        WriteLine(runtime::format(settings.TopMargin, "000000"));
        WriteLine(runtime::format(kind, "000000"));
    }
    WriteLine(BuildReportTitle(desk_, kind));
}

void ReportFile::WriteMarker()
{
    WriteLine(ReportStartMarker);
    WriteLine(" ");
    WriteLine(" ");
}

void ReportFile::WriteLine(std::string_view text)
{
    writer().writeLine(text);
}

void ReportFile::WriteRow(std::initializer_list<std::string_view> cells)
{
    writer().writeLine(JoinCells(cells));
}

void ReportFile::Write(std::string_view text)
{
    writer().write(text);
}

void ReportFile::Close()
{
    if (!writer_)
        return;
    // close runs before the writer is dropped, so a report that did not reach the disk raises
    // here; if close raises, the writer stays held until Abandon drops it.
    writer_->close();
    writer_.reset();
}

runtime::TextWriter& ReportFile::writer()
{
    if (!writer_)
        throw std::logic_error("the report file is written after it was closed");
    return *writer_;
}

namespace {

void AppendCells(RowCells& row, std::initializer_list<std::string_view> cells)
{
    for (const std::string_view cell : cells)
        row.Next() += cell;
}

} // namespace

std::string JoinCells(std::initializer_list<std::string_view> cells)
{
    // One extra character per cell covers the TABs, so "AB" and "C" reserve 5 for the 4-character
    // "AB\tC".
    std::size_t width = cells.size();
    for (const std::string_view cell : cells)
        width += cell.size();
    std::string text;
    text.reserve(width);
    RowCells row(text);
    AppendCells(row, cells);
    return text;
}

void AppendRow(std::string& text, std::initializer_list<std::string_view> cells)
{
    RowCells row(text);
    AppendCells(row, cells);
    row.End();
}

} // namespace reports
