#include "BookTest.h"

#include <optional>
#include <string>

#include "core/Messages.h"
#include "core/WholeSplitTail.h"

namespace {

// A payment's fixed part up to its split count, then the count, its EEC flag and `tail`.
std::string record(const std::string& splitCount, const std::string& tail)
{
    const std::string fixed = "000057" "20250408" "      " "CURR  " "EVANS " "SPL" "TOOL" "PAY"
                              + std::string(74, 'm') + "00000120.50" "   " "00000000.00" "      16.00";
    return fixed + splitCount + " " + tail;
}

// One split entry: number, memo, gross, VAT code and its four blanks of filler.
std::string entry(const std::string& number)
{
    return number + std::string(30, 'a') + "      96.00" + "S  " + "    ";
}

using WholeSplitTail = BookTest;

TEST_F(WholeSplitTail, ARecordIsMadeToHoldTheEntriesItsReadersRead)
{
    const std::string two = entry("001") + entry("002");
    const struct {
        std::string line;
        std::optional<std::string> whole;
    } cases[] = {
        {record("002", two), std::nullopt},
        {record("000", ""), std::nullopt},
        {record("002", two.substr(0, 98)), record("002", two)},              // the last filler lost
        {record("002", two.substr(0, 101)), record("002", two)},
        {record("001", entry("001") + "xyz"), record("001", entry("001"))},   // a stray end is read by none
        {record("003", two), record("002", two)},                              // a count of splits not held
        {record("002", ""), record("000", "")},                                // the splits lost whole
        {record("000", "xx"), record("000", "")},                              // a tail with no count
        {record("2  ", two.substr(0, 98)), record("2  ", two)},                // the count as a parse reads it
        {record("002", "").substr(0, 150), std::nullopt},                      // no fixed part to keep
    };
    for (const auto& [line, whole] : cases) {
        SCOPED_TRACE(line.size());
        EXPECT_EQ(core::WithWholeSplitTail(line), whole);
        EXPECT_EQ(core::HasWholeSplitTail(line), !whole && line.size() >= 156);
        if (whole)
            EXPECT_TRUE(core::HasWholeSplitTail(*whole));
    }
}

TEST_F(WholeSplitTail, TheRepairBoxShowsTheRecordUnderTheDefaultPointer)
{
    const std::string line = record("002", "");
    book.messages.MessagesEnabled = false; // the repair box shows all the same
    services.setMousePointer(core::HourglassPointer);
    services.answerMessageBox(platform::Answer::OK);

    core::ShowSplitRepairBox(services, line);

    EXPECT_EQ(services.mousePointer(), core::DefaultPointer);
    EXPECT_EQ(services.beeps(), (std::vector<platform::Beep>{platform::Beep::Plain, platform::Beep::Exclamation}));
    const platform::MessageBox& box = onlyBox();
    EXPECT_EQ(box.title, "Transaction Split Error");
    EXPECT_EQ(box.icon, platform::Icon::Exclamation);
    EXPECT_EQ(box.buttons, platform::Buttons::OK);
    EXPECT_EQ(box.text, "Transaction Split Error in the following Record - Please make a note of the Record:\n\n"
                        "Press OK to REPAIR the record.\n\n"
                        + line);
}

} // namespace
