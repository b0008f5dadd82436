#include "core/RecordText.h"

namespace core {

void BlankTabs(std::string& text, std::size_t from)
{
    // Each TAB is searched for rather than every byte tested and written: most text holds none.
    for (std::size_t at = text.find('\t', from); at != std::string::npos; at = text.find('\t', at + 1))
        text[at] = ' ';
}

} // namespace core
