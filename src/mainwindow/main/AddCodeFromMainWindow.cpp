#include "mainwindow/main/Main.h"

namespace mainwindow {

namespace {

std::string lastUsedCode(const core::LastUsedCodes& last, core::CodeKind kind)
{
    switch (kind) {
    case core::CodeKind::Bank: return last.Bank.str();
    case core::CodeKind::Vat: return last.VAT.str();
    case core::CodeKind::Customer: return last.Customer.str();
    case core::CodeKind::Category: break;
    }
    return last.Category.str();
}

} // namespace

void Main::AddCodeFromMainWindow(core::CodeKind kind, std::string& typed, platform::ComboBox& combo)
{
    if (maintainCodes.Visible())
        return;
    maintainCodes.ShowToAdd(kind, typed);

    // The code goes back to the combo that was left: tested after the window closed, the paying
    // bank's text would already name the account just added and send it to the receiving bank.
    combo.setText(lastUsedCode(book.codes.LastUsed, kind));
}

} // namespace mainwindow
