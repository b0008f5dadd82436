/*
 * Builds the Final Accounts text report. Finaccs::WriteFinalAccounts gives RunTextReport a writer
 * that prints the headed profit and loss account and then the balance sheet, moving the progress
 * caption on between steps. A FinalAccountsScan holds the period's dates in storage form and the
 * book's VAT rates. It is asked three things in order: the period's receipts and payments,
 * filtered by ChosenCategories built from the dialog's three lists; the bank balances up to the
 * period's end; and the unpaid invoices and bills up to that end. The totals collect in one
 * Figures value that later sections reuse, and the closed file is then opened in the text viewer.
 */
#include <string>
#include <string_view>
#include <vector>

#include "core/Balances.h"
#include "core/Book.h"
#include "core/CodeTableEdits.h"
#include "core/DateText.h"
#include "core/MoneyFormat.h"
#include "core/RecordField.h"
#include "core/Vat.h"
#include "reports/Finaccs.h"
#include "reports/ReportDesk.h"
#include "reports/ReportFile.h"
#include "reports/TextReportRun.h"
#include "reports/VatRates.h"
#include "runtime/Error.h"
#include "runtime/Number.h"
#include "runtime/Text.h"

namespace reports {

namespace {

namespace column = core::RecordColumns;

constexpr int LabelWidth = 38;
// Wider than LabelWidth by 11 columns, the length of a rule, so a total such as Net Profit prints
// one rule-width to the right of the ordinary amount column.
constexpr int WideLabelWidth = 49;
constexpr int TitleWidth = 64;
// List items and record categories are compared only on this many leading characters.
constexpr int CategoryCodeWidth = 4;
constexpr std::string_view SingleRule = "-----------";
constexpr std::string_view DoubleRule = "===========";
// The trailing space lets the report file name be appended directly.
constexpr const char* TextViewerCommand = "notepad.exe ";

// The categories chosen in one of the dialog's lists, by their first 4 characters.
class ChosenCategories {
public:
    // Keeps the leading characters of each selected item in list order. With nothing selected, Has
    // is always false and that list's total stays zero.
    explicit ChosenCategories(const platform::ListBox& list)
    {
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.Selected(i))
                codes_.push_back(runtime::left(list.List(i), CategoryCodeWidth));
    }

    // Letter case is ignored, as the code window ignores it.
    bool Has(std::string_view code) const
    {
        // substr stops at the code's own length, so a 3-character category is compared whole.
        const std::string_view key = code.substr(0, CategoryCodeWidth);
        for (const std::string& chosen : codes_)
            if (runtime::sameUpperCased(chosen, key))
                return true;
        return false;
    }

private:
    std::vector<std::string> codes_;
};

// Amounts keep the ledger's signs. Expenses and Dividends come from payments, so they are added,
// not subtracted, to give the profit. Sales, Expenses and Dividends are filled by AddProfitAndLoss
// and the rest by the balance-sheet steps.
struct Figures {
    core::Money Sales;
    core::Money Expenses; // money paid out counts negative
    core::Money Dividends;
    core::Money Cash;
    core::Money Debtors;
    core::Money Creditors;
};

// The label is padded to `width` and then followed by the grouped amount, so every amount starts
// in the same column.
std::string Line(std::string_view label, core::Money amount, int width = LabelWidth)
{
    return runtime::padRight(label, width) + core::FormatAmountGrouped(amount);
}

std::string Indented(std::string_view text, int width = LabelWidth)
{
    return runtime::space(width) + std::string(text);
}

// The company name centred over the 64 columns of the figures, its padding dropped.
std::string CentredName(std::string_view companyName)
{
    const std::string name = runtime::rtrim(companyName);
    // Leading blanks stay in the printed name but are not counted. A 20-character name gets
    // (64-20)/2 = 22 blanks, and a 21-character name gets 21.5, which rounds half-even to 22. At
    // 63 characters the result is 0.5, which rounds to 0, and the name prints unpadded.
    const double blanks = runtime::roundHalfEven((TitleWidth - static_cast<double>(runtime::trim(name).size())) / 2);
    return blanks < 1 ? name : runtime::space(static_cast<int>(blanks)) + name;
}

// Reads the book for one run of the report.
class FinalAccountsScan {
public:
    // The dates are yyyymmdd strings, so plain string comparison orders them the same way as the
    // dates.
    FinalAccountsScan(core::Book& book, std::string from, std::string to)
        : book_(book), from_(std::move(from)), to_(std::move(to)), rates_(book.codes.ListVATCodes)
    {
    }

