/*
 * Finds the next CR or LF from a given offset by one linear scan, answering the text's size when
 * neither follows.
 */
#include "runtime/LineEnd.h"

#include <algorithm>

namespace runtime {

std::size_t NextLineEnd(std::string_view text, std::size_t from)
{
    const auto end = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(),
                                  [](char c) { return c == '\r' || c == '\n'; });
    return static_cast<std::size_t>(end - text.begin());
}

} // namespace runtime
