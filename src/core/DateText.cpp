#include "core/DateText.h"

#include <array>
#include <chrono>
#include <optional>

#include "core/Messages.h"
#include "runtime/Date.h"
#include "runtime/Format.h"
#include "runtime/Number.h"
#include "runtime/Text.h"

namespace core {

namespace {

// Dates before this are refused as typed dates: the book starts its calendar in 1950.
constexpr int FirstDisplayableDay = 18264; // 1 January 1950

constexpr const char* DisplayDatePattern = "dd/Mmm/yyyy";
constexpr std::string_view StoredDatePattern = "yyyymmdd";
constexpr std::array<std::string_view, 12> MonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 12> MonthNumbers = {"01", "02", "03", "04", "05", "06",
                                                           "07", "08", "09", "10", "11", "12"};

int roundedValue(std::string_view text)
{
    return runtime::toInt32(runtime::val(text));
}

int twoDigits(std::string_view text)
{
    return (text[0] - '0') * 10 + (text[1] - '0');
}

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The month of a three-letter name in any case; 0 for none. Only ASCII letters can match a name,
// so only they are folded, without the table of every Windows-1252 letter.
unsigned monthOfName(std::string_view month)
{
    constexpr char LowerCaseBit = 0x20;
    if (month.size() != 3 || !isAsciiLetter(month[0]) || !isAsciiLetter(month[1]) || !isAsciiLetter(month[2]))
        return 0;
    const char first = static_cast<char>(month[0] & ~LowerCaseBit);
    const char second = static_cast<char>(month[1] | LowerCaseBit);
    const char third = static_cast<char>(month[2] | LowerCaseBit);
    for (unsigned number = 1; number <= 12; ++number) {
        const std::string_view name = MonthNames[number - 1];
        if (name[0] == first && name[1] == second && name[2] == third)
            return number;
    }
    return 0;
}

// The month number of a day of two digits, a month's three-letter name in any case and a year of
// four digits from 1000 that make a date, read straight from their characters as the date parser
// reads them; 0 when they make none.
unsigned monthOfDateParts(std::string_view day, std::string_view month, std::string_view year)
{
    using runtime::isDigit;
    if (day.size() != 2 || year.size() != 4 || !isDigit(day[0]) || !isDigit(day[1]) || year[0] < '1' || year[0] > '9'
        || !isDigit(year[1]) || !isDigit(year[2]) || !isDigit(year[3]))
        return 0;
    const unsigned monthNumber = monthOfName(month);
    if (monthNumber == 0)
        return 0;
    const int yearNumber = twoDigits(year.substr(0, 2)) * 100 + twoDigits(year.substr(2, 2));
    const std::chrono::year_month_day calendarDate{std::chrono::year{yearNumber}, std::chrono::month{monthNumber},
                                                   std::chrono::day{static_cast<unsigned>(twoDigits(day))}};
    return calendarDate.ok() ? monthNumber : 0;
}

// The day, month and year of a text in the shape of a shown date, "dd/Mmm/yyyy" with blanks around
// it aside; nothing for a text of another shape.
struct ShownDateParts {
    std::string_view day;
    std::string_view month;
    std::string_view year;
};

std::optional<ShownDateParts> shownDateParts(std::string_view text)
{
    const std::string_view date = runtime::trimmedView(text);
    if (date.size() != static_cast<std::size_t>(DisplayDateWidth) || date[2] != '/' || date[6] != '/')
        return std::nullopt;
    return ShownDateParts{date.substr(0, 2), date.substr(3, 3), date.substr(7, 4)};
}

// A shown date "dd/Mmm/yyyy" (blanks around it aside) of a year from 1000 as stored "yyyymmdd",
// straight from its characters: the result the parse and format give, without either. Nothing for
// any other text, which takes the general way.
std::optional<std::string> shownDateAsYmd(std::string_view text)
{
    const std::optional<ShownDateParts> parts = shownDateParts(text);
    if (!parts)
        return std::nullopt;
    const unsigned month = monthOfDateParts(parts->day, parts->month, parts->year);
    if (month == 0)
        return std::nullopt;
    const std::string_view year = parts->year;
    const std::string_view monthNumber = MonthNumbers[month - 1];
    const char ymd[] = {year[0], year[1], year[2], year[3], monthNumber[0], monthNumber[1], parts->day[0], parts->day[1]};
    return std::string(ymd, sizeof ymd);
}

// Whether the text holds a run of four digits or more, a year written in full.
bool holdsFullYear(std::string_view text)
{
    int digits = 0;
    for (const char c : text) {
        digits = c >= '0' && c <= '9' ? digits + 1 : 0;
        if (digits == 4)
            return true;
    }
    return false;
}

} // namespace

std::optional<std::string> ReadTypedDate(std::string_view text, int currentYear)
{
    const auto date = runtime::parseDate(text, currentYear);
    if (date && date->days() >= FirstDisplayableDay)
        return runtime::format(*date, DisplayDatePattern);
    return std::nullopt;
}

std::optional<std::string> ReadDate(std::string_view text, int currentYear)
{
    // A date already shown so, as an exported file writes every date, is taken from its characters.
    if (const std::optional<ShownDateParts> parts = shownDateParts(text)) {
        if (std::optional<std::string> shown = ShownDateOfParts(parts->day, parts->month, parts->year))
            return shown;
    }
    const auto date = runtime::parseDate(text, currentYear);
    return date ? std::optional<std::string>(runtime::format(*date, DisplayDatePattern)) : std::nullopt;
}

ShownTypedDate ShowTypedDate(Messages& messages, std::string_view text)
{
    const runtime::Date today = messages.services().now();
    if (std::optional<std::string> shown = ReadTypedDate(text, today.year()))
        return {*std::move(shown), false};
    std::string message = "'" + std::string(text) + "' is not a valid date - resetting to today's date.";
    // The hint is for a year typed short; one typed in full needs none.
    if (!holdsFullYear(text))
        message += "\n\nFor years you must use the century i.e. " + runtime::signedText(today.year());
    messages.ShowErrorBox(message);
    return {runtime::format(today, DisplayDatePattern), true};
}

std::string FormatDisplayDate(Messages& messages, std::string_view text)
{
    return ShowTypedDate(messages, text).shown;
}

std::string FormatYmdAsDisplayDate(std::string_view text)
{
    const std::string_view date = runtime::trimmedView(text);
    if (date.size() < 6)
        return "";
    // Built in place from the date's own characters: the result is short enough to need no heap.
    std::string shown;
    shown.reserve(DisplayDateWidth);
    if (date.size() < 8) {
        const std::string_view year = date.substr(0, 2);
        shown.append(date.substr(4, 2)).append("/").append(MonthAbbreviation(date.substr(2, 2))).append("/");
        return shown.append(runtime::val(year) < 80 ? "20" : "19").append(year);
    }
    shown.append(date.substr(date.size() - 2)).append("/").append(MonthAbbreviation(date.substr(4, 2))).append("/");
    return shown.append(date.substr(0, 4));
}

std::optional<std::string> ShownDateOfParts(std::string_view day, std::string_view month, std::string_view year)
{
    const unsigned monthNumber = monthOfDateParts(day, month, year);
    if (monthNumber == 0)
        return std::nullopt;
    // Written whole at once: every imported date is shown through here.
    const std::string_view name = MonthNames[monthNumber - 1];
    const char shown[] = {day[0], day[1], '/', name[0], name[1], name[2], '/', year[0], year[1], year[2], year[3]};
    return std::string(shown, sizeof shown);
}

std::string FormatShownDateForStorage(std::string_view shownDate, std::string_view pattern)
{
    // Every transaction stored passes here: its shown date takes the short way.
    if (pattern == StoredDatePattern) {
        if (std::optional<std::string> ymd = shownDateAsYmd(shownDate))
            return *std::move(ymd);
    }
    const auto date = runtime::parseDate(shownDate);
    return date ? runtime::format(*date, pattern) : runtime::padRight(shownDate, DisplayDateWidth);
}

bool IsValidDate(std::string_view text)
{
    return runtime::parseDate(text).has_value();
}

std::string_view MonthAbbreviation(std::string_view month)
{
    if (month.size() != 2 || (month[0] != '0' && month[0] != '1') || month[1] < '0' || month[1] > '9')
        return {};
    const int number = (month[0] - '0') * 10 + (month[1] - '0');
    return number >= 1 && number <= 12 ? MonthNames[static_cast<std::size_t>(number - 1)] : std::string_view{};
}

std::string GetMonthAbbreviation(std::string_view month)
{
    return std::string(MonthAbbreviation(month));
}

std::string GetNextMonthText(std::string_view month)
{
    int next = roundedValue(month) + 1;
    if (next > 12)
        next = 1;
    return runtime::format(next, "00");
}

std::string GetPreviousYearText(std::string_view year)
{
    int previous = roundedValue(year) - 1;
    if (previous < 1)
        previous = 99;
    return runtime::format(previous, "0000");
}

} // namespace core