    // The VAT part of a signed gross amount: none on an EEC transaction (its VAT was charged on
    // top), the stored sum of a split transaction's VAT given the amount's sign, else the VAT the
    // gross amount holds at its code's rate.
    core::Money VatPart(std::string_view line, core::Money gross)
    {
        if (core::RecordFlag(line, column::EEC))
            return {};
        const std::string_view code = core::RecordField(line, column::VAT);
        // The stored VAT's own sign is dropped and the gross amount's sign is used. For example, a
        // gross of -120.00 with 20.00 stored gives -20.00, and the net is -100.00.
        if (code == "SPL") {
            const core::Money vat = core::Abs(core::RecordMoneyColumn(line, column::VATAmount));
            return gross.Pence() < 0 ? -vat : vat;
        }
        return core::VatOfGross(rates_(code), gross);
    }

    // Receipts and payments of the chosen categories within the period, net of VAT; under the
    // standard scheme a paid invoice or bill takes its VAT part back out, its receipt or payment
    // having counted gross of it.
    void AddProfitAndLoss(Figures& figures, const ChosenCategories& income, const ChosenCategories& expense,
                          const ChosenCategories& dividend, bool standardScheme)
    {
        const core::TransactionIndex& index = book_.ledger.DateIndex;
        // The scan walks the date index upward from the lower bound for from_. If the bound is
        // below 1, the loop ends before reading anything.
        for (int position = index.FindIndexLowerBound(from_); position >= 1 && position <= index.UpperBound(); ++position) {
            const std::string_view line = LineAt(position);
            const std::string_view date = core::RecordField(line, column::Date);
            // The index is in date order, so the first date after the period ends the whole scan.
            if (date > to_)
                return;
            // The bound found for a period after every transaction is the last one, before it.
            if (date < from_)
                continue;
            const std::string_view type = core::RecordField(line, column::Type);
            const std::string_view category = core::RecordField(line, column::Category);
            // Under the cash scheme this is false, so invoices and bills never reach the totals
            // and only receipts and payments count.
            const bool paidInvoiceOrBill =
                standardScheme && core::RecordFlag(line, column::Paid) && !core::RecordFlag(line, column::EEC);
            const core::Money gross = core::GetSignedAmount(line);
            // The branches are tried in this order, so a payment whose category is chosen as both
            // expense and dividend counts only as an expense.
            if (type == "RCP" && income.Has(category))
                figures.Sales += gross - VatPart(line, gross);
            else if (type == "INV" && paidInvoiceOrBill && income.Has(category))
                figures.Sales -= VatPart(line, gross);
            else if (type == "PAY" && expense.Has(category))
                figures.Expenses += gross - VatPart(line, gross);
            else if (type == "PAY" && dividend.Has(category))
                figures.Dividends += gross - VatPart(line, gross);
            else if (type == "BIL" && paidInvoiceOrBill && expense.Has(category))
                figures.Expenses -= VatPart(line, gross);
        }
    }

    // Every bank account's start balance and reconciled movements dated before the period's end.
    core::Money GetBankBalances()
    {
        // Each bank code is the first 6 characters of its list item. Each account adds its start
        // balance plus what SumBankAccountToDate gives up to to_.
        const platform::ListModel& banks = book_.codes.ListBankAccounts;
        core::Money cash;
        for (int i = 0; i < banks.ListCount(); ++i) {
            const std::string code = runtime::left(banks.List(i), 6);
            core::Money cashMovements;
            cash += core::GetBankAccount(book_, code) + core::SumBankAccountToDate(book_, code, to_, cashMovements);
        }
        return cash;
    }

    // What the unpaid invoices (or bills) dated up to the period's end come to, net of VAT.
    core::Money SumUnpaid(std::string_view type)
    {
        const core::TransactionIndex& index = book_.ledger.DateIndex;
        core::Money total;
        // This scan starts at the first index position, not at the period's start, so an unpaid
        // item from any earlier date up to the period's end counts.
        for (int position = 1; position <= index.UpperBound(); ++position) {
            const std::string_view line = LineAt(position);
            if (core::RecordField(line, column::Date) > to_)
                break;
            if (core::RecordField(line, column::Type) != type || core::RecordFlag(line, column::Paid))
                continue;
            const core::Money gross = core::GetSignedAmount(line);
            // Abs makes invoices and bills both positive. Debtors and Creditors therefore print
            // positive, and Creditors is subtracted later.
            total += core::Abs(gross - VatPart(line, gross));
        }
        return total;
    }

private:
    std::string_view LineAt(int position) const
    {
        // Turns a date-index position into its record number, then into the stored transaction
        // line.
        return book_.ledger.Transactions.Line(book_.ledger.DateIndex.at(position).RecordNumber);
    }

    core::Book& book_;
    const std::string from_;
    const std::string to_;
    VatRates rates_;
};

} // namespace

