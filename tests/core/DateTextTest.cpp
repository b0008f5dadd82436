/*
 * Tests the date text helpers against runtime's general parseDate and format. The helpers cover
 * stored dates shown as dd/Mmm/yyyy, month names and neighbouring months and years, shown dates
 * converted back for storage, dates assembled from their parts, free text read with a default
 * year, and date validity. Where a helper has its own path, the expected value is computed from
 * parseDate and format, so the helper and the general parser must agree.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/DateText.h"
#include "runtime/Date.h"

namespace {

TEST(DateText, StoredDatesShowAsDayMonthYear)
{
    // Six digits are read as yymmdd and eight as yyyymmdd after trimming blanks; any other length
    // shows as empty.
    const std::pair<const char*, const char*> cases[] = {
        {"791231", "31/Dec/2079"},   // two-digit years below 80 are this century
        {"801231", "31/Dec/1980"},
        {"000101", "01/Jan/2000"},
        {"20240229", "29/Feb/2024"},
        {"  19500101  ", "01/Jan/1950"},
        {"12345", ""},
        {"", ""},
        {"20241301", "01//2024"}, // an unreadable month gives what its characters make
    };
    for (const auto& [stored, shown] : cases) {
        SCOPED_TRACE(stored);
        EXPECT_EQ(core::FormatYmdAsDisplayDate(stored), shown);
    }
}

TEST(DateText, MonthNamesAndNeighbours)
{
    const char* names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int month = 1; month <= 12; ++month) {
        const std::string number = (month < 10 ? "0" : "") + std::to_string(month);
        EXPECT_EQ(core::GetMonthAbbreviation(number), names[month - 1]) << number;
    }
    // Only two-digit months from 01 to 12 have a name; a single digit, a padded digit or a name
    // gives empty.
    for (const char* other : {"1", "00", "13", " 1", "Jan", ""})
        EXPECT_EQ(core::GetMonthAbbreviation(other), "") << other;

    // December wraps to 01, and an empty month also gives 01.
    const std::pair<const char*, const char*> nextMonths[] = {{"01", "02"}, {"09", "10"}, {"12", "01"}, {"", "01"}};
    for (const auto& [month, next] : nextMonths)
        EXPECT_EQ(core::GetNextMonthText(month), next) << month;

    const std::pair<const char*, const char*> previousYears[] = {
        {"2000", "1999"}, {"1950", "1949"}, {"0001", "0099"}, {"0000", "0099"}, {"0100", "0099"}};
    for (const auto& [year, previous] : previousYears)
        EXPECT_EQ(core::GetPreviousYearText(year), previous) << year;
}

// Shown dates are stored as the general parse and format make them; those that do not read come
// back whole, padded to the shown width.
TEST(DateText, ShownDatesForStorage)
{
    // Each of these reads through parseDate, so its storage form must equal parseDate's result
    // formatted the same way.
    for (const char* shown : {"01/Jan/1950", "29/Feb/2024", "31/Dec/9999", "  15/Jun/2001  ", "30/Apr/1000",
                              "01/JAN/2024", "1/Mar/2024", "01/Mar/24", "01-Mar-2024", "05/Sep/0999"}) {
        SCOPED_TRACE(shown);
        EXPECT_EQ(core::FormatShownDateForStorage(shown, "yyyymmdd"),
                  runtime::format(*runtime::parseDate(shown), "yyyymmdd"));
    }
    // Shown dates that are not real dates come back unchanged; an empty one becomes 11 blanks, the
    // width of dd/Mmm/yyyy.
    const std::pair<const char*, const char*> cases[] = {
        {"29/Feb/2024", "20240229"},
        {"01/Jan/1950", "19500101"},
        {"31/Dec/9999", "99991231"},
        {"29/Feb/2023", "29/Feb/2023"}, // no such day
        {"31/Apr/2024", "31/Apr/2024"},
        {"00/Jan/2024", "00/Jan/2024"},
        {"01/Jab/2024", "01/Jab/2024"},
        {"", "           "},
    };
    for (const auto& [shown, stored] : cases) {
        SCOPED_TRACE(shown);
        EXPECT_EQ(core::FormatShownDateForStorage(shown, "yyyymmdd"), stored);
    }
    // The storage format is applied as given, so dd alone gives just the day.
    EXPECT_EQ(core::FormatShownDateForStorage("07/Mar/2024", "dd"), "07");
}

// Parts that make a date show as the general parse and format show them; any others make none.
TEST(DateText, DatePartsShowAsTheParserReadsThem)
{
    // The month's letter case varies, and the expected text comes from the general parser.
    const std::array<std::string_view, 3> dates[] = {
        {"05", "Jan", "1990"}, {"29", "feb", "2024"}, {"31", "DEC", "2079"}, {"30", "Apr", "1000"},
        {"01", "sEp", "9999"}, {"09", "May", "1950"},
    };
    for (const auto& [day, month, year] : dates) {
        const std::string text = std::string(day) + "/" + std::string(month) + "/" + std::string(year);
        SCOPED_TRACE(text);
        EXPECT_EQ(core::ShownDateOfParts(day, month, year), runtime::format(*runtime::parseDate(text), "dd/Mmm/yyyy"));
    }
    // Each of these fails by day, month or year form: no such day, a misspelled or four-letter
    // month, a day not written as two digits, or a year that is not four digits of 1000 or more.
    const std::array<std::string_view, 3> others[] = {
        {"29", "Feb", "2023"}, {"31", "Apr", "2024"}, {"00", "Jan", "2024"}, {"32", "Jan", "2024"},
        {"01", "Jab", "2024"}, {"01", "Sept", "2024"}, {"01", "Ja ", "2024"}, {" 1", "Jan", "2024"},
        {"1", "Jan", "2024"}, {"01", "Jan", "0999"}, {"01", "Jan", "24"}, {"01", "Jan", "20 4"},
    };
    for (const auto& [day, month, year] : others) {
        SCOPED_TRACE(std::string(day) + "/" + std::string(month) + "/" + std::string(year));
        EXPECT_EQ(core::ShownDateOfParts(day, month, year), std::nullopt);
    }
}

// Any date the parser reads, in each of its forms, shown as the general parse and format show it; a
// text already shown so takes a short way that must agree. A date without its year takes the one given.
TEST(DateText, ReadDatesShowAsTheParserReadsThem)
{
    // Names, numbers and several separators are accepted; two-digit years split at 80, and a date
    // without a year takes 2023.
    const std::pair<const char*, const char*> dates[] = {
        {"01/Feb/2025", "01/Feb/2025"},   {"01/fEB/2025", "01/Feb/2025"},  {"  29/Feb/2024 ", "29/Feb/2024"},
        {"31/Dec/9999", "31/Dec/9999"},   {"01/Jan/1000", "01/Jan/1000"},  {"01/Jan/1949", "01/Jan/1949"},
        {"15/Mar/0999", "15/Mar/0999"},   {"15/Mar/999", "15/Mar/0999"},   {"1/feb/2025", "01/Feb/2025"},
        {"15 March 2025", "15/Mar/2025"}, {"15 / 03 / 2025", "15/Mar/2025"}, {"15.03.25", "15/Mar/2025"},
        {"1-2-79", "01/Feb/2079"},        {"1-2-80", "01/Feb/1980"},       {"2025-03-15", "15/Mar/2025"},
        {"01 June 2025", "01/Jun/2025"},  {"15/3", "15/Mar/2023"},        {"1 December", "01/Dec/2023"},
    };
    for (const auto& [text, shown] : dates) {
        SCOPED_TRACE(text);
        EXPECT_EQ(core::ReadDate(text, 2023), shown);
        // Every accepted text must give the same result as parseDate formatted with the same
        // default year.
        EXPECT_EQ(core::ReadDate(text, 2023), runtime::format(*runtime::parseDate(text, 2023), "dd/Mmm/yyyy"));
    }
    // Tabs around the text, impossible days, trailing characters, five-digit years and four-letter
    // month names are all refused.
    for (const char* other : {"", "   ", "\t01/Feb/2025", "01/Feb/2025\t", "31/Feb/2025", "00/Jan/2000",
                              "32/Jan/2025", "01/Xyz/2025", "01/Feb/2025x", "01/Feb/10000", "01/Feb/ 025",
                              "01 /Feb/ 2025x", "0a/Feb/2025", "01/F\xE9" "b/2025", "01/Sept/2025"}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(core::ReadDate(other, 2023), std::nullopt);
    }
}

TEST(DateText, ValidDatesHaveNoYearFloor)
{
    // A 1949 date is valid, so validity sets no lower year limit.
    EXPECT_TRUE(core::IsValidDate("31/12/1949"));
    EXPECT_TRUE(core::IsValidDate("29 Feb 2024"));
    // 2023 is not a leap year, so 29 February fails; empty text and words fail too.
    EXPECT_FALSE(core::IsValidDate("29/02/2023"));
    EXPECT_FALSE(core::IsValidDate(""));
    EXPECT_FALSE(core::IsValidDate("tomorrow"));
}

} // namespace
