/*
 * Builds, adds and removes the book's standing-order lines, which are fixed-width text items of
 * its standing-order list. Assembly refuses a line that is over its length, and each change to the
 * list marks the book changed. AlignStandingOrderLine moves a line of another layout to the
 * current one.
 */
#include "core/StandingOrderLine.h"

#include <algorithm>

#include "core/AssembledLine.h"
#include "core/Book.h"
#include "core/DateText.h"
#include "core/MoneyFormat.h"
#include "core/RecordText.h"
#include "core/TransactionRecord.h"
#include "runtime/Text.h"

namespace core {

std::optional<std::string> AssembleStandingOrderLine(Book& book, TransactionFields& fields, std::string& secondBank)
{
    // The amount is stored without its sign, and a blank second bank as six blanks; both changes
    // reach the caller's fields and string.
    fields.Amount = Abs(fields.Amount);
    if (runtime::rtrim(secondBank).empty())
        secondBank = runtime::space(6);

    using runtime::padRight;
    namespace C = RecordColumns;
    std::string line = FormatShownDateForStorage(fields.Date, "dd") + " " + padRight(fields.Reference, C::Reference.width) + " "
                       + runtime::space(12) + padRight(fields.Type, C::Type.width) + " "
                       + FormatAmountPlainUncut(fields.Amount) + " " + padRight(fields.Memo, C::Memo.width)
                       + " " + padRight(fields.Bank, C::Bank.width) + " "
                       + padRight(fields.Customer, C::Customer.width) + " " + padRight(fields.VAT, C::VAT.width)
                       + " " + padRight(fields.Category, C::Category.width)
                       + padRight(secondBank, C::Bank.width) + " " + FormatAmountPlainUncut(fields.VATAmount)
                       + (fields.EEC ? "Y" : " ");
    BlankTabs(line);
    // An over-long line, such as one with an amount too large for its 11 characters, is refused
    // through AssembledLineFits rather than cut.
    if (!AssembledLineFits(book.messages, line, StandingOrderLineLength))
        return std::nullopt;
    return line;
}

void AddStandingOrderLine(Book& book, const std::string& line)
{
    book.codes.ListSTOs.AddItem(line);
    book.MarkChanged(BookChange::StandingOrders);
}

void RemoveStandingOrderLine(Book& book, int index)
{
    book.codes.ListSTOs.RemoveItem(index);
    book.MarkChanged(BookChange::StandingOrders);
}

bool AlignStandingOrderLine(std::string& line)
{
    constexpr std::size_t ShiftedAfter = 10;
    constexpr std::size_t BlankInCurrentLayout = 21; // the 22nd character
    // A blank at the 22nd character marks the current layout; otherwise two blanks go in after the
    // 10th character, or at the end of a shorter line.
    if (line.size() > BlankInCurrentLayout && line[BlankInCurrentLayout] == ' ')
        return false;
    line.insert(std::min(ShiftedAfter, line.size()), 2, ' ');
    return true;
}

} // namespace core
