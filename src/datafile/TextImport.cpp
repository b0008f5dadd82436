#include "datafile/TextImport.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/Book.h"
#include "core/BusyPointer.h"
#include "core/CodeLines.h"
#include "core/CodeTableEdits.h"
#include "core/DateText.h"
#include "core/Money.h"
#include "core/TransactionEdits.h"
#include "core/TransactionLinesAdd.h"
#include "datafile/ExchangeFileReading.h"
#include "datafile/LineBreakEscape.h"
#include "datafile/SplitLinesNote.h"
#include "runtime/Number.h"
#include "runtime/NumberScan.h"
#include "runtime/Text.h"

namespace datafile {

namespace {

constexpr int CustomerMirrorWidth = 27;

std::string_view item(ImportItems values, std::size_t number)
{
    return number >= 1 && number <= values.size() ? values[number - 1] : std::string_view{};
}

// The number at an item's start (blanks skipped, an optional sign, digits and one decimal point; no
// exponent), which reads as 0 when there is none. `whole` is false when anything but blanks follows
// it, or when the item holds something other than blanks yet no digit.
struct ItemNumber {
    std::string_view text; // up to the number's end: an exponent after it is not read
    runtime::NumberSpan span;
    bool whole = true;

    double value() const { return runtime::numberValue(text, span); }
    // An amount straight from its digits, so a long one is rounded once, to the penny.
    core::Money money() const { return core::MoneyOfNumber(text, span); }
};

ItemNumber readItemNumber(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return {};
    const runtime::NumberSpan number = runtime::scanNumber(text, start);
    const bool whole = number.hasDigits && text.find_first_not_of(' ', number.end) == std::string_view::npos;
    return {text.substr(0, number.end), number, whole};
}

core::Money moneyItem(ImportItems values, std::size_t number)
{
    return readItemNumber(item(values, number)).money();
}

bool flag(ImportItems values, std::size_t number)
{
    return item(values, number) == "Y";
}

// What a transaction's numeric and date items read as, each item read once: a record is checked
// before any is added, and assembled from what the check read.
struct TransactionValues {
    core::Money amount;
    core::Money amountPaid;
    core::Money vatAmount;
    std::int16_t splitCount = 0;
    // "dd/Mmm/yyyy", or nothing for an item that is no date.
    std::optional<std::string> shownDate;
};

// A date written out ("15 March 2025") is read whole, in its own year, and shown as the edit box
// shows it.
std::optional<std::string> dateItem(ImportItems values, int currentYear)
{
    return core::ReadDate(item(values, DateItem), currentYear);
}

[[noreturn]] void refuseItem(ImportItems values, std::size_t line, std::size_t number, std::string_view fault)
{
    throw ExchangeFileError("line " + std::to_string(line) + " holds '" + std::string(item(values, number))
                            + "' in field " + std::to_string(number) + ", " + std::string(fault));
}

// A record whose amounts or split count are not numbers of the form read refuses the whole file,
// naming its line (a file's records are its lines); a split count too large for its field raises
// Overflow. So does a date the record cannot keep whole: cut or read in part it would be stored as
// another day or year.
TransactionValues checkedTransactionValues(ImportItems values, std::size_t line, int currentYear)
{
    const auto checkedNumber = [&](std::size_t number) {
        const ItemNumber read = readItemNumber(item(values, number));
        if (!read.whole)
            refuseItem(values, line, number, "which is not a number");
        return read;
    };
    TransactionValues read;
    read.amount = checkedNumber(AmountItem).money();
    read.amountPaid = checkedNumber(AmountPaidItem).money();
    read.vatAmount = checkedNumber(VatAmountItem).money();
    read.splitCount = runtime::toInt16(checkedNumber(SplitCountItem).value());
    read.shownDate = dateItem(values, currentYear);
    if (!read.shownDate && !runtime::trimmedView(item(values, DateItem)).empty())
        refuseItem(values, line, DateItem, "which is not a date");
    return read;
}

// Where a record's codes are, and how much of each item the code keeps.
struct CodeItem {
    std::size_t number;
    int width;
};
constexpr CodeItem TransactionCodeItems[] = {{4, 6}, {5, 6}, {6, 3}, {7, 4}};
constexpr CodeItem CustomerCodeItems[] = {{1, 6}};
constexpr CodeItem CategoryCodeItems[] = {{1, 4}};

// A code the data file cannot keep: the file stores a line break as the bytes 252 253 and reads that
// pair back as one, so such a code would come back as another.
bool isUnkeptCode(ImportItems values, const CodeItem& code)
{
    return HoldsEscapedLineBreak(item(values, code.number).substr(0, static_cast<std::size_t>(code.width)));
}

bool holdsUnkeptCode(ImportItems values, std::span<const CodeItem> codes)
{
    return std::any_of(codes.begin(), codes.end(), [&](const CodeItem& code) { return isUnkeptCode(values, code); });
}

// Such a code refuses the whole file, naming its line.
void checkCodeItems(ImportItems values, std::size_t line, std::span<const CodeItem> codes)
{
    for (const CodeItem& code : codes) {
        if (isUnkeptCode(values, code))
            refuseItem(values, line, code.number,
                       "a code holding the characters 252 253, which a data file reads as a line break");
    }
}

void checkCodeItems(const ImportRecords& records, std::span<const CodeItem> codes)
{
    for (std::size_t r = 0; r < records.size(); ++r)
        checkCodeItems(records[r], r + 1, codes);
}

// The fields of a record as views of its items, Number left blank: the record written from them cuts
// or pads each to its column, so no field is copied first.
core::TransactionFieldViews transactionItems(ImportItems values, const TransactionValues& read)
{
    core::TransactionFieldViews fields;
    // A blank date stays blank for the assembly to refuse.
    fields.Date = read.shownDate ? std::string_view(*read.shownDate) : item(values, DateItem);
    fields.Reference = item(values, 3);
    std::string_view* const codeFields[] = {&fields.Bank, &fields.Customer, &fields.VAT, &fields.Category};
    for (std::size_t k = 0; k < std::size(codeFields); ++k)
        *codeFields[k] = item(values, TransactionCodeItems[k].number);
    fields.Memo = item(values, 8);
    fields.Amount = core::Abs(read.amount);
    fields.Reconciled = flag(values, 10);
    fields.Paid = flag(values, 11);
    fields.AmountPaid = core::Abs(read.amountPaid);
    fields.VATAmount = read.vatAmount;
    // The file carries no split lines: a count without them would promise splits the record lacks.
    fields.SplitCount = 0;
    fields.EEC = flag(values, 15);
    fields.Type = item(values, 16);
    fields.Deleted = false;
    return fields;
}

bool importCodeLines(core::Book& book, core::CodeKind kind, const ImportRecords& records)
{
    const bool customers = kind == core::CodeKind::Customer;
    checkCodeItems(records, customers ? std::span<const CodeItem>(CustomerCodeItems) : CategoryCodeItems);
    const core::BusyPointer busy(book.services());
    std::vector<std::string> lines;
    lines.reserve(records.size());
    for (std::size_t r = 0; r < records.size(); ++r)
        lines.push_back(customers ? FieldsToCustomerLine(records[r]) : FieldsToCategoryLine(records[r]));
    bool added = false;
    for (const std::string& line : lines) {
        const std::string mirrorText = customers ? runtime::left(line, CustomerMirrorWidth) : line;
        if (core::AddCodeLine(book.messages, book.codes.table(kind), book.codes.mirror(kind), line, mirrorText,
                              core::CodeWidth(kind))) {
            added = true;
            book.changes.AnnounceCodeTable(kind);
        }
    }
    if (added)
        book.MarkChanged(core::BookChange::Codes);
    return true;
}

} // namespace

core::TransactionFields FieldsToTransaction(ImportItems values, int currentYear)
{
    TransactionValues read;
    read.shownDate = dateItem(values, currentYear);
    read.amount = moneyItem(values, AmountItem);
    read.amountPaid = moneyItem(values, AmountPaidItem);
    read.vatAmount = moneyItem(values, VatAmountItem);
    return core::FixedWidthFields(transactionItems(values, read));
}

core::TransactionFields FieldsToTransaction(const ImportRecord& values, int currentYear)
{
    const std::vector<std::string_view> views(values.begin(), values.end());
    return FieldsToTransaction(ImportItems(views), currentYear);
}

std::string FieldsToCustomerLine(ImportItems values)
{
    core::CustomerRecord record;
    record.Code = std::string(item(values, 1));
    record.Name = std::string(item(values, 2));
    record.Address = std::string(item(values, 3));
    record.Tel = std::string(item(values, 4));
    record.Fax = std::string(item(values, 5));
    return core::FormatCustomerLine(record);
}

std::string FieldsToCategoryLine(ImportItems values)
{
    core::CategoryRecord record;
    record.Code = std::string(item(values, 1));
    record.Name = std::string(item(values, 2));
    return core::FormatCategoryLine(record);
}

bool ImportTransactions(core::Book& book, const ImportRecords& records)
{
    core::Ledger& ledger = book.ledger;
    if (ledger.Transactions.UpperBound() + static_cast<long>(records.size()) > core::TransactionTable::MaxTransactions) {
        core::ShowTransactionTableFull(book);
        return false;
    }
    // A value that is no number or no date, or too large for its field, refuses the whole file before
    // anything is numbered or shown.
    const int currentYear = book.services().now().year();
    // A code the data file cannot keep is refused once every record's values were read, so a value
    // that is no number or no date is named first wherever it stands. Both are found in one pass.
    std::vector<TransactionValues> checked;
    checked.reserve(records.size());
    std::optional<std::size_t> firstUnkeptCode;
    for (std::size_t r = 0; r < records.size(); ++r) {
        checked.push_back(checkedTransactionValues(records[r], r + 1, currentYear));
        if (!firstUnkeptCode && holdsUnkeptCode(records[r], TransactionCodeItems))
            firstUnkeptCode = r;
    }
    if (firstUnkeptCode)
        checkCodeItems(records[*firstUnkeptCode], *firstUnkeptCode + 1, TransactionCodeItems);
    const core::BusyPointer busy(book.services());
    core::NewTransactionLines added;
    added.Reserve(records.size());
    const core::SequenceCounters countersBefore = book.counters;
    std::size_t addedWithoutSplits = 0;
    try {
        for (std::size_t r = 0; r < records.size(); ++r) {
            core::TransactionFieldViews fields = transactionItems(records[r], checked[r]);
            const double counterBefore = book.counters.TransactionNumberCounter;
            const std::string number = book.counters.TakeNextTransactionNumber();
            fields.Number = number;
            // A refused record gives its number back, so the numbers stay without gaps.
            // The file names no splits: every record is assembled without a tail.
            if (!added.AddRecord(book, fields, {}))
                book.counters.TransactionNumberCounter = counterBefore;
            else if (checked[r].splitCount >= 1)
                ++addedWithoutSplits;
        }
    } catch (...) {
        // Nothing was added: no number was given out either.
        book.counters = countersBefore;
        throw;
    }
    added.AddTo(book);
    if (addedWithoutSplits > 0)
        book.messages.ShowWarningBox(SplitLinesNotCarried("imported", addedWithoutSplits));
    return true;
}

bool ImportCustomers(core::Book& book, const ImportRecords& records)
{
    return importCodeLines(book, core::CodeKind::Customer, records);
}

bool ImportCategories(core::Book& book, const ImportRecords& records)
{
    return importCodeLines(book, core::CodeKind::Category, records);
}

} // namespace datafile
