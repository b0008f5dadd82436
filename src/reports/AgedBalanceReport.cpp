/*
 * Writes the aged debtors or creditors report row by row into a ReportFile. It writes the heading
 * for the request's kind and day, the column titles and rulers, and one row per customer from
 * ComputeAgedBalances. The column totals follow between closing rulers. WriteAgedBalanceReport
 * passes the writer to RunTextReport, which supplies the file; FinishTextReport ends the file for
 * the request's kind.
 */
#include "reports/AgedBalanceReport.h"

#include <string>
#include <string_view>

#include "core/Book.h"
#include "core/CodeTableEdits.h"
#include "core/MoneyFormat.h"
#include "reports/AgedBalances.h"
#include "reports/FinishTextReport.h"
#include "reports/ItemAge.h"
#include "reports/ReportDesk.h"
#include "reports/ReportFile.h"
#include "reports/ReportTexts.h"
#include "reports/TextReportRun.h"
#include "runtime/Text.h"

namespace reports {

namespace {

// The customer column's width: the title cell "Customer            " is padded to it, and the
// closing rulers leave a blank of this width.
constexpr int NameWidth = 20;

// A blank name cell and a ruler under each of the five amount columns, drawn above and below the
// totals row.
void WriteClosingRuler(ReportFile& file)
{
    file.WriteRow({runtime::space(NameWidth), AmountRuler, AmountRuler, AmountRuler, AmountRuler, AmountRuler});
}

// The five amounts of a row: the four bands and the total.
void WriteRow(ReportFile& file, std::string_view label, const AgedAmounts& amounts)
{
    // Indexes 0 to 3 are the bands, youngest first, and index 4 is the total.
    file.WriteRow({label, core::FormatAmountGrouped(amounts[0]), core::FormatAmountGrouped(amounts[1]),
                   core::FormatAmountGrouped(amounts[2]), core::FormatAmountGrouped(amounts[3]),
                   core::FormatAmountGrouped(amounts[4])});
}

bool WriteReport(ReportDesk& desk, ReportFile& file, const AgedBalanceRequest& request)
{
    const core::Book& book = desk.book();
    WriteAsOfHead(file, request.Kind, request.AsOf);
    // Three blank lines between the heading and the column titles.
    for (int i = 0; i < 3; ++i)
        file.WriteLine();
    file.WriteRow({"Customer            ", "0-30 Days  ", "30-60 Days ", "60-90 Days ", "90+  Days  ", "Total      "});
    file.WriteRow({std::string(NameWidth, '_'), AmountRuler, AmountRuler, AmountRuler, AmountRuler, AmountRuler});
    file.WriteLine();
    // Rows come back in the request's list order, with hidden zero rows already left out.
    const AgedBalances balances = ComputeAgedBalances(book, request);
    for (const AgedBalanceRow& row : balances.Rows)
        WriteRow(file, core::GetCodeName(book, row.CustomerCode, core::CodeKind::Customer), row.Amounts);
    file.WriteLine();
    WriteClosingRuler(file);
    // The totals row has a blank label, so its amounts sit under the band and total columns.
    WriteRow(file, runtime::space(NameWidth), balances.Totals);
    WriteClosingRuler(file);
    file.WriteLine();
    // The report's answer is FinishTextReport's.
    return FinishTextReport(desk, file, request.Kind);
}

} // namespace

bool WriteAgedBalanceReport(ReportDesk& desk, const AgedBalanceRequest& request)
{
    // RunTextReport provides the file this writer fills, and its answer is returned as it stands.
    return RunTextReport(desk, [&](ReportFile& file) { return WriteReport(desk, file, request); });
}

} // namespace reports
