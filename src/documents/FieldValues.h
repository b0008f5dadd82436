#pragma once

#include <cstdint>
#include <string>

#include "core/FixedText.h"
#include "core/Money.h"

namespace core {
class Book;
}

namespace documents {

// A transaction as the window that prints it shows it, which may not be stored yet: its figures as
// storing it would keep them, its texts as shown and its split tail.
struct ShownTransaction {
    core::Money Amount;    // the gross
    std::string VAT;       // the code, then its name
    core::Money VATAmount; // what a split transaction keeps as its VAT
    std::string Customer;  // the code, then its name
    std::string Reference;
    std::string Date;      // "dd/Mmm/yyyy"
    std::string Memo;
    std::string Splits;
};

// The value of the special field that `text` starts with ("~TG" and the like, letter case kept) for
// transaction record `id`, in place of the whole text; a text that starts with no tag comes back
// unchanged. A value that cannot be worked out (a record number outside the table, say) is reported
// through the error box and gives "".
std::string GetTemplateFieldValue(core::Book& book, std::int16_t id, const std::string& text);
// The same for a shown transaction.
std::string GetTemplateFieldValue(core::Book& book, const ShownTransaction& shown, const std::string& text);
// The same for the mail-merge letter to `customer`: a transaction's tag comes back unchanged.
std::string GetLetterFieldValue(core::Book& book, const core::FixedText<6>& customer, const std::string& text);

} // namespace documents
