/*
 * Tests the book's store of named filter set-ups. Storing refuses blank and reserved names and
 * asks before replacing one that exists; finding, replacing and removing go by name. The file also
 * covers the standard month and VAT quarter set-ups and the amount operator codes. Names are
 * matched after upper-casing, over 20 characters, and kept padded to 20. The store's entries are
 * numbered from 1 in the order they were added, while its Names list starts with "(PREVIOUS)" and
 * lists the rest in name order. Dates in the standard set-ups follow the fixture's clock.
 */
#include "LedgerTest.h"

#include "core/FilterStore.h"
#include "core/StandardFilters.h"
#include "runtime/Text.h"

namespace {

using core::FilterSetup;
using platform::Answer;

// Types default to "PR" so that a set-up built this way is never blank.
FilterSetup Named(const char* name, const char* types = "PR")
{
    FilterSetup setup;
    setup.Name = name;
    setup.Types = types;
    return setup;
}

std::vector<std::string> NameItems(const platform::ListModel& names)
{
    std::vector<std::string> items;
    for (int i = 0; i < names.ListCount(); ++i)
        items.push_back(names.List(i));
    return items;
}

class FilterStore : public LedgerTest {
protected:
    // A reference, so the tests read and change the ledger's own store.
    core::FilterStore& filters = ledger.Filters;
};

TEST_F(FilterStore, ANewNameIsListedAndStored)
{
    core::StoreFilterSetup(book, Named("Cash"));
    core::StoreFilterSetup(book, Named("Bills", "B"));
    // The list is in name order, so Bills comes before Cash, while the store below keeps the order
    // of adding.
    EXPECT_EQ(NameItems(filters.Names),
              (std::vector<std::string>{"(PREVIOUS)", "Bills               ", "Cash                "}));
    ASSERT_EQ(filters.Count(), 2);
    EXPECT_EQ(filters.At(1).Name.str(), "Cash                ");
    EXPECT_EQ(filters.At(2).Types.str(), "B     ");
    EXPECT_TRUE(filters.FiltersChanged);
    EXPECT_TRUE(book.Changed());
    EXPECT_TRUE(services.messageBoxes().empty());
}

TEST_F(FilterStore, BlankAndReservedNamesAreRefused)
{
    struct Refusal {
        const char* name;
        const char* message;
    };
    // Reserved names are caught after upper-casing and trimming: "(CURRENT)  " is reported
    // trimmed.
    const Refusal cases[] = {
        {"", "If you wish to save this filter set-up, you must give it a name"},
        {"    ", "If you wish to save this filter set-up, you must give it a name"},
        {"(previous)", "'(PREVIOUS)' is a reserved name. Choose another name for this filter set-up"},
        {"(Customised)", "'(CUSTOMISED)' is a reserved name. Choose another name for this filter set-up"},
        {"(CURRENT)  ", "'(CURRENT)' is a reserved name. Choose another name for this filter set-up"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // Boxes pile up across the loop, so each case checks for one more than before.
        const std::size_t before = services.messageBoxes().size();
        services.answerMessageBox(Answer::OK);
        core::StoreFilterSetup(book, Named(c.name));
        ASSERT_EQ(services.messageBoxes().size(), before + 1);
        EXPECT_EQ(services.messageBoxes().back().box.text, c.message);
    }
    // After all refusals nothing is stored, the list holds only "(PREVIOUS)", and the book is
    // unchanged.
    EXPECT_EQ(filters.Count(), 0);
    EXPECT_EQ(filters.Names.ListCount(), 1);
    EXPECT_FALSE(filters.FiltersChanged);
    EXPECT_FALSE(book.Changed());
}

TEST_F(FilterStore, AnExistingNameIsReplacedOnlyOnYes)
{
    core::StoreFilterSetup(book, Named("Cash", "PR"));
    // A current filter is set so that the replace below can be seen copying it into
    // PreviousFilter.
    filters.CurrentFilter = Named("Now", "Z");
    filters.FiltersChanged = false;

    // Answering No leaves the stored types, the changed flag and the default PreviousFilter as
    // they were.
    services.answerMessageBox(Answer::No);
    core::StoreFilterSetup(book, Named("CASH", "P"));
    EXPECT_EQ(onlyBox().text, "Filter set-up 'CASH' already exists. Do you wish to replace it?");
    EXPECT_EQ(onlyBox().buttons, platform::Buttons::YesNo);
    EXPECT_EQ(filters.At(1).Types.str(), "PR    ");
    EXPECT_FALSE(filters.FiltersChanged);
    EXPECT_EQ(filters.PreviousFilter, FilterSetup{});

    services.answerMessageBox(Answer::Yes);
    core::StoreFilterSetup(book, Named("CASH", "P"));
    ASSERT_EQ(filters.Count(), 1);
    EXPECT_EQ(filters.At(1).Types.str(), "P     ");
    // The replaced entry takes the new name's casing.
    EXPECT_EQ(filters.At(1).Name.str(), "CASH                ");
    EXPECT_EQ(filters.PreviousFilter, filters.CurrentFilter);
    EXPECT_EQ(filters.Names.ListCount(), 2) << "the list keeps one item per name";
    EXPECT_TRUE(filters.FiltersChanged);
}

TEST_F(FilterStore, FindingComparesUpperCasedNamesOverTwentyCharacters)
{
    filters.AppendFilterSetup(Named("Cash", "PR"));
    // Lookups take the first entry whose name matches.
    filters.AppendFilterSetup(Named("cash", "P")); // a second entry of the same name is never reached
    filters.PreviousFilter = Named("Before", "B");
    filters.CurrentFilter = Named("Now", "Z");

    struct Lookup {
        const char* name;
        const char* types;
    };
    const Lookup cases[] = {
        {"CASH", "PR    "},
        {"Cash                      and more", "PR    "},
        {"(previous)", "B     "},
        {"(CURRENT)", "Z     "},
    };
    for (const Lookup& c : cases) {
        SCOPED_TRACE(c.name);
        FilterSetup found;
        EXPECT_TRUE(core::FindFilterSetup(book, c.name, found));
        EXPECT_EQ(found.Types.str(), c.types);
    }

    FilterSetup untouched = Named("Keep", "Y");
    services.answerMessageBox(Answer::OK);
    // A failed find shows a message and leaves the output set-up untouched.
    EXPECT_FALSE(core::FindFilterSetup(book, "Cashbook", untouched));
    EXPECT_EQ(onlyBox().text, "Unable to find filter set-up 'CASHBOOK            ' in the internal storage");
    EXPECT_EQ(untouched, Named("Keep", "Y"));
}

TEST_F(FilterStore, ReplacingAndRemovingNeedTheStoredName)
{
    filters.AppendFilterSetup(Named("Cash"));
    filters.AppendFilterSetup(Named("Bills", "B"));
    filters.AppendFilterSetup(Named("Sales", "I"));

    // Replacing matches the name in any case and keeps the entry's place.
    EXPECT_TRUE(core::ReplaceFilterSetup(book, Named("BILLS", "Z")));
    EXPECT_EQ(filters.At(2).Types.str(), "Z     ");
    services.answerMessageBox(Answer::OK);
    EXPECT_FALSE(core::ReplaceFilterSetup(book, Named("Wages")));
    EXPECT_EQ(onlyBox().text, "Unable to find filter set-up 'WAGES               ' in the internal storage");

    // Removing closes the gap: Sales moves from entry 3 to entry 2.
    EXPECT_TRUE(core::RemoveFilterSetup(book, "bills"));
    ASSERT_EQ(filters.Count(), 2);
    EXPECT_EQ(filters.At(1).Name.str(), "Cash                ");
    EXPECT_EQ(filters.At(2).Name.str(), "Sales               ");
    services.answerMessageBox(Answer::OK);
    EXPECT_FALSE(core::RemoveFilterSetup(book, "bills"));
    // Each failed replace or remove adds one message, two in all.
    EXPECT_EQ(services.messageBoxes().size(), 2u);
    EXPECT_TRUE(book.Changed());
}

struct MonthCase {
    int year;
    int month;
    int day;
    const char* from;
    const char* to;
    const char* prefix;
};

TEST_F(FilterStore, StandardSetUpsCoverTheCurrentMonth)
{
    const MonthCase cases[] = {
        {2025, 6, 15, "20250601", "20250630", "Jun 2025"},
        {2024, 12, 31, "20241201", "20241231", "Dec 2024"},
        {2024, 2, 1, "20240201", "20240229", "Feb 2024"},
        {2023, 2, 28, "20230201", "20230228", "Feb 2023"},
    };
    for (const MonthCase& c : cases) {
        SCOPED_TRACE(c.prefix);
        // The store is emptied before each case, so every case makes exactly three set-ups.
        filters.ClearFilterSetupList();
        services.setNow(*runtime::Date::fromYmd(c.year, c.month, c.day));
        core::MakeStandardFilterSetups(book);
        ASSERT_EQ(filters.Count(), 3);
        const std::string prefix = c.prefix;
        // The set-ups come in the fixed order Trading P, Owing/Due, Cash, each named after the
        // month of the clock's date. Each covers the whole month, including 29 days for February
        // 2024.
        const std::pair<std::string, std::string> expected[] = {
            {prefix + " - Trading P", "PBIR  "}, {prefix + " - Owing/Due", "IB    "}, {prefix + " - Cash", "PR    "}};
        for (int i = 0; i < 3; ++i) {
            const FilterSetup& setup = filters.At(i + 1);
            EXPECT_EQ(runtime::rtrim(setup.Name.view()), expected[i].first);
            EXPECT_EQ(setup.Types.str(), expected[i].second);
            EXPECT_EQ(setup.FromDate.str(), c.from);
            EXPECT_EQ(setup.ToDate.str(), c.to);
            EXPECT_TRUE(core::IsOn(setup.DateOn));
            EXPECT_TRUE(core::IsOn(setup.TypeOn));
            EXPECT_EQ(setup.Reference.view(), std::string(6, '\0')) << "fields not set stay cleared";
        }
    }
}

TEST_F(FilterStore, MakingTheStandardSetUpsAgainAsksThreeTimes)
{
    core::MakeStandardFilterSetups(book);
    for (int i = 0; i < 3; ++i)
        services.answerMessageBox(Answer::Yes);
    // The second call finds each of the three names already stored and asks once per name. The Yes
    // answers replace them in place, so there are still three entries and four list items.
    core::MakeStandardFilterSetups(book);
    EXPECT_EQ(services.messageBoxes().size(), 3u);
    EXPECT_EQ(services.messageBoxes().front().box.text,
              "Filter set-up 'Jun 2025 - Trading P' already exists. Do you wish to replace it?");
    EXPECT_EQ(filters.Count(), 3);
    EXPECT_EQ(filters.Names.ListCount(), 4);
}

TEST_F(FilterStore, VatQuartersCoverTheCurrentYear)
{
    core::MakeVatQuarterFilterSetups(book);
    struct Quarter {
        const char* name;
        const char* from;
        const char* to;
    };
    // Quarters follow the clock's year, 2025, and each accepts all six type letters.
    const Quarter expected[] = {
        {"1st Quarter", "20250101", "20250331"},
        {"2nd Quarter", "20250401", "20250630"},
        {"3rd Quarter", "20250701", "20250930"},
        {"4th Quarter", "20251001", "20251231"},
    };
    ASSERT_EQ(filters.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].name);
        const FilterSetup& setup = filters.At(i + 1);
        EXPECT_EQ(runtime::rtrim(setup.Name.view()), expected[i].name);
        EXPECT_EQ(setup.FromDate.str(), expected[i].from);
        EXPECT_EQ(setup.ToDate.str(), expected[i].to);
        EXPECT_EQ(setup.Types.str(), "PBIRYZ");
    }
}

