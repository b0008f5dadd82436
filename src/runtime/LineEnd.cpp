#include "runtime/LineEnd.h"

namespace runtime {

std::size_t NextLineEnd(std::string_view text, std::size_t from)
{
    while (from < text.size() && text[from] != '\r' && text[from] != '\n')
        ++from;
    return from;
}

} // namespace runtime
