#pragma once

#include <cstddef>
#include <string_view>

namespace runtime {

// The first CR or LF of `text` at or after `from`, or the text's size where there is none. Looks
// at 32 bytes a step where the processor can (16 where it cannot), so a reader finds each line's
// end in the same pass that reads the line, however long the line.
std::size_t NextLineEnd(std::string_view text, std::size_t from);

} // namespace runtime
