/*
 * Swaps CR and LF for the bytes 252 and 253 one byte for one, so stored text keeps its length;
 * unescaping and flattening share one loop that rewrites each 252 253 pair in place.
 */
#include "datafile/LineBreakEscape.h"

namespace datafile {

namespace {

void replaceEscapedPairs(std::span<char> text, char first, char second)
{
    // The bound `i + 1 < size` keeps `text[i + 1]` inside the text, and a 252 in the last byte has
    // no partner.
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == EscapedCR && text[i + 1] == EscapedLF) {
            text[i] = first;
            text[i + 1] = second;
            ++i;
        }
    }
}

} // namespace

void EscapeLineBreaks(std::string& text)
{
    for (char& c : text) {
        if (c == '\r')
            c = EscapedCR;
        else if (c == '\n')
            c = EscapedLF;
    }
}

void UnescapeLineBreaks(std::string& text)
{
    replaceEscapedPairs(text, '\r', '\n');
}

void FlattenLineBreaks(std::span<char> text)
{
    replaceEscapedPairs(text, ' ', ' ');
}

bool HoldsEscapedLineBreak(std::string_view text)
{
    constexpr char EscapedPair[] = {EscapedCR, EscapedLF};
    return text.find(std::string_view(EscapedPair, sizeof EscapedPair)) != std::string_view::npos;
}

} // namespace datafile
