/*
 * Creates the filter set-ups that a book starts with or asks for: the current month's three
 * standard set-ups, the four VAT quarters of the current year, and "All Off". Each is built on a
 * cleared FilterSetup, with its dates stored as "yyyymmdd", and is handed to StoreFilterSetup.
 */
#include "core/StandardFilters.h"

#include <array>
#include <string>

#include "core/Book.h"
#include "core/FilterStore.h"
#include "runtime/Date.h"

namespace core {

namespace {

// A cleared set-up with the date and type criteria on, the start of every standard set-up.
FilterSetup DatedSetup(std::string_view from, std::string_view to)
{
    FilterSetup setup;
    setup.DateOn = FlagTrue;
    setup.TypeOn = FlagTrue;
    setup.FromDate = from;
    setup.ToDate = to;
    return setup;
}

} // namespace

void MakeStandardFilterSetups(Book& book)
{
    const runtime::Date today = book.services().now();
    // The month's last day is the day before the first of the next month, with December rolling
    // over to January of the next year, so a leap-year February ends on the 29th.
    const auto first = runtime::Date::fromYmd(today.year(), today.month(), 1);
    const auto next = today.month() == 12 ? runtime::Date::fromYmd(today.year() + 1, 1, 1)
                                          : runtime::Date::fromYmd(today.year(), today.month() + 1, 1);
    const runtime::Date last(next->days() - 1);

    FilterSetup setup = DatedSetup(runtime::format(*first, "yyyymmdd"), runtime::format(last, "yyyymmdd"));
    const std::string month = runtime::format(today, "Mmm yyyy");
    struct Standard {
        std::string_view types;
        std::string_view suffix;
    };
    constexpr std::array<Standard, 3> Standards{{
        {"PBIR", " - Trading Pos"},
        {"IB", " - Owing/Due"},
        {"PR", " - Cash"},
    }};
    // One set-up is reused and only its types and name change between stores, so all three share
    // the month's dates.
    for (const Standard& standard : Standards) {
        setup.Types = standard.types;
        setup.Name = month + std::string(standard.suffix);
        StoreFilterSetup(book, setup);
    }
}

void MakeVatQuarterFilterSetups(Book& book)
{
    const std::string year = runtime::format(book.services().now(), "yyyy");
    struct Quarter {
        std::string_view name;
        std::string_view from;
        std::string_view to;
    };
    constexpr std::array<Quarter, 4> Quarters{{
        {"1st Quarter", "0101", "0331"},
        {"2nd Quarter", "0401", "0630"},
        {"3rd Quarter", "0701", "0930"},
        {"4th Quarter", "1001", "1231"},
    }};
    for (const Quarter& quarter : Quarters) {
        // Quarter ends are fixed month-days, so no leap-year reckoning is needed.
        FilterSetup setup = DatedSetup(year + std::string(quarter.from), year + std::string(quarter.to));
        setup.Types = "PBIRYZ";
        setup.Name = quarter.name;
        StoreFilterSetup(book, setup);
    }
}

void StartWithAllOffFilter(Book& book)
{
    FilterStore& filters = book.ledger.Filters;
    filters.CurrentFilter = FilterSetup{};
    filters.CurrentFilter.Name = "All Off";
    filters.CurrentFilter.TypeOn = FlagTrue;
    filters.CurrentFilter.Types = "PBIRYZ";
    // The previous filter starts as a copy, so both hold "All Off" until another filter is
    // applied.
    filters.PreviousFilter = filters.CurrentFilter;
    StoreFilterSetup(book, filters.CurrentFilter);
}

} // namespace core
