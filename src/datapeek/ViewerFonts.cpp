/*
 * Sizes the viewer grid's columns for a report kind and its font, and reapplies them when the user
 * picks a new font. ApplyReportLayout sets layout widths from the window font's average character
 * width; FitColumnsToCells then widens character-sized columns to their widest cell and records
 * the extra in screenRoom_, which the next fit and the printing code subtract to get the layout
 * width back. A font change reruns layout, font and fit in that order, and returns to the previous
 * settings when a step throws.
 */
#include <algorithm>
#include <exception>
#include <string>

#include "core/BusyPointer.h"
#include "datapeek/ColumnFit.h"
#include "datapeek/ReportLayouts.h"
#include "datapeek/ViewerMessages.h"
#include "datapeek/ViewerWindow.h"
#include "platform/Printer.h"
#include "reports/FontForm.h"
#include "runtime/Text.h"

namespace datapeek {

namespace {

constexpr int LastColumn = 17;
// The fixed column only carries the selection: it shows nothing.
constexpr double FixedColumnWidth = 1;
constexpr const char* SizeWhenNone = "8.25";

} // namespace

int ViewerWindow::ApplyReportFont()
{
    setFontName(Settings.FontName);
    setFontSize(runtime::val(Settings.FontSize));
    setFontBold(false);
    // The window's own font is measured; ScreenCharWidth is later used to scale printed columns.
    ScreenCharWidth = AverageCharWidth(TextWidth(CharWidthSample));
    return ScreenCharWidth;
}

int ViewerWindow::MeasureAverageCharWidth()
{
    setFontBold(false);
    return AverageCharWidth(services().printer().TextWidth(CharWidthSample));
}

void ViewerWindow::ApplyReportLayout(int kind)
{
    // Every column goes back to left first, so a previous layout's right-aligned columns do not
    // carry over.
    for (int col = 1; col <= LastColumn; ++col)
        ViewGrid.setColAlignment(col, platform::LeftJustify);
    const int charWidth = ApplyReportFont();
    ViewGrid.setColWidth(0, FixedColumnWidth);
    const ReportLayout* layout = FindReportLayout(kind);
    // An unknown kind keeps the caption and the column widths set before.
    if (!layout)
        return;
    setCaption(ViewerTitle + layout->name);
    int col = 1;
    for (const ColumnWidth& width : layout->widths) {
        screenRoom_[static_cast<std::size_t>(col)] = 0;
        // Example: 13 characters at 90 each gives 1170; a fixed 600 stays 600. screenRoom_ is
        // zeroed because the column now has its bare layout width.
        ViewGrid.setColWidth(col++, width.unit == ColumnWidth::Unit::Chars ? double(width.amount) * charWidth : width.amount);
    }
    for (int right : layout->rightAligned)
        ViewGrid.setColAlignment(right, platform::RightJustify);
}

void ViewerWindow::FitColumnsToCells()
{
    const platform::Font font = ViewGrid.font();
    const std::vector<double> widest =
        WidestCells(ViewGrid, FindReportLayout(CurrentReportKind), 1, ViewGrid.Rows() - 1,
                    [this, &font](const std::vector<std::string_view>& texts) { return services().widestTextWidth(font, texts); });
    for (int col = 1; col < ViewGrid.Cols(); ++col) {
        const auto c = static_cast<std::size_t>(col);
        const double layoutWidth = ViewGrid.ColWidth(col) - screenRoom_[c];
        // Example: layout width 1170, widest cell 1200: the column becomes 1290 and its room 120,
        // and the next call subtracts that 120 again, so repeated fits never grow a column. A
        // widest of 0 leaves the layout width.
        const double shown = widest[c] > 0 ? std::max(layoutWidth, widest[c] + CellTextRoom) : layoutWidth;
        screenRoom_[c] = shown - layoutWidth;
        ViewGrid.setColWidth(col, shown);
    }
}

void ViewerWindow::ShowReportFont()
{
    const double size = runtime::val(Settings.FontSize);
    LbLTitle.setFontName(Settings.FontName);
    LbLTitle.setFontSize(size);
    LbLTitle.setFontBold(true);
    ViewGrid.setFontName(Settings.FontName);
    ViewGrid.setFontSize(size);
    ViewGrid.setFontBold(false);
    LayOutTitleAndGrid();
    if (Visible())
        ViewGrid.setFocus();
}

void ViewerWindow::CmdFonts_Click()
{
    const reports::ReportSettings previous = Settings;
    try {
        reports::FontForm& dialog = FontDialog();
        {
            // The busy pointer ends before the dialog is shown, so the user picks a font with the
            // normal pointer.
            const core::BusyPointer busy(services());
            dialog.ShowSettings(SizeWhenNone);
        }
        dialog.Show(true);
        const core::BusyPointer busy(services());
        // Order matters: the layout uses the new font's character width, and the fit measures with
        // the grid font ShowReportFont sets.
        ApplyReportLayout(CurrentReportKind);
        ShowReportFont();
        FitColumnsToCells();
    } catch (const std::exception& error) {
        ShowErrorBox(services(), "Report Viewer Error : " + std::string(error.what()));
        // The report goes back to the font it was shown in. A font the loaded report already
        // failed to show in fails again: the window keeps what it shows, and one message is enough.
        Settings = previous;
        try {
            ApplyReportLayout(CurrentReportKind);
            ShowReportFont();
            FitColumnsToCells();
        } catch (const std::exception&) {
            // A second failure shows no message; only the pointer is set back to normal.
            core::SetMousePointer(services(), core::DefaultPointer);
        }
    }
}

} // namespace datapeek
