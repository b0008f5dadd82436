#pragma once

#include <string>

namespace platform {
class ComboBox;
}

namespace core {

class Book;

// The current filter's name as the main window's filter combo shows it and the lists made by it
// are named: a stored set-up's name as stored (20 characters), "(CUSTOMISED)" as the filter dialog
// gives it, without padding.
std::string ShownCurrentFilterName(const Book& book);

// Refreshes the main window's named-filter combo from the filter dialog's name list: the items are
// copied only when the names changed since the last refill; an empty combo text becomes the
// current set-up's name; "(PREVIOUS)" is not offered there.
void FillFilterCombos(Book& book, platform::ComboBox& mainFilters);

// Fills the report chooser's set-up list: "(CURRENT)" and then every stored set-up's name.
void FillFilterNameList(const Book& book, platform::ComboBox& reportFilters);

} // namespace core
