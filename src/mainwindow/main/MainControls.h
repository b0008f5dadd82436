/*
 * Declares every control of the main window as a member of one class, each built from its parent
 * and the name it is known by. Top-level menus, buttons, the edit-box frame and the grid hang from
 * the form; menu items hang from their menu; the edit-box fields hang from the frame. C++ builds
 * members in declaration order, so every parent is declared above its children. The other
 * main-window files reach these members by name to wire handlers, recolour and enable them, and
 * read or set their text.
 */
#pragma once

#include "platform/ControlArray.h"
#include "platform/Controls.h"

namespace mainwindow {

// The main window's controls: its menus in the menu bar's order, the new-transaction buttons, the
// edit box, the grid with its scroll bar and the totals below. The window holds them privately and
// names them as its own; only the tests and benchmarks reach them from outside, to drive the
// window as a user does (MainWindowAccess).
class MainControls {
    // Declared before every control because the default member initializers below read it; moved
    // lower, they would bind to a reference not yet set.
    platform::Form& window_;

public:
    // Only the reference is kept, so the form must outlive this object. The reference member also
    // makes the class impossible to copy-assign.
    explicit MainControls(platform::Form& window) : window_(window) {}

    // A top-level menu is built on the form; each item below it takes this menu, and a nested menu
    // such as ExportAsciiMenu takes its own items in turn.
    platform::Menu FileMenu{window_, "FileMenu"};
    platform::Menu NewCoItem{FileMenu, "NewCoItem"};
    platform::Menu LoadItem{FileMenu, "LoadItem"};
    platform::Menu SaveItem{FileMenu, "SaveItem"};
    platform::Menu SaveAsItem{FileMenu, "SaveAsItem"};
    // Separators are menu objects like the rest and take their place among the items.
    platform::Menu FileSeparator1{FileMenu, "FileSeparator1"};
    platform::Menu ImportItem{FileMenu, "ImportItem"};
    platform::Menu ExportAsciiMenu{FileMenu, "ExportAsciiMenu"};
    platform::Menu ItemAsciiTranExport{ExportAsciiMenu, "ItemAsciiTranExport"};
    platform::Menu ItemAsciiCustExp{ExportAsciiMenu, "ItemAsciiCustExp"};
    platform::Menu ItemExportCats{ExportAsciiMenu, "ItemExportCats"};
    platform::Menu ImportAsciiMenu{FileMenu, "ImportAsciiMenu"};
    platform::Menu ItemImportTrans{ImportAsciiMenu, "ItemImportTrans"};
    platform::Menu ItemImportCusts{ImportAsciiMenu, "ItemImportCusts"};
    platform::Menu ItemImportAnals{ImportAsciiMenu, "ItemImportAnals"};
    platform::Menu MergeItem{FileMenu, "MergeItem"};
    platform::Menu ArchiveItem{FileMenu, "ArchiveItem"};
    platform::Menu RestoreItem{FileMenu, "RestoreItem"};
    platform::Menu ItemBackupFile{FileMenu, "ItemBackupFile"};
    platform::Menu FileSeparator2{FileMenu, "FileSeparator2"};
    platform::Menu ExitItem{FileMenu, "ExitItem"};

    platform::Menu EditMenu{window_, "EditMenu"};
    platform::Menu CoEditItem{EditMenu, "CoEditItem"};
    platform::Menu EditInvNum{EditMenu, "EditInvNum"};
    // A nested menu under Edit; its ItemAssets command only shows a message that the window is not
    // yet enabled.
    platform::Menu CapitalMenu{EditMenu, "CapitalMenu"};
    platform::Menu ItemAssets{CapitalMenu, "ItemAssets"};
    platform::Menu ItemLiabilities{CapitalMenu, "ItemLiabilities"};
    platform::Menu ItemMaintStock{CapitalMenu, "ItemMaintStock"};

