#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/SplitEntry.h"
#include "platform/Controls.h"

namespace core {
class Book;
}

namespace mainwindow {

class SplitsHost;

// The splits window of the transaction in the main window's edit box: one line per split with its
// net, VAT and gross amounts, where splits are added, changed, deleted and reordered. It holds the
// splits as values and draws the list from them; OK writes them back as the edit box's split tail
// together with the VAT total and the split count. It exists only while shown.
class Splits : public platform::Form {
public:
    // `transactionTotal` is the edit box's amount as the main window read it, net or gross;
    // `originalVatCode` its VAT code, which the transaction takes back when OK leaves it no splits.
    Splits(core::Book& book, SplitsHost& host, core::Money transactionTotal, std::string originalVatCode);

    static constexpr int MaxSplits = 30;

    const std::string& OriginalVatCode() const { return originalVatCode_; }
    // The splits as the list shows them, in their stored order.
    const std::vector<core::SplitEntry>& Entries() const { return splits_; }

    // A list line of a split: memo (1-30), net (32-42), VAT code (44-46), VAT (48-58), gross
    // (60-70) and, last, the split number; net and VAT worked at the code's rate.
    std::string SplitListLine(const core::SplitEntry& split) const;
    int NextSplitId();
    // The place of the split carrying the number; -1 when none does.
    int FindSplit(const std::string& number) const;
    // The place the removed split had; -1 when no split carries the number.
    int RemoveSplit(const std::string& number);
    void StoreEditedSplit(int number, core::Money gross);
    void ClearSplitRecord();
    void ClearSplitFields();
    void FillSplitVatCodes();
    void RecalcSplitTotals();
    // The split's gross amount, or nothing after a refusal.
    std::optional<core::Money> ValidateSplitFields();

    // The split being edited; a blank number means none, so that Update adds one.
    core::SplitEntry SplitFields;

    platform::Label Label2{*this, "Label2"};
    platform::ListBox ListSplits{*this, "ListSplits"};
    platform::CommandButton CmdUpList{*this, "CmdUpList"};
    platform::CommandButton CmdDownList{*this, "CmdDownList"};
    platform::Label LblTotals{*this, "LblTotals"};
    platform::Label LblNet{*this, "LblNet"};
    platform::Label LblVat{*this, "LblVat"};
    platform::Label LblTotal{*this, "LblTotal"};
    platform::Label LblTranTotalTitle{*this, "LblTranTotalTitle"};
    platform::Label LblTranTotal{*this, "LblTranTotal"};
    platform::Frame FrameDetails{*this, "FrameDetails"};
    platform::Label LblItem{FrameDetails, "LblItem"};
    platform::TextBox TxtMemo{FrameDetails, "TxtMemo"};
    platform::Label LblAmount{FrameDetails, "LblAmount"};
    platform::TextBox TxtAmount{FrameDetails, "TxtAmount"};
    platform::Label LblVATCode{FrameDetails, "LblVATCode"};
    platform::ComboBox ComboVATCodes{FrameDetails, "ComboVATCodes"};
    platform::CommandButton CmdNew{*this, "CmdNew"};
    platform::CommandButton CmdDelete{*this, "CmdDelete"};
    platform::CommandButton CmdUpdate{*this, "CmdUpdate"};
    platform::CommandButton CmdOK{*this, "CmdOK"};
    platform::CommandButton CmdCancel{*this, "CmdCancel"};

private:
    void Form_Load() override;
    void ListSplits_DblClick();
    void CmdNew_Click();
    void CmdUpdate_Click();
    void CmdDelete_Click();
    void CmdOK_Click();
    void CmdCancel_Click();
    // The split the edit fields describe, numbered `number`.
    core::SplitEntry EditedSplit(const std::string& number, core::Money gross) const;
    // The list drawn again from the splits, `selected` chosen (-1: none).
    void ShowSplitList(int selected);
    void MoveSplit(bool down);
    void ShowTooManySplits();
    // Whether the totals, with `split` in place of the split at `replaced` (-1: added), fit the
    // transaction's amount columns; refuses the amount typed when they do not.
    bool TotalsFitWith(const core::SplitEntry& split, int replaced);

    core::Book& book_;
    SplitsHost& host_;
    const core::Money transactionTotal_;
    const std::string originalVatCode_;
    std::vector<core::SplitEntry> splits_;
    // The splits' VAT and gross totals as RecalcSplitTotals last worked them.
    core::Money totalVat_;
    core::Money totalGross_;
};

} // namespace mainwindow
