/*
 * Checks and repairs a record whose split tail disagrees with its count column. The tail is whole
 * when its length is exactly the named entries times SplitEntryWidth. A repair keeps the fixed
 * part and rewrites the count to the entries SplitEntryCount finds, capped at 999. It cuts or pads
 * the tail to match. ShowSplitRepairBox warns the user and shows the damaged line.
 */
#include "core/WholeSplitTail.h"

#include <algorithm>
#include <cstdint>

#include "core/Messages.h"
#include "core/RecordField.h"
#include "core/SplitEntry.h"
#include "core/TransactionRecord.h"
#include "platform/Services.h"
#include "runtime/Format.h"
#include "runtime/Number.h"
#include "runtime/NumberScan.h"
#include "runtime/Text.h"

namespace core {

namespace {

constexpr int LargestSplitCount = 999;

// The entries the count column names, read as a parse reads it: a count below 1 names none.
int namedEntries(std::string_view line)
{
    // A column of plain digits such as "012" gives 12. Anything else is read as a number, clamped
    // into 16-bit range and raised to 0 when negative.
    const std::string_view column = RecordField(line, RecordColumns::SplitCount);
    if (const std::optional<int> digits = runtime::digitsValue(column))
        return *digits;
    const double value = std::clamp(RecordNumber(line, RecordColumns::SplitCount), double{INT16_MIN}, double{INT16_MAX});
    return std::max(int{runtime::toInt16(value)}, 0);
}

std::size_t tailLength(std::string_view line)
{
    // Callers must check that the line holds the whole fixed part first; a shorter line would wrap
    // this unsigned subtraction.
    return line.size() - static_cast<std::size_t>(RecordFixedLength);
}

} // namespace

bool HasWholeSplitTail(std::string_view line)
{
    return line.size() >= static_cast<std::size_t>(RecordFixedLength)
           && tailLength(line) == static_cast<std::size_t>(namedEntries(line)) * SplitEntryWidth;
}

std::optional<std::string> WithWholeSplitTail(std::string_view line)
{
    // Nothing means there is nothing to repair: the fixed part is incomplete, or the tail already
    // matches its count.
    if (line.size() < static_cast<std::size_t>(RecordFixedLength) || HasWholeSplitTail(line))
        return std::nullopt;
    const std::string_view tail = line.substr(RecordFixedLength);
    // A count naming no entries drops the tail entirely. Otherwise, a count "003" over a tail
    // where two entries are found gives 2.
    const int entries = namedEntries(line) == 0 ? 0 : std::min(SplitEntryCount(tail), LargestSplitCount);
    std::string record(line.substr(0, RecordFixedLength));
    // The count column is rewritten only when the number changes, so a matching column keeps its
    // own text.
    if (entries != namedEntries(line)) {
        const RecordColumn count = RecordColumns::SplitCount;
        record.replace(static_cast<std::size_t>(count.start - 1), static_cast<std::size_t>(count.width),
                       runtime::format(entries, "000"));
    }
    // The tail is cut or padded to exactly entries times SplitEntryWidth characters, so the result
    // matches its count.
    runtime::appendPaddedRight(record, tail.substr(0, static_cast<std::size_t>(entries) * SplitEntryWidth),
                               entries * SplitEntryWidth);
    return record;
}

void ShowSplitRepairBox(platform::Services& services, std::string_view line)
{
    // A converter runs under the hourglass; like every other box, this one shows under the default pointer.
    SetMousePointer(services, DefaultPointer);
    services.beep(platform::Beep::Plain);
    services.beep(platform::Beep::Exclamation);
    platform::MessageBox box;
    // The damaged line closes the message so the user can note the record before it is repaired.
    box.text = "Transaction Split Error in the following Record - Please make a note of the Record:\n\n"
               "Press OK to REPAIR the record.\n\n"
               + std::string(line);
    box.title = "Transaction Split Error";
    box.buttons = platform::Buttons::OK;
    box.icon = platform::Icon::Exclamation;
    services.messageBox(box);
}

} // namespace core