    platform::Menu TransMenu{window_, "TransMenu"};
    // These five items start a new payment, receipt, transfer, invoice or bill; the five buttons
    // further down forward their clicks to them.
    platform::Menu PayItem{TransMenu, "PayItem"};
    platform::Menu RcpItem{TransMenu, "RcpItem"};
    platform::Menu XfrItem{TransMenu, "XfrItem"};
    platform::Menu InvItem{TransMenu, "InvItem"};
    platform::Menu BillItem{TransMenu, "BillItem"};
    platform::Menu TransSeparator1{TransMenu, "TransSeparator1"};
    platform::Menu TranItem{TransMenu, "TranItem"};
    platform::Menu ItemSplits{TransMenu, "ItemSplits"};
    // Its caption is swapped between giving and removing EEC status each time the entry is shown.
    platform::Menu ItemEEC{TransMenu, "ItemEEC"};
    platform::Menu ItemConvertTType{TransMenu, "ItemConvertTType"};
    platform::Menu ItemCopyTran{TransMenu, "ItemCopyTran"};
    platform::Menu ItemPasteTran{TransMenu, "ItemPasteTran"};
    platform::Menu TransSeparator2{TransMenu, "TransSeparator2"};
    platform::Menu AddSTOItem{TransMenu, "AddSTOItem"};
    platform::Menu STOItem{TransMenu, "STOItem"};

    platform::Menu CodesMenu{window_, "CodesMenu"};
    platform::Menu BankItem{CodesMenu, "BankItem"};
    platform::Menu VatItem{CodesMenu, "VatItem"};
    platform::Menu CustItem{CodesMenu, "CustItem"};
    platform::Menu CatItem{CodesMenu, "CatItem"};

    platform::Menu SortMenu{window_, "SortMenu"};
    platform::Menu ByDateItem{SortMenu, "ByDateItem"};
    platform::Menu ByRefItem{SortMenu, "ByRefItem"};

    platform::Menu FilterMenu{window_, "FilterMenu"};
    platform::Menu FiltAllItem{FilterMenu, "FiltAllItem"};
    platform::Menu FilterSeparator1{FilterMenu, "FilterSeparator1"};
    platform::Menu FiltDateItem{FilterMenu, "FiltDateItem"};
    platform::Menu FiltRefNumItem{FilterMenu, "FiltRefNumItem"};
    platform::Menu FiltTypeItem{FilterMenu, "FiltTypeItem"};
    platform::Menu FiltVATItem{FilterMenu, "FiltVATItem"};
    platform::Menu FiltCommentItem{FilterMenu, "FiltCommentItem"};
    platform::Menu FiltAmountItem{FilterMenu, "FiltAmountItem"};
    platform::Menu FiltReconItem{FilterMenu, "FiltReconItem"};
    platform::Menu FiltBankItem{FilterMenu, "FiltBankItem"};
    platform::Menu FiltCustItem{FilterMenu, "FiltCustItem"};
    platform::Menu FiltAnalItem{FilterMenu, "FiltAnalItem"};
    platform::Menu FilterSeparator2{FilterMenu, "FilterSeparator2"};
    platform::Menu FiltExplainItem{FilterMenu, "FiltExplainItem"};

    platform::Menu ReportMenu{window_, "ReportMenu"};
    platform::Menu RepVATItem{ReportMenu, "RepVATItem"};
    platform::Menu RepBankItem{ReportMenu, "RepBankItem"};
    platform::Menu RepDebtorsItem{ReportMenu, "RepDebtorsItem"};
    platform::Menu RepCreditorsItem{ReportMenu, "RepCreditorsItem"};
    platform::Menu RepProfLossItem{ReportMenu, "RepProfLossItem"};
    platform::Menu RepAnalItem{ReportMenu, "RepAnalItem"};
    platform::Menu ItemRepCustState{ReportMenu, "ItemRepCustState"};
    platform::Menu ItemRepEECSales{ReportMenu, "ItemRepEECSales"};
    platform::Menu ItemEECPurchase{ReportMenu, "ItemEECPurchase"};
    platform::Menu ItemMailMerge{ReportMenu, "ItemMailMerge"};
    platform::Menu ReportSeparator1{ReportMenu, "ReportSeparator1"};
    platform::Menu FiltCurrentRepItem{ReportMenu, "FiltCurrentRepItem"};
    platform::Menu itemHollis{ReportMenu, "itemHollis"};
    platform::Menu ItemRepSysAudit{ReportMenu, "ItemRepSysAudit"};
    platform::Menu ItemFinaccs{ReportMenu, "ItemFinaccs"};
    platform::Menu RepReconItem{ReportMenu, "RepReconItem"};
    platform::Menu ReportSeparator2{ReportMenu, "ReportSeparator2"};
    platform::Menu FontItem{ReportMenu, "FontItem"};

