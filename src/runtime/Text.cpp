/*
 * Implements the Windows-1252 text helpers. Case mapping rests on two byte functions, and upper
 * case is also precomputed into a 256-entry table, so the comparing and searching helpers fold a
 * byte with one lookup. Every int count or position goes through checkedLength, so a negative one
 * raises error 5 before any slicing. val and valWithinRange hand their number reading to
 * NumberScan, differing only in how an overflowing number is treated.
 */
#include "runtime/Text.h"

#include <algorithm>
#include <array>

#include "runtime/Error.h"
#include "runtime/NumberScan.h"

namespace runtime {

namespace {

// Windows-1252 letters that have a case partner other than the ASCII ones: the Latin-1 block
// (without the multiplication and division signs, sharp s and y with diaeresis) and Š, Œ, Ž, Ÿ.
constexpr unsigned char upperOf(unsigned char c)
{
    // The Latin-1 lower-case letters sit 0x20 above their capitals, as ASCII ones do, so one
    // subtraction serves both: 0xE9 becomes 0xC9.
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
        return static_cast<unsigned char>(c - 0x20);
    }
    // The four letters outside Latin-1 pair 0x10 apart instead, and 0xFF pairs with 0x9F.
    switch (c) {
    case 0x9A: return 0x8A;
    case 0x9C: return 0x8C;
    case 0x9E: return 0x8E;
    case 0xFF: return 0x9F;
    default: return c;
    }
}

// Upper case by table, for searches that fold every character they pass.
constexpr std::array<unsigned char, 256> UpperCaseTable = [] {
    // Filled at compile time from upperOf, so the table and ucase always agree byte for byte.
    std::array<unsigned char, 256> table{};
    for (std::size_t c = 0; c < table.size(); ++c) {
        table[c] = upperOf(static_cast<unsigned char>(c));
    }
    return table;
}();

unsigned char lowerOf(unsigned char c)
{
    // The inverse of upperOf: capitals 0xC0 to 0xDE, except 0xD7, move up 0x20, so 0xC9 becomes
    // 0xE9.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        return static_cast<unsigned char>(c + 0x20);
    }
    switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
    }
}

std::string mapBytes(std::string_view text, unsigned char (*map)(unsigned char))
{
    // The text is copied and then mapped in place, so the result always has the same length as the
    // text.
    std::string result(text);
    for (char& c : result) {
        c = static_cast<char>(map(static_cast<unsigned char>(c)));
    }
    return result;
}

} // namespace

// A negative length or a position before the first character is the platform's error 5.
std::size_t checkedLength(int count)
{
    if (count < 0) {
        throw Error(InvalidProcedureCall);
    }
    return static_cast<std::size_t>(count);
}

std::string left(std::string_view text, int count)
{
    // substr clamps a count past the end, so left("abc", 5) is "abc".
    return std::string(text.substr(0, checkedLength(count)));
}

std::string right(std::string_view text, int count)
{
    // The count is clamped first so that the subtraction never wraps: right("abc", 5) is "abc".
    const std::size_t n = std::min(checkedLength(count), text.size());
    return std::string(text.substr(text.size() - n));
}

std::string mid(std::string_view text, int start, int count)
{
    // start - 1 turns the 1-based position into an offset, so a start of 0 or less is error 5. A
    // start beyond the last character answers an empty text rather than reaching substr.
    const std::size_t from = checkedLength(start - 1);
    if (from >= text.size()) {
        return {};
    }
    // npos takes the rest of the text, and substr clamps a count that runs past the end.
    const std::size_t n = count < 0 ? std::string_view::npos : static_cast<std::size_t>(count);
    return std::string(text.substr(from, n));
}