void Finaccs::WriteFinalAccounts(core::Money profitBroughtForward)
{
    core::Book& book = desk_.book();
    RunTextReport(desk_, [&](ReportFile& file) {
        ShowProgress("0%");
        file.WriteLine(CentredName(book.company.CompanyName.view()));
        file.WriteLine(runtime::space(17) + "Final Accounts for the Period");
        file.WriteLine(runtime::space(19) + TxtFrom.Text() + " To " + TxtTo.Text());
        file.WriteLine();
        file.WriteLine();
        file.WriteLine("Profit & Loss");
        file.WriteLine("=============");
        file.WriteLine();

        // The headings use the boxes' shown text, while the scan gets the same dates converted to
        // yyyymmdd.
        FinalAccountsScan scan(book, core::FormatShownDateForStorage(TxtFrom.Text(), "yyyymmdd"),
                               core::FormatShownDateForStorage(TxtTo.Text(), "yyyymmdd"));
        Figures figures;
        scan.AddProfitAndLoss(figures, ChosenCategories(ListIncomeCats), ChosenCategories(ListExpenseCats),
                              ChosenCategories(ListDividendCats), OptStandardVAT.Value());
        ShowProgress("50%");
        // For example, Sales 10,000, Expenses -6,000 and Dividends -1,000 give a profit for the
        // period of 4,000 and a retained profit of 3,000. With 500 brought forward, Net Profit is
        // 3,500.
        const core::Money retained = figures.Sales + figures.Expenses + figures.Dividends;
        file.WriteLine(Line(" Sales", figures.Sales));
        file.WriteLine(Line(" Purchases, Expenses & Overheads", figures.Expenses));
        file.WriteLine(Indented(SingleRule));
        file.WriteLine(Line(" Profit for the period", figures.Sales + figures.Expenses));
        file.WriteLine();
        file.WriteLine();
        file.WriteLine(Line(" Dividends", figures.Dividends));
        file.WriteLine();
        file.WriteLine();
        file.WriteLine(Line(" Profit Brought Forward", profitBroughtForward));
        file.WriteLine(Indented(SingleRule));
        file.WriteLine(Line(" Net Profit", profitBroughtForward + retained, WideLabelWidth));
        file.WriteLine(Indented(DoubleRule, WideLabelWidth));
        ShowProgress("65%");

        figures.Cash = scan.GetBankBalances();
        file.WriteLine();
        file.WriteLine();
        file.WriteLine();
        file.WriteLine("Balance Sheet");
        file.WriteLine("=============");
        file.WriteLine();
        file.WriteLine(" CURRENT ASSETS");
        file.WriteLine(Line("  Cash at Hand and in Bank", figures.Cash));
        ShowProgress("75%");
        figures.Debtors = scan.SumUnpaid("INV");
        file.WriteLine(Line("  Debtors", figures.Debtors));
        file.WriteLine(Indented(SingleRule));
        file.WriteLine(Indented(core::FormatAmountGrouped(figures.Debtors + figures.Cash)));
        ShowProgress("85%");
        figures.Creditors = scan.SumUnpaid("BIL");
        ShowProgress("95%");

        // For example, Debtors 2,000 plus Cash 5,000 minus Creditors 1,500 gives 5,500.
        const core::Money netCurrentAssets = figures.Debtors + figures.Cash - figures.Creditors;
        file.WriteLine();
        file.WriteLine(" CURRENT LIABILITIES");
        file.WriteLine(Line("  Creditors", figures.Creditors));
        file.WriteLine(Indented(SingleRule));
        file.WriteLine(Line(" Net Current Assets", netCurrentAssets, WideLabelWidth));
        file.WriteLine(Indented(DoubleRule, WideLabelWidth));
        file.WriteLine();
        file.WriteLine();
        file.WriteLine("Financed by :");
        file.WriteLine("=============");
        file.WriteLine();
        file.WriteLine(Line(" Profit and Loss Account", profitBroughtForward + retained));
        // This line is whatever balances the sheet. With 5,500 net current assets and a 3,500
        // profit and loss account it is 2,000, so the two lines always sum to the total printed
        // below them.
        file.WriteLine(Line(" Assorted Capital", netCurrentAssets - (profitBroughtForward + retained)));
        file.WriteLine(Indented(SingleRule));
        file.WriteLine(Indented(core::FormatAmountGrouped(netCurrentAssets), WideLabelWidth));
        file.WriteLine(Indented(DoubleRule, WideLabelWidth));

        LblComplete.setVisible(false);
        file.Close();
        // The report always opens in the text viewer, whatever the Options menu chose for the others.
        if (!services().startProgram(TextViewerCommand + std::string(ReportFileName), platform::WindowStyle::NormalFocus))
            throw runtime::Error(runtime::FileNotFound);
        return true;
    });
    // Hidden again here to cover runs that left the writer through an error before it hid the
    // label itself.
    LblComplete.setVisible(false);
}

} // namespace reports
