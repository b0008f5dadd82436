#include "reports/StoredTransaction.h"

#include <span>

#include "core/DateText.h"
#include "datafile/LineBreakEscape.h"
#include "runtime/Text.h"

namespace reports {

std::string MemoCell(std::string_view line, int width)
{
    std::string memo;
    AppendMemoCell(memo, line, width);
    return memo;
}

void AppendMemoCell(std::string& text, std::string_view line, int width)
{
    // The cell's characters with each stored line break (bytes 252 253) shown as two blanks. One
    // character more is flattened than the cell shows, so a break cut in half by the cell's end
    // still shows as a blank rather than a lone byte 252.
    const std::size_t start = text.size();
    const auto cell = static_cast<std::size_t>(width);
    text.append(core::RecordField(line, core::RecordColumns::Memo).substr(0, cell + 1));
    datafile::FlattenLineBreaks(std::span<char>(text).subspan(start));
    text.resize(start + cell, ' ');
}

std::string ShownDates::operator()(std::string_view line)
{
    const std::string_view stored = core::RecordField(line, core::RecordColumns::Date);
    if (stored.size() != 8 || !runtime::allDigits(stored))
        return runtime::padRight(core::FormatYmdAsDisplayDate(stored), core::DisplayDateWidth);
    const std::string_view month = stored.substr(0, 6);
    if (lastMonthAndYear_ == nullptr || month != lastMonth_) {
        lastMonth_ = month;
        auto found = monthAndYear_.find(lastMonth_);
        if (found == monthAndYear_.end())
            found = monthAndYear_.emplace(lastMonth_, core::FormatYmdAsDisplayDate(lastMonth_ + "01").substr(2)).first;
        lastMonthAndYear_ = &found->second;
    }
    std::string shown(stored.substr(6, 2));
    shown += *lastMonthAndYear_;
    return shown;
}

} // namespace reports
