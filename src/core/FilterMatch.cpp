/*
 * Decides whether a stored transaction line passes a filter set-up, and turns a set-up into words.
 * IsTransactionInFilter builds a FilterMatcher for one record, while a scan over many records
 * builds one matcher and calls Match for each line. Match tests the date first, so that a
 * date-ordered scan can stop at the first record past ToDate. It then tests the reference, the
 * type letter, the codes, the amount, the reconciled state and the memo. DescribeFilterSetup
 * writes one clause per criterion that is on, and IsFilterCustomised compares two set-ups through
 * those descriptions.
 */
#include "core/FilterMatch.h"

#include "core/Book.h"
#include "core/DateText.h"
#include "core/MoneyFormat.h"
#include "core/FilterStore.h"
#include "core/RecordField.h"
#include "runtime/Text.h"

namespace core {

namespace {

// Ends each clause of a description, so that each clause stands on its own line.
constexpr std::string_view CrLf = "\r\n";

// The yyyymmdd texts compare as strings in date order because every digit sits in a fixed place,
// and a date equal to FromDate passes. Example: "20240105" is not less than "20240101", so it
// passes.
bool PassesDate(std::string_view date, const FilterSetup& setup)
{
    return !(date < setup.FromDate.view());
}

// A clause is joined with " AND " only when the text so far holds more than blanks. The date
// clause, which DescribeFilterSetup writes itself, counts as text, so a reference clause after it
// still gets " AND ".
void AppendClause(std::string& description, const std::string& clause)
{
    if (!runtime::rtrim(description).empty())
        description += " AND ";
    description += clause;
    description += CrLf;
}

// Phrases come in the table's fixed order, not in the stored order. Example: types "RP" gives "
// 'PAY' " + " OR " + " 'RCP' ".
std::string TypeList(std::string_view types)
{
    struct Phrase {
        char letter;
        std::string_view text;
    };
    static constexpr Phrase Phrases[] = {
        {'P', " 'PAY' "},         {'I', " 'INV' (UnPaid)"}, {'Y', " 'INV' (Paid)"},
        {'R', " 'RCP' "},         {'B', " 'BIL' (UnPaid)"}, {'Z', " 'BIL' (Paid)"},
    };
    std::string list;
    for (const Phrase& phrase : Phrases) {
        if (types.find(phrase.letter) == std::string_view::npos)
            continue;
        // P is first in the table and never takes a leading OR; every other letter takes one only
        // when a phrase is already listed.
        if (phrase.letter != 'P' && !runtime::rtrim(list).empty())
            list += " OR ";
        list += phrase.text;
    }
    return list;
}

} // namespace

// Builds a matcher for this one record only; a loop over many records should build one
// FilterMatcher and reuse it.
int IsTransactionInFilter(std::string_view record, IndexKind kind, const FilterSetup& setup)
{
    return FilterMatcher(setup).Match(record, kind);
}

// The criterion texts are trimmed here once, and the memo is also upper-cased once, so Match does
// not redo this for each record.
FilterMatcher::FilterMatcher(const FilterSetup& setup)
    : setup_(setup), reference_(runtime::rtrim(setup.Reference.view())),
      memo_(runtime::ucase(runtime::rtrim(setup.Comment.view())))
{
}

int FilterMatcher::Match(std::string_view record, IndexKind kind) const
{
    const FilterSetup& setup = setup_;
    // Before FromDate simply fails. After ToDate, a date-ordered scan gets FilterPastToDate so
    // that it can stop, because every later entry of that index is later still.
    if (IsOn(setup.DateOn)) {
        const std::string_view date = RecordField(record, RecordColumns::Date);
        if (!PassesDate(date, setup))
            return FilterFails;
        if (date > setup.ToDate.view())
            return kind == IndexKind::Date ? FilterPastToDate : FilterFails;
    }
    if (IsOn(setup.RefOn) && !PassesReference(record))
        return FilterFails;
    // The type letter is checked even when TypeOn is off, so a set-up whose Types holds no letters
    // passes nothing.
    if (!PassesType(record) || !PassesCodes(record))
        return FilterFails;
    // AmountOp is passed as stored; a code outside the operator table makes AmountPasses accept
    // every amount.
    if (IsOn(setup.AmountOn) && !AmountPasses(setup.AmountOp, RecordMoney(record), setup.Amount))
        return FilterFails;
    // The record's mark is turned into -1 or 0 and must equal RecState exactly.
    if (IsOn(setup.RecOn) && ToFlag(RecordFlag(record, RecordColumns::Reconciled)) != setup.RecState)
        return FilterFails;
    // The padding of a short memo is blanks, which a text without trailing blanks never ends in.
    if (IsOn(setup.CommentOn)
        && runtime::findUpperCased(RecordField(record, RecordColumns::Memo), memo_) == std::string_view::npos)
        return FilterFails;
    return FilterPasses;
}

// The reference upper-cased contains the criterion as given; a blank criterion asks for a blank
// reference.
bool FilterMatcher::PassesReference(std::string_view record) const
{
    const std::string_view reference = RecordField(record, RecordColumns::Reference);
    // With a blank criterion, the reference passes only when it holds nothing but blanks, or holds
    // nothing at all, as on a short line.
    if (reference_.empty())
        return reference.find_first_not_of(' ') == std::string_view::npos;
    return runtime::findUpperCased(reference, reference_) != std::string_view::npos;
}

bool FilterMatcher::PassesType(std::string_view record) const
{
    // An empty type field gives an empty letter and fails at once. Otherwise the one-letter view
    // is searched for in Types. Example: a paid INV gives "Y", which passes only when Types holds
    // Y.
    const std::string_view letter =
        FilterTypeLetter(RecordField(record, RecordColumns::Type), RecordFlag(record, RecordColumns::Paid));
    return !letter.empty() && setup_.Types.view().find(letter) != std::string_view::npos;
}

bool FilterMatcher::PassesCodes(std::string_view record) const
{
    const FilterSetup& setup = setup_;
    // A code criterion that is off is skipped. Those that are on must all match, and the first one
    // that does not match ends the test.
    return (!IsOn(setup.BankOn) || RecordCodeIs(record, RecordColumns::Bank, setup.BankCode.view())) &&
           (!IsOn(setup.CustOn) || RecordCodeIs(record, RecordColumns::Customer, setup.CustCode.view())) &&
           (!IsOn(setup.VATOn) || RecordCodeIs(record, RecordColumns::VAT, setup.VATCode.view())) &&
           (!IsOn(setup.CatOn) || RecordCodeIs(record, RecordColumns::Category, setup.CatCode.view()));
}

std::string DescribeFilterSetup(const FilterSetup& setup)
{
    std::string s;
    // The date clause opens the text without " AND ", since nothing comes before it.
    if (IsOn(setup.DateOn)) {
        s += "Date between " + FormatYmdAsDisplayDate(setup.FromDate.view()) + " and " +
             FormatYmdAsDisplayDate(setup.ToDate.view());
        s += CrLf;
    }
    // Trailing blanks of the fixed-width texts are dropped inside the quotes.
    const auto quoted = [](std::string_view text) { return "'" + runtime::rtrim(text) + "'"; };
    if (IsOn(setup.RefOn))
        AppendClause(s, " Reference like " + quoted(setup.Reference.view()));
    if (IsOn(setup.BankOn))
        AppendClause(s, " Bank Code = " + quoted(setup.BankCode.view()));
    if (IsOn(setup.CustOn))
        AppendClause(s, " Customer Code = " + quoted(setup.CustCode.view()));
    if (IsOn(setup.VATOn))
        AppendClause(s, " VAT Code = " + quoted(setup.VATCode.view()));
    if (IsOn(setup.CatOn))
        AppendClause(s, " Category = " + quoted(setup.CatCode.view()));
    if (IsOn(setup.TypeOn))
        AppendClause(s, " Transaction Type is " + TypeList(setup.Types.view()));
    // The comment is shown upper-cased, which is how the matcher compares it.
    if (IsOn(setup.CommentOn))
        AppendClause(s, " Comment contains " + quoted(runtime::ucase(setup.Comment.view())));
    // The operator goes through ShownAmountOperator, so a stored code outside the table reads "=".
    if (IsOn(setup.AmountOn))
        AppendClause(s, " Amount " + std::string(OperatorText(ShownAmountOperator(setup.AmountOp))) + " " + FormatAmountGeneral(setup.Amount));
    if (IsOn(setup.RecOn))
        AppendClause(s, IsOn(setup.RecState) ? " transaction is reconciled" : " transaction is unreconciled");

    // When no criterion is on, the text is empty or blank.
    if (runtime::rtrim(s).empty())
        return "Select All Transactions";
    return "Select Transactions where " + std::string(CrLf) + s;
}

bool IsFilterCustomised(Book& book, const FilterSetup& setup, std::string_view name)
{
    const std::string trimmed = runtime::rtrim(name);
    // These names never stand for a stored set-up, so the set-up counts as customised.
    if (trimmed.empty() || trimmed == CurrentFilterName || trimmed == CustomisedFilterName)
        return true;
    FilterSetup stored;
    // The answer is ignored. When the name is not found, a message is shown and `stored` stays
    // default-made (cleared), and the comparison is made against that.
    FindFilterSetup(book, name, stored);
    // The dialog always shows the type criterion on and the matcher applies the letters whatever
    // it says, so a set-up stored with it off is the same set-up.
    FilterSetup shown = setup;
    stored.TypeOn = FlagTrue;
    shown.TypeOn = FlagTrue;
    // Because descriptions are compared, fields they leave out can differ without the set-up
    // counting as customised: the name, the operators other than the amount's, PaidA and PaidB.
    return DescribeFilterSetup(stored) != DescribeFilterSetup(shown);
}

// Only renames the current filter; its criteria and the query index are left as they are.
void CustomiseCurrentFilter(Book& book)
{
    book.ledger.Filters.CurrentFilter.Name = CustomisedFilterName;
    book.changes.Announce(BookChange::FilterCustomised);
}

} // namespace core
