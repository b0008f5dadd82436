/*
 * Keeps the book's named filter set-ups and the checks around storing, replacing, finding and
 * removing them. A set-up is reached by number, or by a name key upper-cased and padded to 20
 * characters, so letter case and trailing blanks never tell two names apart. The name list the
 * dialog shows is a separate ListModel: StoreFilterSetup adds to it, while removal leaves it to
 * the caller. Every change ends in MarkFilterNamesChanged. FindFilterSetup answers "(PREVIOUS)"
 * and "(CURRENT)" from the store's own two set-ups, never from the stored ones.
 */
#include "core/FilterStore.h"

#include <array>
#include <string>

#include "core/Book.h"
#include "core/ListSearch.h"
#include "runtime/Error.h"
#include "runtime/Text.h"

namespace core {

namespace {

constexpr int NameWidth = FixedText<20>::Width;

// Stored names are compared upper-cased over their 20 characters.
std::string NameKey(std::string_view name)
{
    // Padding comes before upper-casing. Example: "rent" becomes "RENT" followed by 16 blanks.
    return runtime::ucase(runtime::padRight(name, NameWidth));
}

std::string NotFoundMessage(const std::string& key)
{
    return "Unable to find filter set-up '" + key + "' in the internal storage";
}

// The reserved name a set-up's name stands for, in the order they are tested; empty for none.
std::string_view ReservedNameOf(std::string_view name)
{
    // Names are tested trimmed and upper-cased, so "(current)  " counts as reserved.
    const std::string trimmed = runtime::ucase(runtime::rtrim(name));
    for (const std::string_view reserved : {PreviousFilterName, CustomisedFilterName, CurrentFilterName})
        if (trimmed == reserved)
            return reserved;
    return {};
}

} // namespace

FilterStore::FilterStore()
{
    // The list is sorted from the start, so each stored name added later takes its sorted place
    // around "(PREVIOUS)".
    Names.setSorted(true);
    Names.AddItem(std::string(PreviousFilterName));
}

const FilterSetup& FilterStore::At(int number) const
{
    // Numbers run from 1 to Count(); any other number raises the runtime's subscript error before
    // the vector is read.
    if (number < 1 || number > Count())
        throw runtime::Error(runtime::SubscriptOutOfRange);
    return stored_[static_cast<std::size_t>(number - 1)];
}

int FilterStore::Find(std::string_view name) const
{
    const std::string key = NameKey(name);
    // The first match wins, so a later set-up with the same name is never reached.
    for (int number = 1; number <= Count(); ++number)
        if (runtime::ucase(At(number).Name.view()) == key)
            return number;
    return 0;
}

void FilterStore::Overwrite(int number, const FilterSetup& setup)
{
    // Called only for its range check, so a bad number throws before the vector is touched.
    At(number);
    stored_[static_cast<std::size_t>(number - 1)] = setup;
}

void FilterStore::Erase(int number)
{
    // Called only for its range check, so a bad number throws before anything is erased.
    At(number);
    stored_.erase(stored_.begin() + (number - 1));
}

void MarkFilterNamesChanged(Book& book)
{
    book.ledger.Filters.FiltersChanged = true;
    book.MarkChanged(BookChange::FilterSetups);
}

void StoreFilterSetup(Book& book, const FilterSetup& setup)
{
    FilterStore& filters = book.ledger.Filters;
    const std::string name = runtime::rtrim(setup.Name.view());
    if (name.empty()) {
        book.messages.ShowErrorBox("If you wish to save this filter set-up, you must give it a name");
        return;
    }
    if (const std::string_view reserved = ReservedNameOf(name); !reserved.empty()) {
        book.messages.ShowErrorBox("'" + std::string(reserved) +
                                   "' is a reserved name. Choose another name for this filter set-up");
        return;
    }
    // Whether the name exists is decided by the dialog's name list. The replacement then looks the
    // set-up up by name among the stored set-ups, and reports when it is not there.
    if (FindListItem(filters.Names, setup.Name.view(), NameWidth) < 0) {
        filters.Names.AddItem(setup.Name.str());
        filters.AppendFilterSetup(setup);
    } else {
        const auto answer = book.messages.AskYesNo("Filter set-up '" + name +
                                                   "' already exists. Do you wish to replace it?");
        if (answer != platform::Answer::Yes)
            return;
        // The current filter is copied into PreviousFilter before the stored set-up is
        // overwritten.
        filters.PreviousFilter = filters.CurrentFilter;
        ReplaceFilterSetup(book, setup);
    }
    MarkFilterNamesChanged(book);
}

bool ReplaceFilterSetup(Book& book, const FilterSetup& setup)
{
    FilterStore& filters = book.ledger.Filters;
    const int number = filters.Find(setup.Name.view());
    if (number == 0) {
        book.messages.ShowErrorBox(NotFoundMessage(NameKey(setup.Name.view())));
        return false;
    }
    filters.Overwrite(number, setup);
    MarkFilterNamesChanged(book);
    return true;
}

bool FindFilterSetup(Book& book, std::string_view name, FilterSetup& target)
{
    const FilterStore& filters = book.ledger.Filters;
    const std::string key = NameKey(name);
    const std::string trimmed = runtime::rtrim(key);
    // The key is padded, upper-cased and then trimmed, so "(previous)" in any letter case reaches
    // PreviousFilter. "(CUSTOMISED)" has no branch here and is looked up among the stored set-ups.
    if (trimmed == PreviousFilterName) {
        target = filters.PreviousFilter;
        return true;
    }
    if (trimmed == CurrentFilterName) {
        target = filters.CurrentFilter;
        return true;
    }
    const int number = filters.Find(key);
    if (number == 0) {
        book.messages.ShowErrorBox(NotFoundMessage(key));
        return false;
    }
    target = filters.At(number);
    return true;
}

bool RemoveFilterSetup(Book& book, std::string_view name)
{
    FilterStore& filters = book.ledger.Filters;
    // Only the stored set-up is removed; its name stays in Names until the caller takes it out.
    const int number = filters.Find(name);
    if (number == 0) {
        book.messages.ShowErrorBox(NotFoundMessage(NameKey(name)));
        return false;
    }
    filters.Erase(number);
    MarkFilterNamesChanged(book);
    return true;
}

} // namespace core
