/*
 * Checks that QtServices::widestTextWidth, which finds the widest of many texts without measuring
 * each one, always gives exactly the maximum that calling textWidth on every text gives. The texts
 * come from VariedTexts, which yields the same pseudo-random report cells on every run, and from
 * hand-built cases with kerning, line breaks and carried characters. The last test opens one
 * generated report in two ViewerWindow objects. One of them has services whose widestTextWidth is
 * the platform::Services base version, and the test requires both viewers to give equal column
 * widths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "QtTestApplication.h"
#include "datapeek/ViewerTest.h"
#include "qtgui/QtServices.h"
#include "qtgui/WidgetFonts.h"
#include "runtime/PathText.h"

namespace {

// Texts of the kinds a report's columns hold, and pairs that kern (some fonts kern "-J" and "AA"
// apart), ligatures, accented and Windows-1252 punctuation characters, picked the same way on
// every run.
class VariedTexts {
public:
    // Picks one of five kinds with below(5). Case 0 gives a grouped amount such as "4821,305.47":
    // below(100000) gives 0..99999, then 100..999, then 10..99. Case 1 gives a two-decimal amount
    // that may have a leading minus. Case 2 gives a date with day 1..28 and year 2010..2029. Case
    // 3 gives one to four Words. Only value 4 reaches the default branch, which gives 1..14
    // Letters.
    std::string next()
    {
        static constexpr std::array<std::string_view, 16> Words{
            "AVATAR", "Toyota", "Wyvern", "LTA", "fi", "ffi", "/ffl", "Caf\xe9", "\xc6r\xf8", "\x9cuvre", "\x93Yes\x94", "\x80",
            "-J-J", "AAA", "LALA", "O-G"};
        static constexpr std::string_view Letters = "AVTWYLPFfijlrtyvw1,.-/'\"() 0123456789\xe9\xfc\xdf\x96";
        switch (below(5)) {
        case 0: return std::to_string(below(100000)) + "," + std::to_string(100 + below(900)) + "." + std::to_string(10 + below(90));
        case 1: return (below(2) ? "-" : "") + std::to_string(below(1000)) + "." + std::to_string(10 + below(90));
        case 2: return std::to_string(1 + below(28)) + "/" + std::string(Months[below(12)]) + "/20" + std::to_string(10 + below(20));
        case 3: {
            std::string words;
            // count runs down to 1, so "count > 1" puts one space between words and none after the
            // last word.
            for (int count = 1 + below(4); count > 0; --count)
                words += std::string(Words[below(Words.size())]) + (count > 1 ? " " : "");
            return words;
        }
        default: {
            std::string letters;
            for (int count = 1 + below(14); count > 0; --count)
                letters += Letters[below(Letters.size())];
            return letters;
        }
        }
    }

private:
    static constexpr std::array<std::string_view, 12> Months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::size_t below(std::size_t bound)
    {
        // A 64-bit multiply-add step that wraps modulo 2^64. Shifting by 33 keeps the top 31 bits,
        // which `% bound` then maps into 0..bound-1. Every caller passes a nonzero bound.
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::size_t>(state_ >> 33) % bound;
    }
    // The seed is fixed, so each new VariedTexts repeats the same sequence. Each font in the first
    // test therefore measures identical texts.
    std::uint64_t state_ = 54;
};

// Fonts are neither bold nor italic unless asked; only these four fields are set.
platform::Font FontOf(const char* name, double size, bool bold = false, bool italic = false)
{
    platform::Font font;
    font.name = name;
    font.size = size;
    font.bold = bold;
    font.italic = italic;
    return font;
}

class ScreenTextMetricsTest : public testing::Test {
protected:
    // Runs before any test body measures text, so every measurement in a test sees the substitutes
    // installed.
    ScreenTextMetricsTest() { qtgui::installFontSubstitutes(); }

    // Declared before services, so the QApplication exists before QtServices is constructed;
    // members are built in declaration order.
    QApplication& app = qtTestApplication();
    qtgui::QtServices services;
};

// The widest of many texts is found without measuring each, and is exactly the widest one measures.
TEST_F(ScreenTextMetricsTest, TheWidestTextIsWhatMeasuringEachGives)
{
    for (const platform::Font& font : {FontOf("ARIAL", 8), FontOf("Times New Roman", 10, true), FontOf("Courier New", 9),
                                       FontOf("DejaVu Sans", 24), FontOf("DejaVu Sans", 12, false, true),
                                       FontOf("Liberation Serif", 8.25, true, true), FontOf("C059", 18)}) {
        SCOPED_TRACE(font.name + " " + std::to_string(font.size));
        VariedTexts varied;
        // Group sizes grow as 1 + 3 * group: 1, 4, 7, up to 118 texts, which is 2380 texts per
        // font over the 40 groups.
        for (int group = 0; group < 40; ++group) {
            std::vector<std::string> texts;
            for (int count = 0; count < 1 + group * 3; ++count)
                texts.push_back(varied.next());
            double eachMeasured = 0;
            for (const std::string& text : texts)
                eachMeasured = std::max(eachMeasured, services.textWidth(font, text));
            // The doubles are compared exactly: any rounding difference fails. The string_views
            // point into texts, which outlives the call. On failure the group's first text is
            // printed.
            EXPECT_EQ(services.widestTextWidth(font, std::vector<std::string_view>(texts.begin(), texts.end())), eachMeasured)
                << texts.front();
        }
    }
}

// DejaVu Sans kerns "AA" apart: a line of A's is wider than its characters alone, and still found
// the widest among lines that are wider than those characters but narrower than it.
TEST_F(ScreenTextMetricsTest, ALineThatKerningWidensIsFoundTheWidest)
{
    const platform::Font font = FontOf("DejaVu Sans", 24);
    const std::string kerned(16, 'A');
    const double kernedWidth = services.textWidth(font, kerned);
    // Confirms the premise that these sixteen A's are wider than sixteen single A's by more than
    // 100. Without that margin the test would prove nothing about kerning, so it stops instead.
    ASSERT_GT(kernedWidth, 16 * services.textWidth(font, "A") + 100);
    std::vector<std::string> texts{kerned};
    // Adds "i", "ii", "iii" and so on while each is still narrower than the kerned line. Every
    // added text is wider than the A characters alone, yet the kerned line stays the single
    // widest.
    for (std::string narrower = "i"; services.textWidth(font, narrower) < kernedWidth; narrower += 'i')
        texts.push_back(narrower);
    EXPECT_EQ(services.widestTextWidth(font, std::vector<std::string_view>(texts.begin(), texts.end())), kernedWidth);
}

// An empty list must give 0, the starting value of eachMeasured. The other cases mix "\r", "\n"
// and "\r\n" breaks, empty lines and a path's text converted with textOfPath.
TEST_F(ScreenTextMetricsTest, LinesAndCarriedCharactersCountAsMeasuringThemDoes)
{
    const platform::Font font = FontOf("ARIAL", 10);
    const std::string carried = runtime::textOfPath("\xE5\xB8\xB3\xE7\xB0\xBF\xE5\xB8\xB3\xE7\xB0\xBF.QBD");
    const std::vector<std::string> cases[] = {
        {},
        {"", " "},
        {"ii\r\nWWWW", "iii"},
        {"iii\rWWWWW\nii", "WWWW"},
        {carried, "book.QBD"},
        {"\r\r\n", "WW\r\n\r\nWWW"},
    };
    for (const std::vector<std::string>& texts : cases) {
        double eachMeasured = 0;
        for (const std::string& text : texts)
            eachMeasured = std::max(eachMeasured, services.textWidth(font, text));
        EXPECT_EQ(services.widestTextWidth(font, std::vector<std::string_view>(texts.begin(), texts.end())), eachMeasured)
            << (texts.empty() ? "none" : texts.front());
    }
    // A text's width is that of its widest line: "ii" and "WWWW" split at "\r\n", and "WWWW" is
    // the wider.
    EXPECT_EQ(services.textWidth(font, "ii\r\nWWWW"), services.textWidth(font, "WWWW"));
    // Each of "\r", "\r\n" and "\n" ends one line, so this text is four lines high.
    EXPECT_EQ(services.textHeight(font, "a\rb\r\nc\nd"), 4 * services.textHeight(font, "a"));
}

// Screen services that measure every cell on its own, as the viewer's columns were once sized.
class EachCellMeasured : public qtgui::QtServices {
public:
    // Returns the same token as LaunchedViewerServices, so the two viewers differ only in how
    // widestTextWidth is computed.
    std::string commandLine() override { return datapeek::LaunchToken; }
    double widestTextWidth(const platform::Font& font, const std::vector<std::string_view>& texts) override
    {
        return platform::Services::widestTextWidth(font, texts);
    }
};

class LaunchedViewerServices : public qtgui::QtServices {
public:
    std::string commandLine() override { return datapeek::LaunchToken; }
};

// A system audit of varied rows in `font` at `size` points.
std::vector<std::string> VariedAudit(const std::string& font, const std::string& size)
{
    // The header rows: font name and point size, then three fields, a title, the start marker and
    // two blank rows. After these come 300 rows of 15 tab-terminated cells and two closing rows.
    std::vector<std::string> report = {font, size, "000720", "000720", "000020", "Quillbook 2000-32 System Audit Report",
                                       "*** REPORT STARTS ***", "", ""};
    VariedTexts varied;
    for (int row = 0; row < 300; ++row) {
        std::string line;
        for (int cell = 0; cell < 15; ++cell)
            line += varied.next() + "\t";
        report.push_back(line);
    }
    report.insert(report.end(), {" ", "*** End Of\t Report ***"});
    return report;
}

TEST_F(ScreenTextMetricsTest, TheViewersColumnsAreAsWideAsMeasuringEachCellMakesThem)
{
    for (const auto& [font, size] : {std::pair{"ARIAL", "8"}, std::pair{"Times New Roman", "11"}, std::pair{"Courier New", "9"}}) {
        SCOPED_TRACE(font);
        TempFolder folder;
        writeBytes(folder.path() / "QB.TXT", ReportText(VariedAudit(font, size)));
        EachCellMeasured plainServices;
        LaunchedViewerServices launchedServices;
        datapeek::ViewerWindow plain(plainServices, folder.path());
        datapeek::ViewerWindow viewer(launchedServices, folder.path());
        plain.ensureLoaded();
        viewer.ensureLoaded();
        // More than 300 rows means the varied rows were loaded, so the column comparison below
        // covers them.
        ASSERT_GT(viewer.ViewGrid.Rows(), 300);
        for (int col = 0; col < viewer.ViewGrid.Cols(); ++col)
            EXPECT_EQ(viewer.ViewGrid.ColWidth(col), plain.ViewGrid.ColWidth(col)) << "column " << col;
    }
}

} // namespace
