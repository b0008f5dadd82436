/*
 * Generates the same book on every platform for the benchmarks. A fixed xorshift generator picks
 * each transaction's category, type, customer, bank, amount, VAT code and occasional split.
 * GenerateTransactions only builds fields and split tails, and AddGeneratedTransactions hands them
 * to AddTransaction in order. FillFullBook adds the code tables, then the All Off filter, then the
 * transactions. SaveFullBook writes such a book to a file, and SharedFullBook keeps one filled
 * book for the life of the process.
 */
#include "FullBook.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "ShownBook.h"

#include "core/Book.h"
#include "core/CodeLines.h"
#include "core/CodeTableEdits.h"
#include "core/MoneyFormat.h"
#include "core/SplitEntry.h"
#include "core/StandardFilters.h"
#include "core/TransactionEdits.h"
#include "core/Vat.h"
#include "datafile/DataFile.h"
#include "platform/ScriptedServices.h"
#include "runtime/Date.h"
#include "runtime/Format.h"
#include "runtime/Text.h"

namespace bench {

namespace {

// A small fixed generator, so every platform produces the same book.
class Random {
public:
    std::uint32_t next()
    {
        // Three shift-and-xor steps on the 64-bit state, of which the upper 32 bits are returned.
        // Each step can be undone, so a nonzero state never becomes zero.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<std::uint32_t>(state_ >> 32);
    }
    // The result is 0 to bound-1, so bound must be positive.
    int below(int bound) { return static_cast<int>(next() % static_cast<std::uint32_t>(bound)); }
    // An amount in whole pence between `low` and `high` pounds.
    double pounds(int low, int high) { return (low * 100 + below((high - low) * 100)) / 100.0; }

private:
    std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

struct Purpose {
    std::string_view category;
    std::string_view name;
    std::string_view memo;
    std::string_view type; // "" when either way
};

constexpr std::array<Purpose, 10> Purposes{{
    {"FUEL", "Fuel", "Diesel for the van", "PAY"},
    {"RENT", "Office rent", "Office rent", "PAY"},
    {"STAT", "Stationery", "Stationery and postage", "PAY"},
    {"TELE", "Telephone", "Telephone and broadband", "BIL"},
    {"CLEA", "Cleaning", "Window cleaning", "PAY"},
    {"CONS", "Consultancy", "Consultancy", "INV"},
    {"SALE", "Sales", "Sale of goods", ""},
    {"INSU", "Insurance", "Insurance premium", "BIL"},
    {"REPA", "Repairs", "Repairs to the workshop roof", "BIL"},
    {"WAGE", "Wages", "Wages", "PAY"},
}};
constexpr std::array<std::string_view, 4> Banks{"BANK1", "BANK2", "CASH", "SAVE"};
constexpr std::array<std::string_view, 3> VatCodes{"S", "Z", "E"};
constexpr std::array<std::string_view, 3> VatNames{"Standard rate", "Zero rated", "Exempt"};
constexpr double StandardRate = 20;
constexpr int Customers = 150;
constexpr int Years = 10;

// Only the standard code carries VAT, taken as the VAT part of the gross at 20%; Z and E give a
// zero amount.
core::Money VatOf(std::string_view code, double gross)
{
    return code == "S" ? core::VatOfGross(StandardRate, core::MoneyOfPounds(gross)) : core::Money();
}

std::string TypeFor(const Purpose& purpose, Random& random)
{
    if (!purpose.type.empty())
        return std::string(purpose.type);
    // A roll of 0 to 5 gives RCP, 6 to 8 gives INV and 9 gives PAY. So a purpose with no fixed
    // type is a receipt six times in ten.
    const int roll = random.below(10);
    return roll < 6 ? "RCP" : roll < 9 ? "INV" : "PAY";
}

// Two to four splits whose amounts add up to the gross; the record's VAT is theirs.
void Split(GeneratedTransaction& generated, Random& random)
{
    core::TransactionFields& fields = generated.fields;
    const int count = 2 + random.below(3);
    double rest = fields.Amount.Pounds();
    // The VAT is cleared so that the record's VAT becomes the sum of its splits' VAT, not the VAT
    // of the whole amount.
    fields.VATAmount = core::Money();
    for (int i = 0; i < count; ++i) {
        // Every split but the last takes from one pound up to rest/count + 2 pounds, and the last
        // takes whatever remains, so the amounts add up to the gross. For example, a gross of 100
        // over 2 splits might give 37.41, then 62.59.
        const double amount = i + 1 == count ? rest : random.pounds(1, static_cast<int>(rest / count) + 2);
        rest -= amount;
        const std::string_view code = VatCodes[static_cast<std::size_t>(random.below(3))];
        fields.VATAmount += VatOf(code, amount);
        // Each split adds one entry: a three-digit number, a name padded to 30, the plain amount,
        // the code padded to 3 and four spaces.
        generated.splitTail += runtime::format(i + 1, "000") + runtime::padRight("Part " + std::to_string(i + 1), 30) +
                               core::FormatAmountPlain(core::MoneyOfPounds(amount)) + runtime::padRight(code, 3) + "    ";
    }
    fields.VAT = "SPL";
    fields.SplitCount = static_cast<std::int16_t>(count);
}

// The code and name part of a bank or customer line, as the main window's combos show it.
constexpr int CodeAndNameWidth = 27;

} // namespace

void AddFullBookCodes(core::Book& book)
{
    core::CodeTables& codes = book.codes;
    for (std::string_view code : Banks) {
        core::BankAccountRecord record;
        record.Code = code;
        record.Name = "Account " + std::string(code);
        record.DateOpened = "01/Jan/2015";
        record.StartBalance = core::Money::FromPence(100000);
        const std::string line = core::FormatBankAccountLine(record);
        core::AddCodeLine(book.messages, codes.ListBankAccounts, codes.ComboBank, line,
                          runtime::left(line, CodeAndNameWidth), 6);
    }
    for (std::size_t i = 0; i < VatCodes.size(); ++i) {
        core::VatCodeRecord record;
        record.Code = VatCodes[i];
        record.Rate = VatCodes[i] == "S" ? StandardRate : 0;
        record.Name = VatNames[i];
        core::AddCodeLine(book.messages, codes.ListVATCodes, codes.ComboVAT, core::FormatVatCodeLine(record),
                          std::string(VatCodes[i]) + " " + std::string(VatNames[i]), 3);
    }
    for (int i = 1; i <= Customers; ++i) {
        core::CustomerRecord record;
        // The codes run from CUS001 to CUS150, the same range GenerateTransactions picks from with
        // 1 + below(Customers).
        record.Code = "CUS" + runtime::format(i, "000");
        record.Name = "Customer " + std::to_string(i);
        const std::string line = core::FormatCustomerLine(record);
        core::AddCodeLine(book.messages, codes.ListCustCodes, codes.ComboCustomer, line,
                          runtime::left(line, CodeAndNameWidth), 6);
    }
    for (const Purpose& purpose : Purposes) {
        core::CategoryRecord record;
        record.Code = purpose.category;
        record.Name = purpose.name;
        const std::string line = core::FormatCategoryLine(record);
        core::AddCodeLine(book.messages, codes.ListAnalCodes, codes.ComboAnal, line, line, 4);
    }
}

std::vector<GeneratedTransaction> GenerateTransactions(int count)
{
    Random random;
    const runtime::Date start = *runtime::Date::fromYmd(2015, 1, 1);
    const double days = Years * 365.25;
    // With a count of 1,000, recent is 980, so the last 20 are neither reconciled nor paid.
    const int recent = count - count / 50; // the last weeks are neither paid nor reconciled yet
    std::vector<GeneratedTransaction> transactions;
    transactions.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        GeneratedTransaction generated;
        core::TransactionFields& fields = generated.fields;
        const Purpose& purpose = Purposes[static_cast<std::size_t>(random.below(static_cast<int>(Purposes.size())))];
        // One transaction in eight is dated up to four days before its place in the sequence, so
        // dates mostly rise but not strictly.
        const int late = random.below(8) == 0 ? random.below(5) : 0;
        // Dates are spread evenly over 3652.5 days. With a count of 1,000, transaction 500 falls
        // 1826 days after the start.
        fields.Date = runtime::format(runtime::Date(start.days() + static_cast<int>(i * days / count) - late), "dd/Mmm/yyyy");
        fields.Type = TypeFor(purpose, random);
        // Invoices and bills always name a customer; other types name one about one time in three.
        const bool withCustomer = fields.Type == "INV" || fields.Type == "BIL" || random.below(3) == 0;
        fields.Customer = withCustomer ? "CUS" + runtime::format(1 + random.below(Customers), "000") : "";
        // An invoice's reference is its running number i+1 in six digits, a payment's is a cheque
        // number from CHQ000 to CHQ999, and other types have none.
        fields.Reference = fields.Type == "INV"   ? runtime::format(1 + i, "000000")
                           : fields.Type == "PAY" ? "CHQ" + runtime::format(random.below(1000), "000")
                                                  : "";
        // BANK1 is chosen seven times in ten; otherwise BANK2, CASH or SAVE, evenly.
        fields.Bank = std::string(Banks[static_cast<std::size_t>(random.below(10) < 7 ? 0 : 1 + random.below(3))]);
        fields.Category = std::string(purpose.category);
        fields.Memo = std::string(purpose.memo) + " " + std::to_string(1 + random.below(500));
        fields.Amount = core::MoneyOfPounds(random.pounds(5, 2500));
        fields.VAT = std::string(VatCodes[static_cast<std::size_t>(random.below(3))]);
        fields.VATAmount = VatOf(fields.VAT, fields.Amount.Pounds());
        fields.Reconciled = i < recent && random.below(20) != 0;
        fields.Paid = i < recent && (fields.Type == "INV" || fields.Type == "BIL");
        // About one transaction in thirty is then split, which replaces its VAT code and VAT
        // amount.
        if (random.below(30) == 0)
            Split(generated, random);
        transactions.push_back(std::move(generated));
    }
    return transactions;
}

void AddGeneratedTransactions(core::Book& book, std::vector<GeneratedTransaction> transactions)
{
    for (GeneratedTransaction& generated : transactions)
        core::AddTransaction(book, generated.fields, generated.splitTail);
}

void FillFullBook(core::Book& book, int count)
{
    // The codes come first so that every code a transaction uses already exists when it is added.
    // The filter is set before the transactions because it decides what the query index takes in.
    AddFullBookCodes(book);
    core::StartWithAllOffFilter(book);
    AddGeneratedTransactions(book, GenerateTransactions(count));
}

void SaveFullBook(const std::filesystem::path& path)
{
    ShownBook shown;
    FillFullBook(shown.book);
    if (!datafile::SaveDataFile(path, shown.book, shown.window))
        throw std::runtime_error("the full book could not be saved");
}

core::Book& SharedFullBook()
{
    static platform::ScriptedServices services;
    static core::Book book(services);
    // The comma expression fills the book inside the initialiser of a function-local static, so
    // filling happens once, on the first call. The services and book statics are declared before
    // it, so they exist by then.
    static const bool filled = (FillFullBook(book), true);
    (void)filled;
    return book;
}

} // namespace bench
