/*
 * Totals a period's transactions per category of the analysis-code table for the income and
 * expenditure report. ComputeIncomeExpenditure builds a fresh IncomeExpenditureScan. Its gather
 * pass walks the request's period through ForEachInPeriod and keeps only the records whose
 * category is chosen. Each kept amount, with or without its VAT, is added to its category's income
 * or expenditure, or to a single Other sum when the code is chosen but not in the table. Compute
 * then reads the totals back in the table's order as income rows and expense rows.
 */
#include "reports/IncomeExpenditure.h"

#include <string_view>
#include <utility>

#include "core/Balances.h"
#include "core/Book.h"
#include "core/CodeTableEdits.h"
#include "core/ListSearch.h"
#include "core/RecordField.h"
#include "core/Vat.h"
#include "reports/PeriodScan.h"
#include "reports/VatRates.h"
#include "runtime/Text.h"

namespace reports {

namespace {

// Category codes are compared on their first four characters only, both in the chosen list and
// against the code table.
constexpr int CategoryCodeWidth = 4;

struct CategoryTotal {
    core::Money income;
    core::Money expenditure;
};

// A paid invoice or bill: with the VAT taken out, only its VAT counts, against its own direction.
bool IsSettledDocument(std::string_view line)
{
    const std::string_view type = core::RecordField(line, core::RecordColumns::Type);
    return (type == "INV" || type == "BIL") && core::RecordFlag(line, core::RecordColumns::Paid);
}

// Answers for each code met, worked out once per report: a book uses few codes, and looking one up
// in its list costs more than the rest of a record's work.
template <class Answer> class CodeAnswers {
public:
    // The code is compared exactly, letter case included, so "abcd" and "ABCD" are worked out
    // separately. `work` runs only the first time a code is met, and the answer is returned by
    // value.
    template <class Work> Answer operator()(std::string_view code, Work work)
    {
        for (const auto& [known, answer] : answers_)
            if (known == code)
                return answer;
        answers_.emplace_back(std::string(code), work(code));
        return answers_.back().second;
    }

private:
    std::vector<std::pair<std::string, Answer>> answers_;
};

// The signed amount with its VAT element taken out at `rate`; an EEC transaction carries none of
// its own.
core::Money AmountWithoutVat(std::string_view line, bool settled, double rate)
{
    const core::Money signedAmount = core::GetSignedAmount(line);
    // A settled document starts from zero, so only the VAT taken out below is left. With
    // ExcludeVat, a paid invoice of 120.00 whose VatOfGross is 20.00 gives 0 - 20.00 = -20.00.
    const core::Money amount = settled ? core::Money() : signedAmount;
    // An EEC record returns here, so a settled EEC document counts nothing at all.
    if (core::RecordFlag(line, core::RecordColumns::EEC))
        return amount;
    const std::string_view vatCode = core::RecordField(line, core::RecordColumns::VAT);
    if (vatCode == "SPL") {
        const core::Money vat = core::Abs(core::RecordMoneyColumn(line, core::RecordColumns::VATAmount));
        const std::string_view type = core::RecordField(line, core::RecordColumns::Type);
        // A negative amount has the split's VAT added back, moving it toward zero: -120.00 with
        // 20.00 VAT gives -100.00. Abs drops the stored column's own sign.
        if (amount.Pence() < 0)
            return amount + vat;
        // For a zero or positive amount, receipts and invoices lose the VAT and other types gain
        // it. A settled invoice (amount 0) thus gives -VAT, and a settled bill gives +VAT.
        return type == "RCP" || type == "INV" ? amount - vat : amount + vat;
    }
    // The VAT is worked on the signed amount rather than on `amount`, so a settled document still
    // has its VAT taken out.
    return amount - core::VatOfGross(rate, signedAmount);
}

bool IsChosen(const std::vector<std::string>& categories, std::string_view code)
{
    // A code shorter than four characters is compared whole, because substr stops at its end. An
    // empty category list chooses nothing, so every record is left out.
    const std::string_view wanted = code.substr(0, CategoryCodeWidth);
    for (const std::string& category : categories)
        if (runtime::sameUpperCased(std::string_view(category).substr(0, CategoryCodeWidth), wanted))
            return true;
    return false;
}

class IncomeExpenditureScan {
public:
    // One zeroed total per row of the analysis-code list, so a list row's index is also its
    // total's index.
    IncomeExpenditureScan(const core::Book& book, const IncomeExpenditureRequest& request)
        : book_(book), request_(request),
          categories_(static_cast<std::size_t>(book.codes.ListAnalCodes.ListCount())),
          vatRates_(book.codes.ListVATCodes)
    {
    }

