/*
 * Routes the four code-table menu items and their four matching buttons to the code-maintenance
 * form, each opening it on the page for its kind of code; every button simply repeats its menu
 * item's handler.
 */
#include "mainwindow/main/Main.h"

namespace mainwindow {

void Main::wireCodes()
{
    BankItem.Click = [this] { BankItem_Click(); };
    VatItem.Click = [this] { VatItem_Click(); };
    CustItem.Click = [this] { CustItem_Click(); };
    CatItem.Click = [this] { CatItem_Click(); };
    CmdBankAcc.Click = [this] { CmdBankAcc_Click(); };
    CmdVATCode.Click = [this] { CmdVATCode_Click(); };
    CmdCustCode.Click = [this] { CmdCustCode_Click(); };
    CmdAnalCode.Click = [this] { CmdAnalCode_Click(); };
}

void Main::BankItem_Click()
{
    maintainCodes.ShowOnPage(core::CodeKind::Bank);
}

void Main::VatItem_Click()
{
    maintainCodes.ShowOnPage(core::CodeKind::Vat);
}

void Main::CustItem_Click()
{
    maintainCodes.ShowOnPage(core::CodeKind::Customer);
}

void Main::CatItem_Click()
{
    maintainCodes.ShowOnPage(core::CodeKind::Category);
}

// Delegates to the menu handler, so the menu item and the button always do the same thing.
void Main::CmdBankAcc_Click()
{
    BankItem_Click();
}

void Main::CmdVATCode_Click()
{
    VatItem_Click();
}

void Main::CmdCustCode_Click()
{
    CustItem_Click();
}

void Main::CmdAnalCode_Click()
{
    CatItem_Click();
}

} // namespace mainwindow
