/*
 * Small font helpers for the report dialogs. Setting a font on the printer or on a window is
 * tried, and any exception it throws becomes false. This lets PrinterFontsOnScreen keep only the
 * printer fonts that a throwaway probe form accepts. Font names are compared ignoring case and
 * trailing blanks, and typed sizes are read and bounded.
 */
#include "reports/FontTests.h"

#include <exception>

#include "platform/Form.h"
#include "platform/Printer.h"
#include "platform/Services.h"
#include "runtime/NumberScan.h"
#include "runtime/Text.h"

namespace reports {

namespace {

constexpr double SmallestFontSize = 4;
constexpr double LargestFontSize = 128;

} // namespace

bool TrySetPrinterFont(platform::Printer& printer, const std::string& fontName)
{
    try {
        printer.setFontName(fontName);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TrySetScreenFont(platform::Form& window, const std::string& fontName)
{
    try {
        window.setFontName(fontName);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool IsSameFontName(const std::string& a, const std::string& b)
{
    // For example, "Arial " equals "ARIAL", but leading blanks still count.
    return runtime::ucase(runtime::rtrim(a)) == runtime::ucase(runtime::rtrim(b));
}

bool ScreenHasFont(platform::Services& services, const std::string& fontName)
{
    platform::Form screenProbe(services, "ScreenFontProbe");
    return TrySetScreenFont(screenProbe, fontName);
}

std::vector<std::string> PrinterFontsOnScreen(platform::Services& services)
{
    // One probe form serves the whole list and is discarded on return.
    platform::Form screenProbe(services, "ScreenFontProbe");
    std::vector<std::string> fonts;
    for (const std::string& font : services.printer().fonts())
        if (TrySetScreenFont(screenProbe, font))
            fonts.push_back(font);
    return fonts;
}

std::optional<double> ReadTypedFontSize(const std::string& text)
{
    const std::optional<double> size = runtime::readPlainNumber(text);
    // The bounds are inclusive: 4 and 128 are accepted, while 3.5, 129 and unreadable text give
    // nullopt.
    if (!size || *size < SmallestFontSize || *size > LargestFontSize)
        return std::nullopt;
    return size;
}

} // namespace reports
