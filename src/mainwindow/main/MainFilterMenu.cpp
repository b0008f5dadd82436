/*
 * Connects the filter menu to the filter form. The all-filters item opens the full form, and each
 * column item opens the form for its grid column number. The explain item shows the current
 * filter's name and description in an information box.
 */
#include "core/FilterForm.h"
#include "core/FilterMatch.h"
#include "mainwindow/main/Main.h"

namespace mainwindow {

void Main::wireFilterMenu()
{
    FiltAllItem.Click = [this] { filter.ShowFullFilterForm(); };
    const struct {
        platform::Menu& item;
        int column;
    } columnItems[] = {
        {FiltDateItem, 2},   {FiltRefNumItem, 3}, {FiltTypeItem, 4}, {FiltVATItem, 5},   {FiltCommentItem, 6},
        {FiltAmountItem, 7}, {FiltReconItem, 9},  {FiltBankItem, 11}, {FiltCustItem, 12}, {FiltAnalItem, 13},
    };
    // Each lambda captures its column by value, so every item keeps its own number once the loop
    // ends.
    for (const auto& columnItem : columnItems)
        columnItem.item.Click = [this, column = columnItem.column] { filter.ShowFilterFormForColumn(column); };
    FiltExplainItem.Click = [this] { FiltExplainItem_Click(); };
}

void Main::FiltExplainItem_Click()
{
    const core::FilterSetup& current = book.ledger.Filters.CurrentFilter;
    book.messages.ShowInfoBox("Filter : " + core::ShownFilterText(current.Name.view()) + "\r\r" + core::DescribeFilterSetup(current));
}

} // namespace mainwindow
