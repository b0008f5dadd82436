/*
 * Fills the bank frame's start balance from the chosen bank and From date, and a pair of date
 * boxes from a named period preset. The start balance box shows either the reconciled or the true
 * balance. The other figure is kept in otherStartBalance_ and shown in LblNomBal, so
 * SwapStartBalances can exchange the two when the option changes. Leaving the From box selects the
 * reconciled option and works out the balances again.
 */
#include <string>

#include "core/MoneyFormat.h"
#include "core/Balances.h"
#include "core/Book.h"
#include "core/CodeTableEdits.h"
#include "core/DateBox.h"
#include "core/DateText.h"
#include "reports/ReportDesk.h"
#include "reports/ReportForm.h"
#include "reports/ReportPeriods.h"
#include "runtime/Format.h"
#include "runtime/Text.h"

namespace reports {

void ReportForm::ApplyPreset(platform::TextBox& fromBox, platform::TextBox& toBox, const std::string& presetName)
{
    // A preset that ComputePresetDates cannot resolve leaves both boxes as they are.
    if (const auto dates = ComputePresetDates(presetName, services().now())) {
        fromBox.setText(dates->first);
        toBox.setText(dates->second);
    }
}

std::pair<std::string, std::string> ReportForm::StartBalances(const std::string& bankCode, const std::string& fromText)
{
    core::Book& book = desk_.book();
    const std::string ymd = core::FormatShownDateForStorage(fromText, "yyyymmdd");
    const core::Money opening = core::GetBankAccount(book, bankCode);
    core::Money cash;
    // SumBankAccountToDate answers the reconciled movement and fills `cash` with the movement
    // behind the true balance; each is added to the opening balance, so an opening of 100.00 with
    // 20.00 reconciled and 35.00 in cash gives "120.00" and "135.00".
    const core::Money reconciled = core::SumBankAccountToDate(book, bankCode, ymd, cash);
    return {core::FormatAmountBare(opening + reconciled), core::FormatAmountBare(opening + cash)};
}

void ReportForm::ComboListBanks_Click()
{
    // The first six characters of the combo's text are the bank code.
    const std::string bank = runtime::left(ComboListBanks.Text(), 6);
    const std::string& from = TextBankFrom.Text();
    // A From text that is no date gives no balance; leaving the box puts a date there first.
    if (runtime::rtrim(from).empty() || runtime::rtrim(bank).empty() || !core::IsValidDate(from))
        return;
    const auto [reconciled, trueBalance] = StartBalances(bank, from);
    TextStartBal.setText(OptReconBal.Value() ? reconciled : trueBalance);
    // Whichever figure the option does not show is kept for SwapStartBalances.
    KeepOtherStartBalance(OptReconBal.Value() ? trueBalance : reconciled);
}

void ReportForm::KeepOtherStartBalance(const std::string& balance)
{
    otherStartBalance_ = balance;
    LblNomBal.setCaption(balance);
}

void ReportForm::SwapStartBalances()
{
    const std::string shownBalance = TextStartBal.Text();
    TextStartBal.setText(otherStartBalance_);
    KeepOtherStartBalance(shownBalance);
}

void ReportForm::TextBankFrom_LostFocus()
{
    OptReconBal.setValue(true);
    // The balances are worked out from the text as typed and again after LeaveDateBox has put a
    // date in the box.
    ComboListBanks_Click();
    core::LeaveDateBox(desk_.book().messages, TextBankFrom);
    ComboListBanks_Click();
}

} // namespace reports
