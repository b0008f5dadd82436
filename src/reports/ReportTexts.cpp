/*
 * Small text helpers shared by the list reports: the payment-type test, the filter subtitle line
 * and the record count line.
 */
#include "reports/ReportTexts.h"

#include <algorithm>

#include "core/FilterSetup.h"
#include "runtime/Number.h"
#include "runtime/Text.h"

namespace reports {

bool IsPaymentType(std::string_view type)
{
    return type == "PAY" || type == "BIL";
}

std::string FilterSubtitle(const core::FilterSetup& filter)
{
    std::string name = filter.Name.str();
    // NUL bytes become blanks, so a cleared name trims to empty and no control characters reach
    // the report.
    std::replace(name.begin(), name.end(), '\0', ' ');
    if (runtime::rtrim(name).empty())
        return {};
    return "Filter : " + name;
}

std::string RecordCountLine(int count)
{
    return std::to_string(count) + " Records";
}

} // namespace reports
