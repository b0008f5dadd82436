#include <algorithm>

#include "core/FilterCombos.h"
#include "core/FilterForm.h"
#include "mainwindow/main/Main.h"

namespace mainwindow {

void Main::BookChanged(core::BookChange change)
{
    switch (change) {
    case core::BookChange::Rows: BookRowsChanged(); break;
    case core::BookChange::Filter: ShowFilterMenuTicks(); break;
    case core::BookChange::FilterApplied:
        BookRowsChanged();
        ShowBookAfresh(GridStart::Top);
        ShowCurrentFilterName();
        break;
    case core::BookChange::FilterCustomised: ShowCurrentFilterName(); break;
    case core::BookChange::FilterSetups: core::FillFilterCombos(book, ComboMainFilters); break;
    case core::BookChange::Code: RefreshQueryGrid(); break;
    case core::BookChange::SaveDue: SaveTheFile(); break;
    // What else changed is drawn by the window that changed it; the book's changed flag is all
    // the main window needs of it, and reads it when it saves or is left.
    case core::BookChange::Transactions:
    case core::BookChange::Codes:
    case core::BookChange::StandingOrders:
    case core::BookChange::Imported:
    case core::BookChange::Templates:
    case core::BookChange::Company: break;
    }
}

void Main::ShowSortOrder()
{
    const core::QueryOrder order = book.ledger.SortOrder;
    ByDateItem.setChecked(order == core::QueryOrder::ByDate);
    ByRefItem.setChecked(order == core::QueryOrder::ByReference);
}

void Main::ShowFilterMenuTicks()
{
    const core::FilterSetup& current = book.ledger.Filters.CurrentFilter;
    FiltDateItem.setChecked(core::IsOn(current.DateOn));
    FiltRefNumItem.setChecked(core::IsOn(current.RefOn));
    FiltTypeItem.setChecked(core::IsOn(current.TypeOn));
    FiltBankItem.setChecked(core::IsOn(current.BankOn));
    FiltCustItem.setChecked(core::IsOn(current.CustOn));
    FiltVATItem.setChecked(core::IsOn(current.VATOn));
    FiltAnalItem.setChecked(core::IsOn(current.CatOn));
    FiltCommentItem.setChecked(core::IsOn(current.CommentOn));
    FiltAmountItem.setChecked(core::IsOn(current.AmountOn));
    FiltReconItem.setChecked(core::IsOn(current.RecOn));
}

void Main::ShowCurrentFilterName()
{
    ComboMainFilters.setText(core::ShownCurrentFilterName(book));
}

void Main::ShowTotalsLabels()
{
    totalsShown_ = core::TotalsShownBy(filter);
    LblMinusSign.setVisible(totalsShown_.payments);
    LblPayTotal.setVisible(totalsShown_.payments);
    LblPlusSign.setVisible(totalsShown_.receipts);
    LblRcpTotal.setVisible(totalsShown_.receipts);
}

void Main::RefreshQueryGrid()
{
    RefreshQueryGrid(QRYScroll.Value());
}

void Main::RefitQueryGrid()
{
    SyncQueryScrollBar(QRYScroll.Value());
    RefreshQueryGrid();
}

void Main::setSaveItemEnabled(bool enabled)
{
    SaveItem.setEnabled(enabled);
}

void Main::setCaption(const std::string& caption)
{
    Form::setCaption(caption);
}

int Main::QueryScrollMax() const
{
    return QRYScroll.Max();
}

int Main::QueryScrollValue() const
{
    return QRYScroll.Value();
}

void Main::setQueryScroll(int max, int value)
{
    // The scroll bar never ends before the first place, whatever a file says.
    QRYScroll.setMax(std::max(max, 1));
    QRYScroll.setValue(value);
}

void Main::ResetGridRow()
{
    QRYGrid.setRow(0);
}

void Main::BookRowsChanged()
{
    EmptyEditBox();
    DisableRecordCommands();
}

void Main::ShowLoadedBook()
{
    ShowSortOrder();
    // A file written elsewhere may end its scroll bar short of the list: it is fitted where it stands.
    ShowBookWithCurrentFilter(GridStart::Kept);
}

void Main::ShowBookWithCurrentFilter(GridStart start)
{
    const core::FilterSetup& current = book.ledger.Filters.CurrentFilter;
    core::ShowFilterSetupOnForm(book, filter, current);
    ShowBookAfresh(start);
    core::FillFilterCombos(book, ComboMainFilters);
    ShowCurrentFilterName();
}

void Main::ShowBookAfresh(GridStart start)
{
    ShowGridAfresh(start);
    ShowTotalsLabels();
}

void Main::ShowGridAfresh(GridStart start)
{
    SelectedMark = 0;
    SyncQueryScrollBar(start == GridStart::Top ? 0 : QRYScroll.Value());
    // Drawn whole here: a move of the bar draws the page by shifting the rows it showed, and those
    // rows may have changed.
    RefreshQueryGrid();
}

} // namespace mainwindow
