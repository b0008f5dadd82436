#pragma once

#include <string>

#include "core/FilterSetup.h"

namespace core {

class Book;

// The settings of the filter dialog's controls that a set-up is read from and shown with, named
// after the controls. The unnamed partner of each option pair (OptDateOff, OptFiltUnrecon, ...) is
// the opposite of the named one.
struct FilterFormValues {
    bool OptDateOn = false;
    std::string FromDate; // "dd/Mmm/yyyy" or blank
    std::string ToDate;
    bool OptRefOn = false;
    std::string TextRefNum;
    bool OptTypeOn = false;
    bool ChkPay = false;
    bool ChkRcp = false;
    bool ChkInv = false;
    bool ChkBil = false;
    bool ChkPaidInv = false;
    bool ChkPaidBil = false;
    bool OptVATOn = false;
    std::string ListFiltVAT;
    bool OptRecOn = false;
    bool OptFiltRecon = false; // reconciled only; off means OptFiltUnrecon
    bool OptBankOn = false;
    std::string ListFiltBank;
    bool OptCustOn = false;
    std::string ListFiltCust;
    bool OptAnalOn = false;
    std::string ListFiltAnal;
    bool OptAmtOn = false;
    AmountOperator CmdAmtOp = AmountOperator::Equal; // what the operator button shows
    std::string TextFiltAmount;
    bool OptComOn = false;
    std::string TextFiltComment;
    std::string ComboListFilters; // the set-up name
};

// The filter dialog as the book reaches it; the dialog implements it over its controls.
class FilterForm {
public:
    virtual ~FilterForm() = default;
    virtual FilterFormValues Values() const = 0;
    // Sets the controls, each option pair by its named button (so the frame colours follow).
    virtual void setValues(const FilterFormValues& values) = 0;
};

// A stored text as the dialog shows it: a cleared set-up's text, all characters of code 0, shows
// empty, so that typing into its box does not keep them.
std::string ShownFilterText(std::string_view stored);

// The set-up the controls describe, written into `setup`; fields the dialog has no control for
// (RefOp, TypeOp, and PaidB unless PaidA is set) keep their values, and so does the amount when its
// text is no amount.
void ReadFilterSetupFromValues(const FilterFormValues& values, FilterSetup& setup);
// The control settings that show `setup`. `values` holds the controls as they stand: the name box
// keeps its text unless it is empty or "(PREVIOUS)", and the type criterion is always shown on.
void ShowFilterSetupInValues(const FilterSetup& setup, FilterFormValues& values);

// Reads the dialog into `setup`, then announces the filter changed (a window shows CurrentFilter).
void ReadFilterSetupFromForm(Book& book, const FilterForm& form, FilterSetup& setup);
// Shows `setup` on the dialog, then announces the filter changed.
void ShowFilterSetupOnForm(Book& book, FilterForm& form, const FilterSetup& setup);

// Which of the query's totals the dialog leaves worth showing: not the payments' when it ticks both
// payments and paid bills, not the receipts' when it ticks both receipts and paid invoices.
struct ShownTotals {
    bool payments = true;
    bool receipts = true;
};
ShownTotals TotalsShownBy(const FilterForm& form);

} // namespace core