    platform::Menu InvoiceMenu{window_, "InvoiceMenu"};
    // RepInvItem, ItemInvQuickPrint and ItemRemittance are enabled or disabled by the type of the
    // entry in the edit box.
    platform::Menu RepInvItem{InvoiceMenu, "RepInvItem"};
    platform::Menu ItemPrevMultiInv{InvoiceMenu, "ItemPrevMultiInv"};
    platform::Menu ItemInvQuickPrint{InvoiceMenu, "ItemInvQuickPrint"};
    // Both quick-print items print the edit box's own transaction after a printer is chosen.
    platform::Menu ItemQuickSimpleInv{ItemInvQuickPrint, "ItemQuickSimpleInv"};
    platform::Menu ItemQuickMultiInv{ItemInvQuickPrint, "ItemQuickMultiInv"};
    platform::Menu ItemRemittance{InvoiceMenu, "ItemRemittance"};
    platform::Menu itemRemPreview{ItemRemittance, "itemRemPreview"};
    platform::Menu ItemQuickRemit{ItemRemittance, "ItemQuickRemit"};
    // The three batch items differ only in the mode number they pass on: 1, 2 and 3 in the order
    // listed.
    platform::Menu ItemBatchMenu{InvoiceMenu, "ItemBatchMenu"};
    platform::Menu ItemBatchSimple{ItemBatchMenu, "ItemBatchSimple"};
    platform::Menu ItemBatchMulti{ItemBatchMenu, "ItemBatchMulti"};
    platform::Menu ItemBatchAutoselect{ItemBatchMenu, "ItemBatchAutoselect"};

    platform::Menu TemplateMenu{window_, "TemplateMenu"};
    platform::Menu ItemSimpleInvoice{TemplateMenu, "ItemSimpleInvoice"};
    platform::Menu ItemMultiInvoice{TemplateMenu, "ItemMultiInvoice"};
    platform::Menu ItemRemittanceTemp{TemplateMenu, "ItemRemittanceTemp"};
    platform::Menu ItemMailTemp{TemplateMenu, "ItemMailTemp"};

    platform::Menu OptionsMenu{window_, "OptionsMenu"};
    platform::Menu OptionShowTipsItem{OptionsMenu, "OptionShowTipsItem"};
    platform::Menu OptionAutoSave{OptionsMenu, "OptionAutoSave"};
    platform::Menu OptionGridItem{OptionsMenu, "OptionGridItem"};
    platform::Menu OptionPackItem{OptionsMenu, "OptionPackItem"};
    platform::Menu IntegrityItem{OptionsMenu, "IntegrityItem"};
    platform::Menu ItemCalc{OptionsMenu, "ItemCalc"};
    platform::Menu OptionsSeparator{OptionsMenu, "OptionsSeparator"};
    platform::Menu NotepadItem{OptionsMenu, "NotepadItem"};
    platform::Menu WriteItem{OptionsMenu, "WriteItem"};
    platform::Menu DatapeekItem{OptionsMenu, "DatapeekItem"};

    platform::Menu HelpMenu{window_, "HelpMenu"};
    platform::Menu HelpContentItem{HelpMenu, "HelpContentItem"};
    platform::Menu ItemHelpSearch{HelpMenu, "ItemHelpSearch"};
    platform::Menu HelpOnHelpItem{HelpMenu, "HelpOnHelpItem"};
    platform::Menu AboutItem{HelpMenu, "AboutItem"};

