/*
 * Reads two Coinjar export layouts into the book's code tables and transactions: "CJ4" with
 * line-counted blocks and "CJ4/3" with headed sections. Each import runs inside
 * importAllOrNothing, which snapshots the book and restores it when the run returns false or
 * throws CoinjarImportStopped, so a part-read file adds nothing. CoinjarFile hands out the file's
 * lines in order and throws past the last one. Codes go through importCode, which skips codes
 * already present. Transactions are gathered in a NewTransactionLines and join the book only after
 * the whole file is read.
 */
#include "datafile/CoinjarImport.h"

#include <array>

#include "core/Book.h"
#include "core/BusyPointer.h"
#include "core/CodeLines.h"
#include "core/CodeTableEdits.h"
#include "core/ListSearch.h"
#include "core/MoneyFormat.h"
#include "core/TextTests.h"
#include "core/TransactionLinesAdd.h"
#include "datafile/BookSnapshot.h"
#include "datafile/CoinjarEntry.h"
#include "datafile/ExchangeFileReading.h"
#include "runtime/Number.h"
#include "runtime/PathText.h"
#include "runtime/Text.h"

namespace datafile {

namespace {

constexpr std::array<std::string_view, 12> MonthAbbreviations = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Only the first three characters are compared, case-sensitively: "Janet" counts as a heading,
// "JAN" does not.
bool isMonthHeading(std::string_view line)
{
    for (std::string_view month : MonthAbbreviations)
        if (line.substr(0, 3) == month)
            return true;
    return false;
}

// Bank and customer lines keep their first 27 characters. A VAT line keeps its 3-character code, a
// blank and 20 characters from position 17. A category keeps its line without trailing blanks. The
// final return serves only a kind outside the switch.
std::string mirrorText(core::CodeKind kind, const std::string& line)
{
    switch (kind) {
    case core::CodeKind::Bank:
    case core::CodeKind::Customer: return runtime::left(line, 27);
    case core::CodeKind::Vat: return runtime::left(line, 3) + " " + runtime::mid(line, 17, 20);
    case core::CodeKind::Category: return runtime::rtrim(line);
    }
    return line;
}

// A code entry as read: its code, name and the text of its amount (a bank account's balance, a VAT
// code's rate).
struct CodeEntry {
    std::string code;
    std::string name;
    // The amount text stays empty for categories and customers; balance and rate are read only for
    // bank and VAT entries.
    std::string amountText{};

