#include "datafile/DataFile.h"
#include "mainwindow/main/Main.h"

namespace mainwindow {

double Main::GridMouseLeft() const
{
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

std::string Main::EntryAmountCaption() const
{
    return EditLabel[4].Caption();
}

std::string Main::EntryReference() const
{
    return TextRef.Text();
}

void Main::setEntryAmount(const std::string& amount)
{
    TextAmount.setText(amount);
}

void Main::setEntryVatAmount(const std::string& amount)
{
    TxtVATAmount.setText(amount);
}

void Main::setEntrySplitCount(int count)
{
    TxtNumSplits.setText(std::to_string(count));
}

void Main::setEntryVatCode(const std::string& code)
{
    ComboVAT.setText(code);
}

} // namespace mainwindow
