/*
 * Turns the four code-table records into fixed-column lines and reads them back. Formatting joins
 * the fields, with single blanks where the layout has them, refuses an amount too wide for its
 * column, then pads to the table's line length. Parsing cuts each field out at a fixed 1-based
 * start and width that must match that layout.
 */
#include "core/CodeLines.h"

#include "core/MoneyFormat.h"
#include "core/RecordText.h"
#include "runtime/Error.h"
#include "runtime/Text.h"

namespace core {

namespace {

// A bank line's balance column: where it starts, counted from 1; it is an amount wide.
constexpr int BankBalanceColumn = 29;

std::string column(std::string_view line, int start, int width)
{
    return runtime::mid(line, start, width);
}

double numberColumn(std::string_view line, int start)
{
    return runtime::val(column(line, start, AmountWidth));
}

Money moneyColumn(std::string_view line, int start)
{
    return MoneyOfPounds(numberColumn(line, start));
}

// The amount (or a rate) in its 11 columns; one that needs more is refused rather than cut.
template <class Amount> std::string amountText(Amount amount)
{
    if (!FitsAmountColumn(amount))
        throw runtime::Error(runtime::Overflow);
    return FormatAmountPlainUncut(amount);
}

std::string codeLine(std::string line, int length)
{
    BlankTabs(line);
    return runtime::padRight(line, length);
}

} // namespace

std::string FormatBankAccountLine(const BankAccountRecord& r)
{
    // The six-wide code, a blank and the twenty-wide name put the balance at columns 29 to 39.
    // After its blank, the address, telephone, date opened and start balance sit back to back at
    // 41, 121, 136 and 147, ending at 157.
    return codeLine(r.Code.str() + " " + r.Name.str() + " " + amountText(r.Balance) + " " + r.Address.str()
                        + r.Tel.str() + r.DateOpened.str() + amountText(r.StartBalance),
                    BankAccountLineLength);
}

std::string WithShownBankBalance(std::string_view line, Money balance)
{
    // Zero-based offsets: the balance runs from 28 up to, but not including, 28 plus AmountWidth.
    constexpr std::size_t BalanceStart = BankBalanceColumn - 1;
    constexpr std::size_t BalanceEnd = BalanceStart + AmountWidth;
    // A line too short to hold the whole balance column comes back as it was.
    if (line.size() < BalanceEnd)
        return std::string(line);
    return std::string(line.substr(0, BalanceStart)) + FormatAmountPlainUncut(balance) + std::string(line.substr(BalanceEnd));
}

std::string FormatCustomerLine(const CustomerRecord& r)
{
    return codeLine(r.Code.str() + " " + r.Name.str() + " " + r.Address.str() + " " + r.Tel.str() + " " + r.Fax.str(),
                    CustomerLineLength);
}

std::string FormatVatCodeLine(const VatCodeRecord& r)
{
    // The 3-wide code and a blank put the rate at column 5, and the rate's 11 columns plus a blank
    // put the name at 17, where ParseVatCodeLine reads them back.
    return codeLine(r.Code.str() + " " + amountText(r.Rate) + " " + r.Name.str(), VatCodeLineLength);
}

std::string FormatCategoryLine(const CategoryRecord& r)
{
    return codeLine(r.Code.str() + " " + r.Name.str(), CategoryLineLength);
}

BankAccountRecord ParseBankAccountLine(std::string_view line)
{
    BankAccountRecord r;
    r.Code = column(line, 1, 6);
    r.Name = column(line, 8, 20);
    r.Balance = moneyColumn(line, BankBalanceColumn);
    r.Address = column(line, 41, 80);
    r.Tel = column(line, 121, 15);
    r.DateOpened = column(line, 136, 11);
    r.StartBalance = moneyColumn(line, 147);
    return r;
}

CustomerRecord ParseCustomerLine(std::string_view line)
{
    CustomerRecord r;
    r.Code = column(line, 1, 6);
    r.Name = column(line, 8, 20);
    // The address follows the name's trailing blank at 29; the telephone and fax each start one
    // blank after the field before them.
    r.Address = column(line, 29, 80);
    r.Tel = column(line, 110, 15);
    r.Fax = column(line, 126, 15);
    return r;
}

VatCodeRecord ParseVatCodeLine(std::string_view line)
{
    VatCodeRecord r;
    r.Code = column(line, 1, 3);
    r.Rate = numberColumn(line, 5);
    r.Name = column(line, 17, 20);
    return r;
}

CategoryRecord ParseCategoryLine(std::string_view line)
{
    CategoryRecord r;
    r.Code = column(line, 1, 4);
    r.Name = column(line, 6, 20);
    return r;
}

} // namespace core