    // A balance is money, read from its digits to the penny; a rate is a number.
    core::Money balance() const { return core::MoneyOfText(amountText); }
    double rate() const { return runtime::val(amountText); }
};

// The text is trimmed so that a padded field reads as its number.
CodeEntry withAmount(CodeEntry entry, std::string_view text)
{
    entry.amountText = runtime::trim(text);
    return entry;
}

// A balance or rate is stored in an amount column: one wider would be cut or push the name along,
// so the import is refused whole, naming the entry and the value.
void refuseAmountWiderThanItsField(core::Book& book, core::CodeKind kind, const std::string& code,
                                   const CodeEntry& entry)
{
    const bool bank = kind == core::CodeKind::Bank;
    // A bank balance is checked as money to the penny and a VAT rate as a plain number, both
    // against the same amount column.
    if (bank ? core::FitsAmountColumn(entry.balance()) : core::FitsAmountColumn(entry.rate()))
        return;
    book.messages.ShowErrorBox(std::string(bank ? "Coinjar bank account '" : "Coinjar VAT code '")
                               + runtime::rtrim(code) + (bank ? "' : balance '" : "' : rate '") + entry.amountText
                               + "' does not fit its field");
    // The message is shown first because importAllOrNothing's catch shows nothing. Throwing lets a
    // refusal deep inside a block loop still restore the book.
    throw CoinjarImportStopped();
}

// Adds a code unless a code of the same key is in its table already.
void importCode(core::Book& book, core::CodeKind kind, const CodeEntry& entry)
{
    core::CodeTables& codes = book.codes;
    const int width = core::CodeWidth(kind);
    // The code is trimmed, upper-cased and padded to its kind's width before the search, so " ab"
    // and "AB  " find the same entry. A duplicate is skipped silently and keeps the book's name
    // and amount.
    const std::string code = runtime::padRight(runtime::ucase(runtime::trim(entry.code)), width);
    if (core::FindListItem(codes.table(kind), code, width) >= 0)
        return;
    // Only a code that will be added is checked, so an oversized amount on a code the book already
    // has does not stop the import.
    if (kind == core::CodeKind::Bank || kind == core::CodeKind::Vat)
        refuseAmountWiderThanItsField(book, kind, code, entry);
    std::string line;
    switch (kind) {
    case core::CodeKind::Bank: {
        core::BankAccountRecord record;
        record.Code = code;
        record.Name = entry.name;
        // A new bank account is dated as opened today, by the services clock.
        record.DateOpened = runtime::format(book.services().now(), "dd/Mmm/yyyy");
        record.StartBalance = entry.balance();
        line = core::FormatBankAccountLine(record);
        break;
    }
    case core::CodeKind::Vat: {
        core::VatCodeRecord record;
        record.Code = code;
        record.Rate = entry.rate();
        record.Name = entry.name;
        line = core::FormatVatCodeLine(record);
        break;
    }
    case core::CodeKind::Customer: {
        core::CustomerRecord record;
        record.Code = code;
        record.Name = entry.name;
        line = core::FormatCustomerLine(record);
        break;
    }
    case core::CodeKind::Category: {
        core::CategoryRecord record;
        record.Code = code;
        record.Name = entry.name;
        line = core::FormatCategoryLine(record);
        break;
    }
    }
    // The line goes into the table and its mirror text into the mirror together, then the windows
    // are told which table changed.
    core::AddCodeLine(book.messages, codes.table(kind), codes.mirror(kind), line, mirrorText(kind, line), width);
    book.changes.AnnounceCodeTable(kind);
}

// A "CJ4/3" code line: the code's columns, the name in 6-25, an amount in 47-58.
CodeEntry coinjar43CodeEntry(core::CodeKind kind, std::string_view line)
{
    // The code width is 1 for a bank, 2 for a category, 3 for VAT and 4 for a customer. The name
    // is always 20 characters from column 6 and the amount 12 from column 47; only bank and VAT
    // entries use the amount.
    const int codeWidth = kind == core::CodeKind::Bank ? 1 : kind == core::CodeKind::Category ? 2
                                                         : kind == core::CodeKind::Vat      ? 3
                                                                                            : 4;
    return withAmount({runtime::left(line, codeWidth), runtime::mid(line, 6, 20)}, runtime::mid(line, 47, 12));
}

int countLine(CoinjarFile& file)
{
    // The number heading a CJ4 block tells how many entries follow it; a count of 0 or less makes
    // the next loop read none.
    return runtime::toInt32(runtime::val(file.readLine()));
}

// Runs an import over a snapshot of the book: any failure puts the book back as it was.
template <class Run> bool importAllOrNothing(core::Book& book, Run run)
{
    const core::BusyPointer busy(book.services());
    const BookSnapshot before(book);
    bool imported = false;
    try {
        // A false result follows a message that the run showed itself. CoinjarImportStopped
        // follows a message shown where it was thrown, or an input box left blank.
        imported = run();
    } catch (const CoinjarImportStopped&) {
        imported = false;
    }
    // Only a run that returned true marks the book changed as imported.
    if (imported)
        book.MarkChanged(core::BookChange::Imported);
    else
        before.Restore(book);
    return imported;
}

} // namespace

CoinjarFile::CoinjarFile(const std::filesystem::path& path) : text_(ReadExchangeText(path)) {}

void CoinjarFile::RequireWhole() const
{
    // A last line without its line end means the file was cut, so nothing is read from it; the
    // message names the final line.
    if (!text_.lastLineEnded)
        throw ExchangeFileError("the file ends inside line " + std::to_string(lineCount()) + ": it is cut short");
}

std::string_view CoinjarFile::readLine()
{
    // Reading past the last line throws as reading past end of file does, and each import shows
    // this as its import error. A block count larger than the file holds ends there.
    if (atEnd())
        throw runtime::Error(runtime::InputPastEndOfFile);
    return text_.lines[next_++];
}

bool CoinjarFile::FindCoinjarSection(const std::string& heading)
{
    // Scans forward from the current line, consuming lines and ignoring trailing blanks on both
    // sides. A missing heading leaves the file at its end, so every later search fails too.
    while (!atEnd())
        if (runtime::rtrim(readLine()) == runtime::rtrim(heading))
            return true;
    return false;
}

void CoinjarFile::SkipFourLines()
{
    // The four lines after a section heading are passed over unread; fewer than four remaining
    // throws.
    for (int line = 0; line < 4; ++line)
        readLine();
}

bool CoinjarFile::ReadCoinjarCodeLines(core::Book& book, core::CodeKind kind)
{
    // A code block ends at its first blank line or at end of file.
    while (!atEnd()) {
        const std::string_view line = readLine();
        if (core::IsBlank(line))
            break;
        importCode(book, kind, coinjar43CodeEntry(kind, line));
    }
    return true;
}

bool CoinjarFile::ReadCoinjarEntryLines(core::Book& book, const std::string& heading, core::NewTransactionLines& added)
{
    // Standard entries get the prefix "JAN-90 ", so the month and year columns hold a fixed
    // placeholder date, and each entry is added as a standing order. Other blocks put their month
    // heading, padded to six, and a space before each entry.
    const bool standingOrders = heading == "Standi";
    const std::string prefix = (standingOrders ? "JAN-90" : runtime::padRight(heading, 6)) + " ";
    // One entry text for the whole block, so its room is made once.
    std::string entry;
    core::TransactionFields fields;
    while (!atEnd()) {
        const std::string_view line = readLine();
        if (core::IsBlank(line))
            break;
        // assign reuses the entry string's room. The prefix puts the heading's month and year
        // where the CJ4/3 columns read them.
        entry.assign(prefix).append(line);
        // A refused entry has already shown its message and is skipped; the rest of the block is
        // still read.
        if (ParseCoinjar43Line(book, entry, fields))
            AddCoinjarEntry(book, fields, standingOrders, added);
    }
    return true;
}

std::string CoinjarFile::FindNextMonthHeading()
{
    while (!atEnd()) {
        const std::string_view line = readLine();
        if (isMonthHeading(line))
            return runtime::left(line, 6);
    }
    // "*ERROR" is the value the caller's loop stops on when no further heading remains.
    return "*ERROR";
}

bool ImportCoinjar4File(core::Book& book, const std::filesystem::path& path, const CoinjarChoices& choices)
{
    return importAllOrNothing(book, [&] {
        try {
            CoinjarFile file(path);
            file.RequireWhole();
            // The first line must read "CJ4", ignoring case and trailing blanks. The second line
            // is passed over unread.
            if (runtime::ucase(runtime::rtrim(file.readLine())) != "CJ4") {
                book.messages.ShowErrorBox("'" + runtime::textOfPath(path) + "' does not appear to be a Coinjar 3 File");
                return false;
            }
            file.readLine();
            // Four counted blocks follow: categories as code and name lines; accounts as code,
            // name and balance; two-line entries that are read and dropped; VAT codes as code,
            // name and rate. Every block is read even when its choice is off, so the file stays in
            // step for the next block.
            for (int entry = countLine(file); entry > 0; --entry) {
                CodeEntry category{runtime::left(file.readLine(), 4), std::string(file.readLine())};
                if (choices.Categories)
                    importCode(book, core::CodeKind::Category, category);
            }
            for (int entry = countLine(file); entry > 0; --entry) {
                CodeEntry account{runtime::left(file.readLine(), 6), std::string(file.readLine())};
                account = withAmount(std::move(account), file.readLine());
                if (choices.Accounts)
                    importCode(book, core::CodeKind::Bank, account);
            }
            for (int entry = countLine(file); entry > 0; --entry) {
                file.readLine();
                file.readLine();
            }
            for (int entry = countLine(file); entry > 0; --entry) {
                CodeEntry vat{runtime::left(file.readLine(), 3), std::string(file.readLine())};
                vat = withAmount(std::move(vat), file.readLine());
                if (choices.VatCodes)
                    importCode(book, core::CodeKind::Vat, vat);
            }
            // Holds the last "Sta..." or month line padded to six; entries before any heading get
            // six blanks.
            std::string heading = runtime::space(6);
            core::NewTransactionLines added;
            added.Reserve(file.lineCount());
            while (choices.Transactions && !file.atEnd()) {
                const std::string_view line = file.readLine();
                const std::string start = runtime::rtrim(runtime::left(line, 3));
                if (start == "Sta" || isMonthHeading(start)) {
                    heading = runtime::padRight(line, 6);
                    continue;
                }
                // Lines whose first three characters are blank are skipped. The first other line
                // lacking either entry marker ends the transactions.
                if (start.empty())
                    continue;
                if (LacksEntryMarkers(line))
                    break;
                core::TransactionFields fields;
                const CoinjarEntryKind kind = ParseCoinjar4Line(book, heading + " " + std::string(line), fields);
                if (kind != RefusedEntry)
                    AddCoinjarEntry(book, fields, kind == StandingOrderEntry, added);
            }
            // Entries join the book only here, so a stop earlier in the file leaves none added
            // before the restore.
            added.AddTo(book);
            return true;
        } catch (const CoinjarImportStopped&) {
            // Rethrown so that importAllOrNothing restores the book without a second message.
            throw;
        } catch (const runtime::Error& error) {
            book.messages.ShowErrorBox("Import error : " + error.description());
            return false;
        }
    });
}

bool ImportCoinjar43File(core::Book& book, const std::filesystem::path& path, const CoinjarChoices& choices)
{
    struct CodeSection {
        bool chosen;
        core::CodeKind kind;
        const char* heading;
        const char* missing;
        const char* failed;
    };
    const CodeSection sections[] = {
        {choices.Accounts, core::CodeKind::Bank, "Account codes:", "Importing CJ4 file - No Account codes section",
         "Failed to import CJ4 Account Codes"},
        {choices.Customers, core::CodeKind::Customer, "Sub-Account codes:",
         "Importing CJ4 File - No Sub-Account codes section", "Failed to import Sub-Account Codes"},
        {choices.Categories, core::CodeKind::Category, "Class codes:", "Importing CJ4 File - No Class codes section",
         "Failed to import Class Codes"},
        {choices.VatCodes, core::CodeKind::Vat, "VAT codes:", "Importing CJ4 File - No VAT codes section",
         "Failed to import VAT Codes"},
    };
    return importAllOrNothing(book, [&] {
        const auto stop = [&](const std::string& message) {
            book.messages.ShowErrorBox(message);
            return false;
        };
        try {
            CoinjarFile file(path);
            file.RequireWhole();
            // Chosen sections are sought in this order, each scan starting where the last stopped,
            // so a section placed earlier in the file than the one before it is not found.
            for (const CodeSection& section : sections) {
                if (!section.chosen)
                    continue;
                if (!file.FindCoinjarSection(section.heading))
                    return stop(section.missing);
                file.SkipFourLines();
                if (!file.ReadCoinjarCodeLines(book, section.kind))
                    return stop(section.failed);
            }
            // With transactions not chosen, the run ends after the code sections without looking
            // for entries.
            if (!choices.Transactions)
                return true;
            if (!file.FindCoinjarSection("Standard Entries"))
                return stop("Importing CJ4 File - No Standard Entries section");
            core::NewTransactionLines added;
            added.Reserve(file.lineCount());
            if (!file.ReadCoinjarEntryLines(book, "Standi", added))
                return stop("Failed to import Standard Entries");
            // Month blocks are read in turn until no further heading is found before the end of
            // the file.
            for (std::string heading = file.FindNextMonthHeading(); heading != "*ERROR";
                 heading = file.FindNextMonthHeading())
                if (!file.ReadCoinjarEntryLines(book, heading, added))
                    return stop("Failed to import transactions for month" + heading);
            added.AddTo(book);
            return true;
        } catch (const CoinjarImportStopped&) {
            throw;
        } catch (const runtime::Error& error) {
            book.messages.ShowErrorBox("Import CJ4 File : " + error.description());
            return false;
        }
    });
}

} // namespace datafile
