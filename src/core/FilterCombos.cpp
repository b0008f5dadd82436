/*
 * Fills two filter-name combos from the filter store's name list. The main window's combo is
 * copied only when the list changed, keeps any text it already shows and never offers
 * "(PREVIOUS)". The report chooser's list is rebuilt on every call, with "(CURRENT)" first.
 */
#include "core/FilterCombos.h"

#include "core/Book.h"
#include "core/FilterForm.h"
#include "core/FilterSetup.h"
#include "core/ListSearch.h"
#include "platform/ListControls.h"
#include "runtime/Text.h"

namespace core {

std::string ShownCurrentFilterName(const Book& book)
{
    const std::string name = ShownFilterText(book.ledger.Filters.CurrentFilter.Name.view());
    // Only the comparison ignores trailing blanks: "(CUSTOMISED)" comes back unpadded, while a
    // stored set-up's name keeps its stored width.
    if (runtime::rtrim(name) == CustomisedFilterName)
        return std::string(CustomisedFilterName);
    return name;
}

void FillFilterCombos(Book& book, platform::ComboBox& mainFilters)
{
    FilterStore& filters = book.ledger.Filters;
    CopyListItems(mainFilters.model(), filters.Names, filters.FiltersChanged);
    // Set after the copy and only when blank, so a name the combo already shows survives a refill.
    if (runtime::rtrim(mainFilters.Text()).empty())
        mainFilters.setText(ShownCurrentFilterName(book));
    // A copy can bring "(PREVIOUS)" back into the combo; the one item FindListItem finds is
    // removed afterwards.
    const int previous = FindListItem(mainFilters.model(), PreviousFilterName, static_cast<int>(PreviousFilterName.size()));
    if (previous >= 0)
        mainFilters.RemoveItem(previous);
}

void FillFilterNameList(const Book& book, platform::ComboBox& reportFilters)
{
    const platform::ListModel& names = book.ledger.Filters.Names;
    reportFilters.Clear();
    reportFilters.AddItem(std::string(CurrentFilterName));
    for (int i = 0; i < names.ListCount(); ++i) {
        // Compared without trailing blanks, so a padded "(PREVIOUS)" is still left out of the
        // list.
        if (runtime::rtrim(names.List(i)) != PreviousFilterName)
            reportFilters.AddItem(names.List(i));
    }
}

} // namespace core