    // ---- new-transaction buttons and the named-filter combo, left of the edit box ----
    platform::CommandButton CmdNewPay{window_, "CmdNewPay"};
    // Each button calls the Click of its matching Transactions menu item, so the two always act
    // alike.
    platform::CommandButton CmdNewRcp{window_, "CmdNewRcp"};
    platform::CommandButton CmdXfr{window_, "CmdXfr"};
    platform::CommandButton CmdNewInv{window_, "CmdNewInv"};
    platform::CommandButton CmdNewBill{window_, "CmdNewBill"};
    platform::ComboBox ComboMainFilters{window_, "ComboMainFilters"};

    // ---- the edit box ----
    platform::Frame FrameEditBox{window_, "FrameEditBox"};
    // The edit-box code uses index 4 for the type caption and index 7 for the EEC marker, and
    // recolours every element with the frame.
    platform::ControlArray<platform::Label> EditLabel{FrameEditBox, "EditLabel", 0, 7};
    // Used by its index 7 alone, shown with ComboToBank for transfers and hidden otherwise.
    platform::ControlArray<platform::Label> ToLabel{FrameEditBox, "ToLabel", {7}};
    // Bank, to-bank, customer, VAT and category combos check their code on leaving and offer any
    // code missing from their list to the code window.
    platform::ComboBox ComboBank{FrameEditBox, "ComboBank"};
    platform::CommandButton CmdBankAcc{FrameEditBox, "CmdBankAcc"};
    platform::ComboBox ComboToBank{FrameEditBox, "ComboToBank"};
    platform::TextBox TextRef{FrameEditBox, "TextRef"};
    // Kept disabled: the type changes only through the new-transaction and convert commands.
    platform::ComboBox ComboType{FrameEditBox, "ComboType"};
    platform::TextBox TextDate{FrameEditBox, "TextDate"};
    platform::ComboBox ComboVAT{FrameEditBox, "ComboVAT"};
    platform::CommandButton CmdVATCode{FrameEditBox, "CmdVATCode"};
    platform::ComboBox ComboAnal{FrameEditBox, "ComboAnal"};
    platform::CommandButton CmdAnalCode{FrameEditBox, "CmdAnalCode"};
    platform::TextBox TextComment{FrameEditBox, "TextComment"};
    platform::TextBox TextAmount{FrameEditBox, "TextAmount"};
    platform::ComboBox ComboCustomer{FrameEditBox, "ComboCustomer"};
    platform::CommandButton CmdCustCode{FrameEditBox, "CmdCustCode"};
    // Both check boxes are recoloured with the frame so they match the type's background.
    platform::CheckBox CheckReconciled{FrameEditBox, "CheckReconciled"};
    platform::CheckBox CheckPaid{FrameEditBox, "CheckPaid"};
    // Enabled only for invoices and bills.
    platform::CommandButton CmdGenPay{FrameEditBox, "CmdGenPay"};
    platform::CommandButton CmdDelete{FrameEditBox, "CmdDelete"};
    // Made the default button while a single-line field has focus, so that Enter stores the entry.
    platform::CommandButton CmdChange{FrameEditBox, "CmdChange"};

    // ---- the grid, its scroll bar and the row below ----
    platform::Grid QRYGrid{window_, "QRYGrid"};
    // GridMouseLeft and GridTop place pop-ups relative to the grid by adding its offsets to the
    // form's.
    platform::ScrollBar QRYScroll{window_, "QRYScroll"};
    platform::CommandButton CmdPrint{window_, "CmdPrint"};
    // The two sign labels sit beside the payment and receipt totals.
    platform::Label LblMinusSign{window_, "LblMinusSign"};
    platform::Label LblPayTotal{window_, "LblPayTotal"};
    platform::Label LblPlusSign{window_, "LblPlusSign"};
    platform::Label LblRcpTotal{window_, "LblRcpTotal"};
    platform::CommandButton CmdExit{window_, "CmdExit"};
};

} // namespace mainwindow
