#include "qtgui/ScreenTextMetrics.h"

#include <QFontMetricsF>
#include <QString>
#include <algorithm>
#include <array>
#include <string_view>

#include "qtgui/QtText.h"
#include "qtgui/WidgetFonts.h"
#include "qtgui/WidgetGeometry.h"
#include "runtime/Cp1252.h"
#include "runtime/LineEnd.h"

namespace qtgui {

namespace {

// A program uses a handful of fonts; past this many the kept metrics start again.
constexpr std::size_t KeptFonts = 32;
// A width not yet measured (widths are never negative).
constexpr double Unmeasured = -1;
constexpr std::size_t ByteValues = 256;
// What shaping beyond pairs of characters may add over a line's bound: a ligature after a kerned
// character has been seen to add a fraction of a pixel. Lines within it of the widest are laid out.
constexpr double BeyondPairsRoom = 1;

QString shownLine(std::string_view line)
{
    return QString::fromStdU16String(runtime::cp1252ToUtf16(line));
}

std::size_t byteOf(char c)
{
    return static_cast<unsigned char>(c);
}

} // namespace

// A font's metrics, with the widths of its characters alone and of its pairs of characters as far
// as they were needed. In pixels.
class ScreenTextMetrics::FontMeasures {
public:
    explicit FontMeasures(const platform::Font& shown) : font(shown), metrics_(toQFont(shown)) {}

    double lineWidth(std::string_view line) const { return metrics_.horizontalAdvance(shownLine(line)); }
    double lineHeight() const { return metrics_.height(); }

    // No wider than the line can lay out: the characters' own widths and, for each pair of
    // neighbours, what laying out the pair adds to them (kerning that only narrows adds nothing).
    double bound(std::string_view line)
    {
        double total = 0;
        for (std::size_t at = 0; at < line.size(); ++at) {
            total += characterWidth(line[at]);
            if (at > 0)
                total += pairExcess(line[at - 1], line[at]);
        }
        return total;
    }

    const platform::Font font;

private:
    double characterWidth(char c)
    {
        double& width = characterWidths_[byteOf(c)];
        if (width == Unmeasured)
            width = lineWidth(std::string_view(&c, 1));
        return width;
    }
    double pairExcess(char first, char second)
    {
        if (pairExcesses_.empty())
            pairExcesses_.assign(ByteValues * ByteValues, Unmeasured);
        double& excess = pairExcesses_[byteOf(first) * ByteValues + byteOf(second)];
        if (excess == Unmeasured) {
            const char pair[] = {first, second};
            excess = std::max(0.0, lineWidth(std::string_view(pair, 2)) - characterWidth(first) - characterWidth(second));
        }
        return excess;
    }

    QFontMetricsF metrics_;
    std::array<double, ByteValues> characterWidths_ = [] {
        std::array<double, ByteValues> unmeasured{};
        unmeasured.fill(Unmeasured);
        return unmeasured;
    }();
    std::vector<double> pairExcesses_;
};

ScreenTextMetrics::ScreenTextMetrics() = default;
ScreenTextMetrics::~ScreenTextMetrics() = default;

ScreenTextMetrics::FontMeasures& ScreenTextMetrics::measuresOf(const platform::Font& font)
{
    const auto found = std::find_if(kept_.begin(), kept_.end(), [&font](const auto& kept) { return kept->font == font; });
    if (found != kept_.end())
        return **found;
    if (kept_.size() == KeptFonts)
        kept_.clear();
    return *kept_.emplace_back(std::make_unique<FontMeasures>(font));
}

double ScreenTextMetrics::width(const platform::Font& font, const std::string& text)
{
    const FontMeasures& measures = measuresOf(font);
    double widest = 0;
    runtime::ForEachLine(text, [&](std::string_view line) { widest = std::max(widest, measures.lineWidth(line)); });
    return toTwips(widest);
}

double ScreenTextMetrics::widest(const platform::Font& font, const std::vector<std::string_view>& texts)
{
    FontMeasures& measures = measuresOf(font);
    struct Candidate {
        std::string_view line;
        double bound;
    };
    std::vector<Candidate> candidates;
    candidates.reserve(texts.size());
    double widest = 0;
    for (const std::string_view text : texts) {
        runtime::ForEachLine(text, [&](std::string_view line) {
            // A character carried from outside Windows-1252 has no width of its own kept.
            if (line.find(runtime::CarriedCharacter) != std::string_view::npos)
                widest = std::max(widest, measures.lineWidth(line));
            else
                candidates.push_back({line, measures.bound(line)});
        });
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) { return a.bound > b.bound; });
    for (const Candidate& candidate : candidates) {
        if (candidate.bound + BeyondPairsRoom <= widest)
            break;
        widest = std::max(widest, measures.lineWidth(candidate.line));
    }
    return toTwips(widest);
}

double ScreenTextMetrics::height(const platform::Font& font, const std::string& text)
{
    return toTwips(static_cast<double>(runtime::LineCount(text)) * measuresOf(font).lineHeight());
}

} // namespace qtgui
