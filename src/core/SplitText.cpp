/*
 * Turns a split tail into one column of text for reports and documents. A kind number picks the
 * column and whether a total line follows, and each entry gives one line. Net and VAT are worked
 * from the stored gross at the rate of the entry's VAT code.
 */
#include "core/SplitText.h"

#include <iterator>

#include "core/CodeList.h"
#include "core/MoneyFormat.h"
#include "core/SplitEntry.h"
#include "core/Vat.h"
#include "runtime/Text.h"

namespace core {

namespace {

enum class Column { Memo, Net, Vat, Gross, VatCode };

// Kinds 6 to 8 repeat the net, gross and VAT columns with withTotal set.
struct KindLayout {
    Column column;
    bool withTotal;
};

// Indexed by kind - 1.
constexpr KindLayout Kinds[] = {
    {Column::Memo, false}, {Column::Net, false},   {Column::Vat, false},  {Column::Gross, false},
    {Column::VatCode, false}, {Column::Net, true}, {Column::Gross, true}, {Column::Vat, true},
};

Money amountOf(Column column, const SplitEntry& entry, const platform::ListModel& vatCodes)
{
    if (column == Column::Gross)
        return entry.Amount;
    const Money vat = VatOfGross(GetCodeListValue(vatCodes, entry.VatCode), entry.Amount);
    // Net is the gross less the VAT, so an entry's net and VAT lines add up exactly to its gross.
    return column == Column::Vat ? vat : entry.Amount - vat;
}

} // namespace

std::string FormatSplitText(int kind, std::string_view tail, const platform::ListModel& vatCodes)
{
    if (kind < 1 || kind > static_cast<int>(std::size(Kinds)))
        return "";
    const KindLayout layout = Kinds[kind - 1];
    const int count = SplitEntryCount(tail);

    std::string text;
    Money total;
    for (int index = 0; index < count; ++index) {
        const SplitEntry entry = ReadSplitEntry(tail, index);
        std::string line;
        if (layout.column == Column::Memo) {
            line = entry.Memo;
        } else if (layout.column == Column::VatCode) {
            line = FormatSplitCode(entry.VatCode);
        } else {
            const Money amount = amountOf(layout.column, entry, vatCodes);
            line = FormatSplitAmount(amount);
            total += amount;
        }
        if (index > 0)
            text += "\r\n";
        text += line;
    }
    // A tail with no entries gets no total line either, so the answer stays "".
    if (layout.withTotal && count > 0)
        text += "\r\n" + FormatSplitAmount(total);
    return text;
}

std::string FormatSplitAmount(Money amount)
{
    // A zero amount shows as a single blank, as for an entry whose VAT works out to 0.00.
    return amount == Money() ? " " : FormatAmountPlain(amount);
}

std::string FormatSplitCode(std::string_view code)
{
    std::string text = runtime::rtrim(code);
    return text.empty() ? " " : text;
}

} // namespace core
