/*
 * Writes the income and expenditure report as text: a heading with the period and whether VAT is
 * included, then column headings. The figures from ComputeIncomeExpenditure follow as an INCOME
 * and an EXPENSES section, each with its total between rulers, then a last Income - Expenditure
 * row. RunTextReport supplies the file, and FinishTextReport hands it on.
 */
#include "reports/IncomeExpenditureReport.h"

#include <string>
#include <string_view>
#include <vector>

#include "core/MoneyFormat.h"
#include "reports/FinishTextReport.h"
#include "reports/IncomeExpenditure.h"
#include "reports/ReportDesk.h"
#include "reports/ReportFile.h"
#include "reports/ReportTexts.h"
#include "reports/ReportTitle.h"
#include "reports/TextReportRun.h"
#include "runtime/Text.h"

namespace reports {

namespace {

constexpr int LabelWidth = 20;
// Twenty blanks, used both as the empty middle column and as the label of a total row.
const std::string Blank = runtime::space(LabelWidth);

void WriteAmountRow(ReportFile& file, std::string_view label, core::Money amount)
{
    file.WriteRow({label, Blank, core::FormatAmountGrouped(amount)});
}

void WriteSubtotalRuler(ReportFile& file)
{
    file.WriteRow({Blank, Blank, AmountRuler});
}

void WriteSection(ReportFile& file, std::string_view name, const std::vector<IncomeExpenditureRow>& rows,
                  core::Money total)
{
    file.WriteLine(name);
    for (const IncomeExpenditureRow& row : rows)
        WriteAmountRow(file, row.Label, row.Amount);
    file.WriteLine();
    WriteSubtotalRuler(file);
    // The total row has a blank label, so its figure lines up under the amounts above it.
    WriteAmountRow(file, Blank, total);
    WriteSubtotalRuler(file);
    file.WriteLine();
    file.WriteLine();
}

bool WriteReport(ReportDesk& desk, ReportFile& file, const IncomeExpenditureRequest& request)
{
    file.WriteHead(IncomeExpenditureKind);
    file.WriteLine();
    file.WriteLine("From " + request.ShownFrom + "  To " + request.ShownTo + "  Figures " +
                   (request.ExcludeVat ? "exclude" : "include") + " VAT Amounts");
    file.WriteLine();
    // The start marker is written only for Datapeek output.
    if (desk.host().ChosenOutput() == ReportOutput::Datapeek)
        file.WriteLine(ReportStartMarker);
    for (int i = 0; i < 3; ++i)
        file.WriteLine();
    file.WriteRow({"Category            ", Blank, "\xA3          "});
    file.WriteRow({std::string(LabelWidth, '_'), Blank, AmountRuler});
    file.WriteLine();
    const IncomeExpenditure figures = ComputeIncomeExpenditure(desk.book(), request);
    WriteSection(file, "INCOME", figures.Income, figures.IncomeTotal);
    // Expense rows show their signs turned, but the total written here is the signed
    // ExpenditureTotal, negative for spending.
    WriteSection(file, "EXPENSES", figures.Expenses, figures.ExpenditureTotal);
    WriteAmountRow(file, "Income - Expenditure", figures.Difference);
    return FinishTextReport(desk, file, IncomeExpenditureKind);
}

} // namespace

bool WriteIncomeExpenditureReport(ReportDesk& desk, const IncomeExpenditureRequest& request)
{
    return RunTextReport(desk, [&](ReportFile& file) { return WriteReport(desk, file, request); });
}

} // namespace reports
