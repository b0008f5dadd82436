#pragma once

#include <string>

#include "core/Money.h"

namespace mainwindow {

// The transaction the edit box edits, as the user sees and types it. The box's controls show it
// and report the user's typing into it; every command reads the transaction from here, never from
// a control. The amount is kept as typed ("117.50", "100N") and read as money by one reader when it
// is used, so a figure the user never typed is never shown or stored.
struct EditEntry {
    // The stored number, "000042"; blank for a transaction not yet stored.
    std::string Number;
    // "PAY", "RCP", "XFR", "INV" or "BIL"; empty while the box holds no transaction.
    std::string Type;
    std::string Date;
    std::string Reference;
    std::string Bank;
    // The receiving bank of a transfer.
    std::string ToBank;
    std::string Customer;
    std::string VatCode;
    std::string Category;
    // With its line breaks, as the memo box shows it.
    std::string Memo;
    std::string Amount;
    // Carried from the stored record or worked out by the splits window; never typed.
    core::Money VatAmount;
    int SplitCount = 0;
    std::string SplitTail;
    bool Reconciled = false;
    bool Paid = false;
    bool Deleted = false;
    bool EEC = false;

    friend bool operator==(const EditEntry&, const EditEntry&) = default;
};

} // namespace mainwindow