TEST(FilterOperators, CodesCaptionsAndTheButtonCycle)
{
    using core::AmountOperator;
    const std::pair<AmountOperator, const char*> table[] = {
        {AmountOperator::Equal, "="},   {AmountOperator::NotEqual, "<>"}, {AmountOperator::Greater, ">"},
        {AmountOperator::GreaterOrEqual, ">="}, {AmountOperator::Less, "<"}, {AmountOperator::LessOrEqual, "<="}};
    // Codes 1 to 6 map to operators in table order, and each operator gives its caption.
    for (int code = 1; code <= 6; ++code) {
        const auto& [op, caption] = table[code - 1];
        SCOPED_TRACE(caption);
        EXPECT_EQ(core::OperatorCode(op), code) << "the code a set-up stores";
        EXPECT_EQ(core::ShownAmountOperator(static_cast<std::int16_t>(code)), op);
        EXPECT_EQ(core::OperatorText(op), caption);
    }
    // Codes outside 1 to 6 show as Equal.
    EXPECT_EQ(core::ShownAmountOperator(0), AmountOperator::Equal);
    EXPECT_EQ(core::ShownAmountOperator(7), AmountOperator::Equal);

    AmountOperator op = AmountOperator::Equal;
    std::vector<std::string> cycle;
    for (int i = 0; i < 6; ++i)
        cycle.emplace_back(core::OperatorText(op = core::NextAmountOperator(op)));
    EXPECT_EQ(cycle, (std::vector<std::string>{"<>", "<", "<=", ">", ">=", "="}));
}

} // namespace