    IncomeExpenditure Compute()
    {
        gather();
        IncomeExpenditure result;
        forEachShown([&](const std::string& name, const CategoryTotal& total) {
            // A category with no income gives no income row, whatever its expenditure.
            if (total.income == core::Money())
                return;
            result.Income.push_back({name, total.income});
            result.IncomeTotal += total.income;
        });
        // Other lands on one side only, by the sign of its net sum; a zero sum shows in neither
        // section.
        if (other_.Pence() > 0) {
            result.Income.push_back({OtherLabel, other_});
            result.IncomeTotal += other_;
        }
        forEachShown([&](const std::string& name, const CategoryTotal& total) {
            if (total.expenditure == core::Money())
                return;
            // Expenditure is shown with its sign turned but summed signed, so ExpenditureTotal
            // stays negative for spending and Difference is a plain sum.
            result.Expenses.push_back({name, -total.expenditure});
            result.ExpenditureTotal += total.expenditure;
        });
        if (other_.Pence() < 0) {
            result.Expenses.push_back({OtherLabel, other_});
            result.ExpenditureTotal += other_;
        }
        result.Difference = result.IncomeTotal + result.ExpenditureTotal;
        return result;
    }

private:
    static constexpr const char* OtherLabel = "Other               ";

    void gather()
    {
        ForEachInPeriod(book_.ledger, request_.Selection, [&](int, std::string_view line) {
            const std::string_view code = core::RecordField(line, core::RecordColumns::Category);
            // A code's place is worked out once per distinct code; later records with the same
            // code reuse the cached answer.
            const CategoryPlace place = categoryPlaces_(code, [this](std::string_view c) {
                return CategoryPlace{IsChosen(request_.Categories, c),
                                     core::FindListItem(book_.codes.ListAnalCodes, c, CategoryCodeWidth)};
            });
            if (!place.chosen)
                return;
            const bool settled = IsSettledDocument(line);
            const core::Money amount =
                request_.ExcludeVat ? AmountWithoutVat(line, settled, rateOf(line)) : core::GetSignedAmount(line);
            // A chosen code that is not in the table (row -1) goes to Other rather than to a row.
            if (place.row < 0) {
                other_ += amount;
                return;
            }
            // An unsettled amount goes to expenditure when negative and to income otherwise. A
            // settled document goes the other way, so the -20.00 of VAT from a paid invoice lowers
            // income.
            CategoryTotal& total = categories_[static_cast<std::size_t>(place.row)];
            ((amount.Pence() < 0) != settled ? total.expenditure : total.income) += amount;
        });
    }

    double rateOf(std::string_view line) { return vatRates_(core::RecordField(line, core::RecordColumns::VAT)); }

    // Each category of the table in its order, with its name, unless hidden: with HideZeros a
    // category whose income and expenditure show the same in pence is left out.
    template <class Visit> void forEachShown(Visit visit)
    {
        for (std::size_t row = 0; row < categories_.size(); ++row) {
            const CategoryTotal& total = categories_[row];
            // Sizes are compared, not signs: income 50.00 with expenditure -50.00 is hidden, as is
            // a row with both zero.
            if (request_.HideZeros && core::Abs(total.expenditure) == core::Abs(total.income))
                continue;
            const std::string line = book_.codes.ListAnalCodes.List(static_cast<int>(row));
            // The name is looked up from the first four characters of the row's list line.
            visit(core::GetCodeName(book_, runtime::left(line, CategoryCodeWidth), core::CodeKind::Category), total);
        }
    }

    const core::Book& book_;
    const IncomeExpenditureRequest& request_;
    std::vector<CategoryTotal> categories_;
    // Whether a record's category is chosen, and its row in the table (-1 when not in it).
    struct CategoryPlace {
        bool chosen;
        int row;
    };
    // The cache lives as long as the scan, so each report starts with it empty.
    CodeAnswers<CategoryPlace> categoryPlaces_;
    VatRates vatRates_;
    // The net sum of the chosen records whose category is not in the table, with income and
    // expenditure set against each other.
    core::Money other_;
};

} // namespace

IncomeExpenditure ComputeIncomeExpenditure(const core::Book& book, const IncomeExpenditureRequest& request)
{
    return IncomeExpenditureScan(book, request).Compute();
}

} // namespace reports
