/*
 * Prints the four code tables as paged lists: bank accounts, VAT codes, customers and categories.
 * VAT codes and categories print one line per table line through PrintTableList. Bank accounts and
 * customers go through PrintPreparedTableList: each entry is built first by AddressedEntry, which
 * hands back the entry's line count together with a callback that prints it. For the bank list,
 * the row callbacks add each current balance into grandTotal, and the closing-line callback
 * formats that running sum.
 */
#include "reports/CodeListPrint.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Balances.h"
#include "core/Book.h"
#include "core/CodeLines.h"
#include "core/MoneyFormat.h"
#include "reports/PrintedList.h"
#include "reports/PrintedTable.h"
#include "reports/ReportDesk.h"
#include "reports/ReportListHelpers.h"
#include "reports/ReportTitle.h"
#include "runtime/Text.h"

namespace reports {

namespace {

// Column numbers passed to PrintCell, counted from 1; each enum names its table's columns in
// order.
enum BankColumn : int { BankCode = 1, BankName, BankAddress, BankTel, BankOpened, BankStart, BankCurrent };
enum CustomerColumn : int { CustCode = 1, CustName, CustAddress, CustTel, CustFax };
enum CodeTableColumn : int { CodeColumn = 1, NameColumn, RateColumn };

// An address as printed: lines of at most 20 characters, blank-padded, a stored line break ending a
// line early; a line break that leaves the position at the 80th character ends the address there.
std::vector<std::string> AddressLines(std::string_view address)
{
    constexpr int AddressWidth = 80;
    constexpr int LineWidth = 20;
    // Padding to the full 80 characters lets TakeTextLine walk a buffer of fixed length, whatever
    // the stored address holds.
    std::string buffer = runtime::padRight(address, AddressWidth);
    std::vector<std::string> lines;
    int position = 1;
    // The do-while yields at least one line, so even an empty address gives the entry a first cell
    // to print.
    do {
        std::string line;
        position = TakeTextLine(buffer, position, line, LineWidth);
        // Cutting and then padding makes every line exactly 20 characters, however much
        // TakeTextLine returned.
        lines.push_back(runtime::padRight(runtime::left(line, LineWidth), LineWidth));
    } while (position < AddressWidth);
    return lines;
}

// An entry whose address prints in `column`: `printCells` prints the entry's line, given the
// address's first line for its cell; each further address line follows on a line of its own, and
// only when the column is on the page.
PreparedEntry AddressedEntry(const PrintedList& list, int column, std::string_view address,
                             std::function<void(PrintedList&, const std::string&)> printCells)
{
    std::vector<std::string> lines = AddressLines(address);
    // With the address column hidden, only the first line is kept, so the entry takes one line and
    // the count handed back matches what the callback prints.
    if (!list.Column(column).Shown)
        lines.resize(1);
    const int count = static_cast<int>(lines.size());
    // The lines and the cell printer are moved into the callback, so the entry owns them and can
    // be printed after AddressedEntry returns.
    return {count, [column, lines = std::move(lines), printCells = std::move(printCells)](PrintedList& printed) {
                printCells(printed, lines.front());
                for (std::size_t i = 1; i < lines.size(); ++i) {
                    // Each further address line starts a new line; the entry's last line is not
                    // ended here.
                    printed.EndLine();
                    // Continuation lines fill only the address cell; every other column stays
                    // blank.
                    printed.PrintCell(column, lines[i]);
                }
            }};
}

} // namespace

void PrintBankCodeList(ReportDesk& desk)
{
    core::Book& book = desk.book();
    const platform::ListModel& table = book.codes.ListBankAccounts;
    // Captured by reference in the row callbacks and in the closing line. It therefore holds the
    // sum of the current balances of the rows printed before that line is built.
    core::Money grandTotal;
    PrintPreparedTableList(
        desk, BankAccountKind, table, " Bank Codes",
        [&](const PrintedList& list, int index) {
            const core::BankAccountRecord account = core::ParseBankAccountLine(table.List(index));
            // The parsed account is copied into the callback, while the book and the running total
            // are shared by reference.
            return AddressedEntry(list, BankAddress, account.Address.view(), [&book, &grandTotal, account](PrintedList& printed, const std::string& firstAddressLine) {
                printed.PrintCell(BankCode, account.Code.str());
                printed.PrintCell(BankName, account.Name.str());
                printed.PrintCell(BankAddress, firstAddressLine);
                printed.PrintCell(BankTel, account.Tel.str());
                printed.PrintCell(BankOpened, account.DateOpened.str());
                printed.PrintAmountCell(BankStart, core::FormatAmountGrouped(account.StartBalance));
                // Only reconciled transactions count; the balance column of the line is not used.
                core::Money cashTotal;
                // cashTotal is filled by SumBankAccount but not printed.
                const core::Money current =
                    account.StartBalance + core::SumBankAccount(book, account.Code.view(), cashTotal);
                printed.PrintAmountCell(BankCurrent, core::FormatAmountGrouped(current));
                grandTotal += current;
            });
        },
        [&] { return "Total of all Current balances : " + core::FormatAmountGrouped(grandTotal); });
}

void PrintVatCodeList(ReportDesk& desk)
{
    const platform::ListModel& table = desk.book().codes.ListVATCodes;
    PrintTableList(desk, VatCodeKind, table, " VAT Codes", [&](PrintedList& list, int index) {
        const std::string line = table.List(index);
        // The VAT line has fixed positions: the code is characters 1–3, the rate 5–15 and the name
        // 17–36.
        list.PrintCell(CodeColumn, runtime::mid(line, 1, 3));
        list.PrintCell(NameColumn, runtime::mid(line, 17, 20));
        // The rate as the line stores it.
        list.PrintAmountCell(RateColumn, runtime::mid(line, 5, 11));
    });
}

void PrintCustomerCodeList(ReportDesk& desk)
{
    const platform::ListModel& table = desk.book().codes.ListCustCodes;
    PrintPreparedTableList(desk, CustomerKind, table, " Customer Codes", [&](const PrintedList& list, int index) {
        const core::CustomerRecord customer = core::ParseCustomerLine(table.List(index));
        // The customer record is copied into the callback so it outlives this lambda's call.
        return AddressedEntry(list, CustAddress, customer.Address.view(), [customer](PrintedList& printed, const std::string& firstAddressLine) {
            printed.PrintCell(CustCode, customer.Code.str());
            printed.PrintCell(CustName, customer.Name.str());
            printed.PrintCell(CustAddress, firstAddressLine);
            printed.PrintCell(CustTel, customer.Tel.str());
            printed.PrintCell(CustFax, customer.Fax.str());
        });
    });
}

void PrintCategoryCodeList(ReportDesk& desk)
{
    const platform::ListModel& table = desk.book().codes.ListAnalCodes;
    PrintTableList(desk, CategoryKind, table, " Categories", [&](PrintedList& list, int index) {
        const core::CategoryRecord category = core::ParseCategoryLine(table.List(index));
        list.PrintCell(CodeColumn, category.Code.str());
        list.PrintCell(NameColumn, category.Name.str());
    });
}

} // namespace reports
