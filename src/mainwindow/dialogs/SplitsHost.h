#pragma once

#include <string>

namespace mainwindow {

// What the splits window needs of the main window's edit box: the values of the transaction on
// show it reads, and the ones it writes back at OK. The main window implements it; the splits
// window never sees the main window itself.
class SplitsHost {
public:
    virtual ~SplitsHost() = default;

    // The caption naming the amount ("Payment", "Receipt"...) and the reference. The amount itself
    // comes read, when the splits window is made.
    virtual std::string EntryAmountCaption() const = 0;
    virtual std::string EntryReference() const = 0;
    virtual void setEntryAmount(const std::string& amount) = 0;
    // The transaction's split tail, which the window lists and OK replaces.
    virtual const std::string& EntrySplitTail() const = 0;
    virtual void setEntrySplitTail(const std::string& tail) = 0;
    // The VAT total and the number of splits, as the splits window worked them out.
    virtual void setEntryVatAmount(const std::string& amount) = 0;
    virtual void setEntrySplitCount(int count) = 0;
    virtual void setEntryVatCode(const std::string& code) = 0;
};

} // namespace mainwindow
