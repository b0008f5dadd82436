#pragma once

#include <string>

#include "core/Money.h"

namespace mainwindow {

// What the splits window needs of the main window's edit box: the values of the transaction on
// show it reads, and the ones it writes back at OK. The main window implements it from the entry it
// edits; the splits window never sees the main window itself.
class SplitsHost {
public:
    virtual ~SplitsHost() = default;

    // The name of the transaction's kind ("Payment", "Receipt"...) and its reference. The amount
    // itself comes read, when the splits window is made.
    virtual std::string EntryKindName() const = 0;
    virtual std::string EntryReference() const = 0;
    virtual void setEntryAmount(core::Money amount) = 0;
    // The transaction's split tail, which the window lists and OK replaces.
    virtual const std::string& EntrySplitTail() const = 0;
    virtual void setEntrySplitTail(const std::string& tail) = 0;
    // The VAT total and the number of splits, as the splits window worked them out.
    virtual void setEntryVatAmount(core::Money amount) = 0;
    virtual void setEntrySplitCount(int count) = 0;
    virtual void setEntryVatCode(const std::string& code) = 0;
};

} // namespace mainwindow
