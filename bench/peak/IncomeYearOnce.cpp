// Loads a data file into a fresh book and writes one year's income and expenditure, as a user who
// opens the book for that report waits for it; qb_against_ledger times it against ledger and
// hledger on the same book. With "journal" first, writes the book as a ledger journal instead.
//
//   qb_income_year FILE YEAR
//   qb_income_year journal FILE JOURNAL
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "ReportBenchHost.h"
#include "ShownBook.h"
#include "core/Balances.h"
#include "core/RecordField.h"
#include "core/TransactionRecord.h"
#include "datafile/DataFile.h"
#include "datafile/LineBreakEscape.h"
#include "reports/IncomeExpenditureReport.h"
#include "reports/ReportDesk.h"
#include "reports/IncomeExpenditure.h"
#include "runtime/Text.h"

namespace {

namespace fs = std::filesystem;

// The report the chooser starts with every category chosen, over the calendar year.
bool writeYearsIncomeAndExpenditure(core::Book& book, const std::string& year)
{
    const fs::path folder = fs::temp_directory_path() / "quillbook-income-year";
    fs::create_directories(folder);
    bench::BenchReportHost host;
    reports::ReportDesk desk(book, host, folder);
    reports::IncomeExpenditureRequest request;
    const platform::ListModel& categories = book.codes.ComboAnal;
    for (int i = 0; i < categories.ListCount(); ++i)
        request.Categories.push_back(categories.List(i));
    request.Selection.DateOn = core::FlagTrue;
    request.Selection.FromDate = year + "0101";
    request.Selection.ToDate = year + "1231";
    request.Selection.TypeOn = core::FlagTrue;
    request.Selection.Types = "PRIB";
    request.ShownFrom = "01/Jan/" + year;
    request.ShownTo = "31/Dec/" + year;
    return reports::WriteIncomeExpenditureReport(desk, request);
}

std::string field(std::string_view record, core::RecordColumn column)
{
    return runtime::rtrim(core::RecordField(record, column));
}

std::string amountText(double amount)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", amount);
    return text;
}

// Each live transaction as an entry: its category's income or expense, net of VAT, and its VAT,
// against its bank account (an invoice's or bill's against its customer).
bool writeJournal(const core::Book& book, const fs::path& path)
{
    std::ofstream out(path, std::ios::binary);
    const core::TransactionTable& table = book.ledger.Transactions;
    for (int i = 1; i <= table.UpperBound(); ++i) {
        const std::string_view record = table.Line(i);
        if (core::RecordFlag(record, core::RecordColumns::Deleted))
            continue;
        const std::string date = field(record, core::RecordColumns::Date);
        std::string memo = field(record, core::RecordColumns::Memo);
        datafile::FlattenLineBreaks(memo);
        const double amount = core::GetSignedAmount(record).Pounds();
        const double vat = std::copysign(std::fabs(runtime::val(field(record, core::RecordColumns::VATAmount))), amount);
        const std::string type = field(record, core::RecordColumns::Type);
        const bool document = type == "INV" || type == "BIL";
        const std::string against = document ? "Customers:" + field(record, core::RecordColumns::Customer)
                                              : "Assets:" + field(record, core::RecordColumns::Bank);
        const std::string category = (amount < 0 ? "Expenses:" : "Income:") + field(record, core::RecordColumns::Category);
        out << date.substr(0, 4) << '/' << date.substr(4, 2) << '/' << date.substr(6, 2) << ' ' << memo << "\n    "
            << category << "    " << amountText(vat - amount) << '\n';
        if (vat != 0)
            out << "    Liabilities:VAT    " << amountText(-vat) << '\n';
        out << "    " << against << "\n\n";
    }
    out.close();
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    const bool journal = argc == 4 && std::string_view(argv[1]) == "journal";
    if (argc != 3 && !journal) {
        std::fprintf(stderr, "usage: qb_income_year FILE YEAR | qb_income_year journal FILE JOURNAL\n");
        return 2;
    }
    bench::ShownBook shown;
    if (!datafile::LoadDataFile(journal ? argv[2] : argv[1], shown.book, shown.window))
        return 1;
    if (journal)
        return writeJournal(shown.book, argv[3]) ? 0 : 1;
    return writeYearsIncomeAndExpenditure(shown.book, argv[2]) ? 0 : 1;
}
