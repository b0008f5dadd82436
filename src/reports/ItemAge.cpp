/*
 * Helpers for the aged reports: a stored date's age in days, the as-of heading, and the age band.
 */
#include "reports/ItemAge.h"

#include <optional>

#include "reports/ReportFile.h"
#include "runtime/Error.h"
#include "runtime/NumberScan.h"

namespace reports {

int AgeInDays(std::string_view storedDate, runtime::Date today)
{
    // "yyyymmdd" read as one number.
    const std::optional<int> ymd = storedDate.size() == 8 ? runtime::digitsValue(storedDate) : std::nullopt;
    std::optional<runtime::Date> date;
    if (ymd)
        date = runtime::Date::fromYmd(*ymd / 10000, *ymd / 100 % 100, *ymd % 100);
    if (!date)
        throw runtime::Error(runtime::TypeMismatch);
    return today.days() - date->days();
}

void WriteAsOfHead(ReportFile& file, ReportKind kind, runtime::Date today)
{
    file.WriteHead(kind);
    file.WriteLine();
    file.WriteLine("As of " + runtime::format(today, "dd/Mmm/yyyy"));
    file.WriteLine();
    file.WriteLine(ReportStartMarker);
}

int AgeBand(int days)
{
    // The bounds are exclusive: 30 days is band 1 and 31 is band 2.
    if (days > 90)
        return 4;
    if (days > 60)
        return 3;
    if (days > 30)
        return 2;
    return 1;
}

} // namespace reports
