/*
 * Gives the dialogs the main window opens the small services they ask of it: the grid's screen
 * position, the caption, company and file commands, and the edit box's type name, amount and VAT
 * code. Most methods forward to a menu handler or a data-file function, so a dialog runs the same
 * path as the user's own command.
 */
#include "core/MoneyFormat.h"
#include "datafile/DataFile.h"
#include "mainwindow/main/Main.h"

namespace mainwindow {

double Main::GridMouseLeft() const
{
    // Window, grid and click offsets add up: a form at 100, a grid at 20 and a click at 35 give
    // 155.
    return Left() + QRYGrid.Left() + GridMouseX;
}

double Main::GridTop() const
{
    return Top() + QRYGrid.Top();
}

void Main::ShowCompanyCaption()
{
    datafile::SetMainCaption(book, *this);
}

void Main::ShowNewCompany()
{
    // A new company is no file the Open dialog should offer.
    FileToOpen.clear();
    BookRowsChanged();
    ShowBookWithCurrentFilter(GridStart::Top);
}

bool Main::OpenDataFile()
{
    return RunFileOperation(OpenOp);
}

void Main::CreateCompany()
{
    NewCoItem_Click();
}

void Main::EditVatCodes()
{
    VatItem_Click();
}

void Main::EditBankAccounts()
{
    BankItem_Click();
}

std::string Main::EntryKindName() const
{
    return TypeCaption(Entry.Type);
}

void Main::setEntryAmount(core::Money amount)
{
    // The stored text is the bare formatted amount, so the entry and the text box show the same
    // figure.
    Entry.Amount = core::FormatAmountBare(amount);
    TextAmount.setText(Entry.Amount);
}

void Main::setEntryVatCode(const std::string& code)
{
    Entry.VatCode = code;
    ComboVAT.setText(Entry.VatCode);
}

} // namespace mainwindow
