#include "reports/CategoryAnalysisReport.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/DateText.h"
#include "core/FilterCombos.h"
#include "core/MoneyFormat.h"
#include "reports/CategoryAnalysis.h"
#include "reports/FinishTextReport.h"
#include "reports/ReportDesk.h"
#include "reports/ReportFile.h"
#include "reports/ReportTexts.h"
#include "reports/ReportTitle.h"
#include "reports/TextReportRun.h"
#include "runtime/Text.h"

namespace reports {

namespace {

constexpr int LabelWidth = 20;

class CategoryAnalysisWriter {
public:
    CategoryAnalysisWriter(ReportFile& file, const CategoryAnalysis& analysis) : file_(file), analysis_(analysis) {}

    void WriteHeadings()
    {
        writeLead("Category            ", [this](std::size_t month) {
            const std::string& key = analysis_.MonthKeys[month];
            return std::string(core::MonthAbbreviation(key.substr(4, 2))) + "-" + key.substr(0, 4) + runtime::space(7);
        });
        file_.WriteLine("Total      \tListed    %\tAbsolute  %");
        writeRuler(std::string(LabelWidth, '_'), 3);
        file_.WriteLine();
    }

    void WriteBody()
    {
        file_.WriteLine();
        for (const CategoryAnalysisRow& row : analysis_.Rows)
            writeRow(row);
        writeRuler(runtime::space(LabelWidth), 3);
        file_.WriteLine();
        writeFigure("INCOME              ", analysis_.ListedIncome);
        writeFigure("EXPENDITURE         ", analysis_.ListedExpenditure);
        file_.WriteLine();
        writeFigure("NET                 ", analysis_.Net);
        writeRuler(runtime::space(LabelWidth), 1);
        file_.WriteLine();
        file_.WriteRow({"Absolute Turnover ", core::FormatAmountGrouped(analysis_.AbsoluteTurnover)});
        file_.WriteLine();
        file_.WriteRow({"Income            ", core::FormatAmountGrouped(analysis_.TotalIncome)});
        file_.WriteRow({"Expenditure       ", core::FormatAmountGrouped(analysis_.TotalExpenditure)});
        file_.WriteRow({"Difference        ",
                        core::FormatAmountGrouped(analysis_.TotalIncome + analysis_.TotalExpenditure)});
    }

private:
    // The label cell, then one cell per month column.
    template <class MonthCell> void writeLead(std::string_view label, MonthCell monthCell)
    {
        file_.Write(label);
        file_.Write("\t");
        for (std::size_t month = 0; month < analysis_.MonthKeys.size(); ++month) {
            file_.Write(monthCell(month));
            file_.Write("\t");
        }
    }

    // The label cell, a ruler under each month, then `totals` rulers under the total columns.
    void writeRuler(std::string_view label, int totals)
    {
        writeLead(label, [](std::size_t) { return std::string(AmountRuler); });
        for (int i = 1; i < totals; ++i) {
            file_.Write(AmountRuler);
            file_.Write("\t");
        }
        file_.WriteLine(AmountRuler);
    }

    void writeFigure(std::string_view label, const CategoryAnalysisFigure& figure)
    {
        writeLead(label, [&](std::size_t month) { return core::FormatAmountGrouped(figure.Months[month]); });
        file_.WriteLine(core::FormatAmountGrouped(figure.Total));
    }

    // A row's amounts and its two shares: a share of expenditure is written negative, and a share
    // without its base is left out (the Listed % cell entirely, the Absolute % value only).
    void writeRow(const CategoryAnalysisRow& row)
    {
        writeLead(row.Label, [&](std::size_t month) { return core::FormatAmountGrouped(row.Months[month]); });
        file_.Write(core::FormatAmountGrouped(row.Total));
        file_.Write("\t");
        const core::Money listedBase = row.Income ? analysis_.ListedIncome.Total : analysis_.ListedExpenditure.Total;
        if (row.Income ? listedBase.Pence() > 0 : listedBase.Pence() < 0) {
            file_.Write(share(row.Total, listedBase));
            file_.Write("\t");
        }
        const core::Money absoluteBase = row.Income ? analysis_.TotalIncome : analysis_.TotalExpenditure;
        file_.WriteLine(absoluteBase == core::Money() ? std::string()
                                                      : share(row.Total, absoluteBase));
    }

    // |amount| x 100 / base, written as the amounts are (two decimals, grouped): a per cent, so it
    // takes the sign of its base. It is worked in whole numbers from the pence, by long division to
    // the hundredth, and rounded once, halves away from zero: a double's quotient taken to 15 digits
    // rounded 25.334999...% up to 25.34.
    static std::string share(core::Money amount, core::Money base)
    {
        const auto magnitude = [](core::Money money) {
            return static_cast<std::uint64_t>(money.Pence() < 0 ? -money.Pence() : money.Pence());
        };
        const std::uint64_t divisor = magnitude(base);
        std::uint64_t hundredths = magnitude(amount) / divisor;
        std::uint64_t rest = magnitude(amount) % divisor;
        // Per cent, then its two decimals.
        for (int digit = 0; digit < 4; ++digit) {
            rest *= 10;
            hundredths = hundredths * 10 + rest / divisor;
            rest %= divisor;
        }
        if (2 * rest >= divisor)
            ++hundredths;
        // Hundredths are written exactly as pence are.
        const auto signedHundredths = static_cast<std::int64_t>(hundredths);
        return core::FormatAmountGrouped(core::Money::FromPence(base.Pence() < 0 ? -signedHundredths : signedHundredths));
    }

    ReportFile& file_;
    const CategoryAnalysis& analysis_;
};

bool WriteReport(ReportDesk& desk, ReportFile& file, const CategoryAnalysisRequest& request)
{
    file.WriteHead(CategoryAnalysisKind);
    file.WriteLine();
    if (request.OverCurrentList)
        file.WriteLine("Analysis of Current Filtered List : " + core::ShownCurrentFilterName(desk.book()));
    else
        file.WriteLine("From " + request.ShownFrom + "  To " + request.ShownTo);
    file.WriteLine();
    if (desk.host().ChosenOutput() == ReportOutput::Datapeek)
        file.WriteLine(ReportStartMarker);
    for (int i = 0; i < 3; ++i)
        file.WriteLine();
    const CategoryAnalysis analysis = ComputeCategoryAnalysis(desk.book(), request);
    CategoryAnalysisWriter writer(file, analysis);
    writer.WriteHeadings();
    writer.WriteBody();
    return FinishTextReport(desk, file, CategoryAnalysisKind);
}

} // namespace

bool WriteCategoryAnalysisReport(ReportDesk& desk, const CategoryAnalysisRequest& request)
{
    return RunTextReport(desk, [&](ReportFile& file) { return WriteReport(desk, file, request); });
}

} // namespace reports
