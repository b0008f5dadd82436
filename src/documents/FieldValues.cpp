/*
 * Fills template fields. A field whose first three characters are a known "~" tag becomes a value,
 * and any other text comes back unchanged. Transaction values come from a DocumentSource, built
 * either from a stored record or from the shown transaction, so both paths share one set of tag
 * rules. FieldValue answers company tags without building the source and builds it only for other
 * tags. ValueOrReported turns a runtime error into a message box naming the record number or a
 * negative source number, and gives an empty value.
 */
#include "documents/FieldValues.h"

#include <string_view>

#include "core/Balances.h"
#include "core/Book.h"
#include "core/BusyPointer.h"
#include "core/CodeKind.h"
#include "core/CodeList.h"
#include "core/CodeTableEdits.h"
#include "core/DateText.h"
#include "core/MoneyFormat.h"
#include "core/RecordField.h"
#include "core/SplitEntry.h"
#include "core/SplitText.h"
#include "core/TransactionRecord.h"
#include "core/Vat.h"
#include "datafile/LineBreakEscape.h"
#include "runtime/Date.h"
#include "runtime/Error.h"
#include "runtime/Format.h"
#include "runtime/Number.h"
#include "runtime/Text.h"

namespace documents {

namespace {

constexpr std::string_view SplitMarker = "SPL";

// The transaction a document is about, whichever source it comes from.
struct DocumentSource {
    // The amount with VAT included; TransactionValue derives the net and VAT from it.
    core::Money Gross;
    std::string VatCode;
    std::string VatShown; // "~VC": the record's code, or the edit box's code and name
    core::Money StoredVat; // what a split transaction keeps as its VAT
    std::string Customer;
    std::string Reference;
    std::string Date;
    std::string Memo;
    // The split entries' fixed-width text, SplitEntryWidth characters per entry, as
    // FormatSplitText reads it.
    std::string Splits;
};

// An id missing from the table raises subscript-out-of-range, which is reported against that id.
DocumentSource FromRecord(const core::Book& book, std::int16_t id)
{
    const core::TransactionTable& table = book.ledger.Transactions;
    if (!table.Contains(id))
        throw runtime::Error(runtime::SubscriptOutOfRange);
    const std::string_view line = table.Line(id);
    namespace rc = core::RecordColumns;
    DocumentSource source;
    source.Gross = core::RecordMoney(line);
    source.VatCode = core::PaddedRecordField(line, rc::VAT);
    source.VatShown = source.VatCode;
    source.StoredVat = core::RecordMoneyColumn(line, rc::VATAmount);
    source.Customer = core::PaddedRecordField(line, rc::Customer);
    source.Reference = core::PaddedRecordField(line, rc::Reference);
    source.Date = core::FormatYmdAsDisplayDate(core::PaddedRecordField(line, rc::Date));
    source.Memo = core::PaddedRecordField(line, rc::Memo);
    datafile::UnescapeLineBreaks(source.Memo);
    // The split entries follow the record's fixed part: with a count of 3, they are the
    // 3*SplitEntryWidth characters starting just past RecordFixedLength.
    const int splitCount = runtime::toInt16(core::RecordNumber(line, rc::SplitCount));
    source.Splits = runtime::mid(line, core::RecordFixedLength + 1, splitCount * core::SplitEntryWidth);
    return source;
}

DocumentSource FromShown(const ShownTransaction& shown)
{
    DocumentSource source;
    source.Gross = shown.Amount;
    // Only the first three characters of the shown VAT text drive the rate, while ~VC prints the
    // whole text; the customer is cut to its six-character code.
    source.VatCode = runtime::left(shown.VAT, 3);
    source.VatShown = shown.VAT;
    source.StoredVat = shown.VATAmount;
    source.Customer = runtime::left(shown.Customer, 6);
    source.Reference = shown.Reference;
    source.Date = shown.Date;
    source.Memo = shown.Memo;
    source.Splits = shown.Splits;
    return source;
}

// The tags whose values do not depend on a transaction: the mail-merge customer has them.
bool IsCustomerOrCompanyTag(std::string_view tag)
{
    for (std::string_view own : {"~CN", "~CA", "~KI", "~KB", "~DD", "~YN", "~YA", "~YT"}) {
        if (tag == own)
            return true;
    }
    return false;
}

bool IsTag(std::string_view tag)
{
    // Any three leading characters outside this list make the field plain text.
    for (std::string_view known : {"~TG", "~TN", "~TV", "~CN", "~CA", "~TR", "~VC", "~VR", "~DT", "~DD", "~YN", "~YA",
                                   "~YT", "~ID", "~IN", "~IV", "~IG", "~TM", "~IC", "~VT", "~NT", "~GT", "~KI", "~KB"}) {
        if (tag == known)
            return true;
    }
    return false;
}

// Today's date and the company's details: the same whatever the source.
bool IsCompanyTag(std::string_view tag)
{
    return tag == "~DD" || tag == "~YN" || tag == "~YA" || tag == "~YT";
}

std::string CustomerOrCompanyValue(core::Book& book, std::string_view tag, const std::string& customer)
{
    if (tag == "~CN")
        return core::GetCodeName(book, customer, core::CodeKind::Customer);
    if (tag == "~CA")
        return core::GetCustomerAddress(book, customer);
    // ~KI and ~KB share one sum: it fills `invoices` through its out-parameter and returns the
    // balance.
    if (tag == "~KI" || tag == "~KB") {
        const core::BusyPointer busy(book.services());
        core::Money invoices;
        const core::Money balance = core::SumCustomerOutstanding(book, customer, invoices);
        return core::FormatAmountGrouped(tag == "~KI" ? invoices : balance);
    }
    if (tag == "~DD")
        return runtime::format(book.services().now(), "dd/Mmm/yyyy");
    if (tag == "~YN")
        return runtime::trim(book.company.CompanyName.view());
    if (tag == "~YA")
        return runtime::trim(book.company.CompanyAddress);
    // Callers pass only customer or company tags, so the one tag that reaches here is ~YT.
    return runtime::trim(book.company.CompanyPhone);
}

// Maps each split tag to the column FormatSplitText prints. ~VT is the only tag that reaches
// TransactionValue's last line without being listed here, so it gets 8.
int SplitColumn(std::string_view tag)
{
    if (tag == "~ID") return 1;
    if (tag == "~IN") return 2;
    if (tag == "~IV") return 3;
    if (tag == "~IG") return 4;
    if (tag == "~IC") return 5;
    if (tag == "~NT") return 6;
    if (tag == "~GT") return 7;
    return 8; // "~VT"
}

std::string TransactionValue(core::Book& book, std::string_view tag, const DocumentSource& source)
{
    const platform::ListModel& vatCodes = book.codes.ListVATCodes;
    const double rate = core::GetCodeListValue(vatCodes, source.VatCode);
    // The VAT is worked out before any tag is checked: a split source uses its stored VAT, and any
    // other source works it from the gross and the code's rate. A gross of 120 with a VAT of 20
    // gives ~TN 100.
    const core::Money vat = source.VatCode == SplitMarker ? source.StoredVat : core::VatOfGross(rate, source.Gross);
    if (tag == "~TG") return core::FormatAmountGrouped(source.Gross);
    if (tag == "~TN") return core::FormatAmountGrouped(source.Gross - vat);
    if (tag == "~TV") return core::FormatAmountGrouped(vat);
    if (tag == "~TR") return source.Reference;
    if (tag == "~VC") return source.VatShown;
    // A rate of 17.5 prints as "000000017.50".
    if (tag == "~VR") return runtime::format(rate, "000000000.00");
    if (tag == "~DT") return source.Date;
    if (tag == "~TM") return source.Memo;
    return core::FormatSplitText(SplitColumn(tag), source.Splits, vatCodes);
}

// The letter's value of `text`: only the customer's and the company's tags are filled.
std::string LetterValue(core::Book& book, const core::FixedText<6>& customer, const std::string& text)
{
    // Only the first three characters are matched, so "~CNxyz" is replaced whole by the customer's
    // name, and transaction tags stay as written, since a letter has no transaction.
    const std::string tag = runtime::left(text, 3);
    if (!IsTag(tag) || !IsCustomerOrCompanyTag(tag))
        return text;
    return CustomerOrCompanyValue(book, tag, customer.str());
}

// The transaction's value of `text`; `transaction` gives it, read only when a tag needs it.
template <class Transaction>
std::string FieldValue(core::Book& book, const std::string& text, const Transaction& transaction)
{
    const std::string tag = runtime::left(text, 3);
    if (!IsTag(tag))
        return text;
    // Company tags are answered before the source is built, so ~DD and the company's details still
    // print when the record cannot be read.
    if (IsCompanyTag(tag))
        return CustomerOrCompanyValue(book, tag, {});
    const DocumentSource source = transaction();
    if (IsCustomerOrCompanyTag(tag))
        return CustomerOrCompanyValue(book, tag, source.Customer);
    return TransactionValue(book, tag, source);
}

// The numbers a failure names the sources outside the transaction table by, which no record has.
enum class UnstoredSource : std::int16_t { MailMergeCustomer = -100, ShownTransaction = -99 };

// A failure is reported with the source's number: a stored transaction's record number, or the
// number of an unstored source.
template <class Value>
std::string ValueOrReported(core::Book& book, std::int16_t id, const std::string& text, const Value& value)
{
    // Only runtime::Error is caught; any other exception goes on to the caller.
    try {
        return value();
    } catch (const runtime::Error& error) {
        book.messages.ShowErrorBox("Error extracting invoice details for ID = " + runtime::signedText(id) +
                                   ", text = " + text + " : " + error.description());
    }
    return {};
}

template <class Value>
std::string ValueOrReported(core::Book& book, UnstoredSource source, const std::string& text, const Value& value)
{
    // The enum's value becomes the reported id, so a failure shows -100 for the mail-merge
    // customer and -99 for the shown transaction.
    return ValueOrReported(book, static_cast<std::int16_t>(source), text, value);
}

} // namespace

std::string GetTemplateFieldValue(core::Book& book, std::int16_t id, const std::string& text)
{
    return ValueOrReported(book, id, text, [&] {
        return FieldValue(book, text, [&] { return FromRecord(book, id); });
    });
}

std::string GetTemplateFieldValue(core::Book& book, const ShownTransaction& shown, const std::string& text)
{
    return ValueOrReported(book, UnstoredSource::ShownTransaction, text,
                           [&] { return FieldValue(book, text, [&] { return FromShown(shown); }); });
}

std::string GetLetterFieldValue(core::Book& book, const core::FixedText<6>& customer, const std::string& text)
{
    return ValueOrReported(book, UnstoredSource::MailMergeCustomer, text,
                           [&] { return LetterValue(book, customer, text); });
}

} // namespace documents