std::string ltrim(std::string_view text)
{
    // Only blanks are trimmed, not tabs. An empty text or one of blanks alone gives an empty
    // string.
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string rtrim(std::string_view text)
{
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(text.substr(0, last + 1));
}

std::string trim(std::string_view text)
{
    return std::string(trimmedView(text));
}

std::string_view trimmedView(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    // The last non-blank exists whenever the first does, so the length is at least 1: "  ab "
    // gives first 2 and last 3, which is "ab".
    return first == std::string_view::npos ? std::string_view{} : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

std::string ucase(std::string_view text)
{
    return mapBytes(text, upperOf);
}

char ucaseOf(char c)
{
    return static_cast<char>(UpperCaseTable[static_cast<unsigned char>(c)]);
}

std::string lcase(std::string_view text)
{
    return mapBytes(text, lowerOf);
}

std::string space(int count)
{
    return std::string(checkedLength(count), ' ');
}

std::string padRight(std::string_view text, int width)
{
    std::string result;
    appendPaddedRight(result, text, width);
    return result;
}

std::string padLeft(std::string_view text, int width)
{
    std::string result;
    appendPaddedLeft(result, text, width);
    return result;
}

void appendPaddedRight(std::string& line, std::string_view text, int width)
{
    // A longer text is cut, so the field is exactly w characters: "abcdef" at width 4 gives
    // "abcd", and "ab" gives "ab  ".
    const std::size_t w = checkedLength(width);
    const std::string_view kept = text.substr(0, w);
    line.append(kept);
    line.append(w - kept.size(), ' ');
}

void appendPaddedLeft(std::string& line, std::string_view text, int width)
{
    const std::size_t w = checkedLength(width);
    // A text at or beyond the width gets no padding and is appended whole, so the field can exceed
    // the width.
    if (text.size() < w)
        line.append(w - text.size(), ' ');
    line.append(text);
}

namespace {

// Only blanks and tabs before the number are skipped; a blank inside it ends the number, so a
// fixed-column field followed by a name that starts with digits reads as the field alone.
double readNumber(std::string_view text, bool holdInRange)
{
    return numberValue(text, scanLeadingNumber(text), holdInRange);
}

} // namespace

double val(std::string_view text)
{
    return readNumber(text, false);
}

double valWithinRange(std::string_view text)
{
    return readNumber(text, true);
}

bool sameUpperCased(std::string_view a, std::string_view b)
{
    // Upper-casing keeps every byte in its place, so texts of different lengths can never match.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (UpperCaseTable[static_cast<unsigned char>(a[i])] != UpperCaseTable[static_cast<unsigned char>(b[i])]) {
            return false;
        }
    }
    return true;
}

std::size_t findUpperCased(std::string_view text, std::string_view needle)
{
    // An empty needle is found at 0, as std::string_view::find answers.
    if (needle.empty()) {
        return 0;
    }
    if (needle.size() > text.size()) {
        return std::string_view::npos;
    }
    // Only the text's bytes are folded. Because the folded text never holds an ASCII lower-case
    // letter, a needle containing one finds nothing.
    const auto first = static_cast<unsigned char>(needle.front());
    // Starts stop where the needle would run past the end: a needle of 3 in a text of 5 is tried
    // at 0, 1 and 2.
    for (std::size_t at = 0; at + needle.size() <= text.size(); ++at) {
        if (UpperCaseTable[static_cast<unsigned char>(text[at])] != first) {
            continue;
        }
        std::size_t matched = 1;
        while (matched < needle.size()
               && UpperCaseTable[static_cast<unsigned char>(text[at + matched])] == static_cast<unsigned char>(needle[matched])) {
            ++matched;
        }
        if (matched == needle.size()) {
            return at;
        }
    }
    return std::string_view::npos;
}

std::string QuotedExcerpt(std::string_view line)
{
    constexpr std::size_t LongestQuoted = 1024;
    // A line of exactly 1,024 characters is quoted whole with no "...". A longer one yields 1,027
    // characters.
    if (line.size() <= LongestQuoted)
        return std::string(line);
    return std::string(line.substr(0, LongestQuoted)) + "...";
}

} // namespace runtime
