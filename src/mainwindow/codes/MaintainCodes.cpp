/*
 * Sets up the code window's four pages (bank accounts, VAT codes, customers, categories) and
 * handles their events. Each page is a frame with a list, whose model is a one-line copy of the
 * book's table, and a column of caption and box rows. A caller opens one page through OpenOnPage,
 * ShowOnPage or ShowToAdd, which set shownPage_, and the shared New, Update, Delete, Print and
 * Close buttons act on that page. Double-clicking a line loads the book's line into the kind's
 * Current record and the boxes. New blanks that record, so the next save adds a code. pages_ and
 * shownTables_ are indexed by kind minus one, in PageOrder's order.
 */
#include "mainwindow/codes/MaintainCodes.h"

#include "core/MoneyFormat.h"
#include "core/Balances.h"
#include "core/Book.h"
#include "core/BusyPointer.h"
#include "core/DateBox.h"
#include "core/ListHelpers.h"
#include "core/TextTests.h"
#include "core/TypedAmount.h"
#include "runtime/Format.h"
#include "runtime/Text.h"

namespace mainwindow {

using core::CodeKind;

namespace {

// Two decimals, with a separate section for negative values: 17.5 shows as "17.50" and -2 as
// "-2.00".
constexpr const char* AmountPattern = "0.00;-0.00";
// The loops over every page use this order, which is also the order of pages_ and shownTables_.
constexpr CodeKind PageOrder[] = {CodeKind::Bank, CodeKind::Vat, CodeKind::Customer, CodeKind::Category};

// Page layout, in twips inside a frame: the list on the left, captions and boxes on the right. The
// list is wide enough for a bank line's code, name and balance whole.
constexpr double ListLeft = 120, ListTop = 300, ListWidth = 4200, ListHeight = 3795;
// The captions start 120 twips right of the list's right edge (120 + 4200 = 4320).
constexpr double CaptionLeft = 4440, CaptionWidth = 1380;
// The boxes start 60 twips after the caption column (4440 + 1380). A RowStep of 360 leaves 75
// twips between rows of height 285. An address box is three rows high (3 × 285 = 855).
constexpr double BoxLeft = 5880, BoxWidth = 2400, BoxHeight = 285, RowStep = 360, AddressHeight = 855;
// The box column's right edge is 8280 (5880 + 2400), which leaves a 135-twip margin inside the
// frame.
constexpr double FrameWidth = 8415;

void placeRow(platform::Label& caption, const std::string& text, platform::Control& box, double top, double height = BoxHeight)
{
    // The caption sits 30 twips below the box's top, so its text lines up with the text in the
    // box.
    caption.Move(CaptionLeft, top + 30, CaptionWidth, 255);
    caption.setCaption(text);
    box.Move(BoxLeft, top, BoxWidth, height);
}

void setUpBox(platform::TextBox& box, int maxLength, int tabIndex)
{
    box.setMaxLength(maxLength);
    box.setTabIndex(tabIndex);
}

std::string trimmed(std::string_view field)
{
    // Strips only trailing blanks. Leading blanks stay as stored.
    return runtime::rtrim(field);
}

} // namespace

// Both arrays are listed in Bank, VAT, Customer, Category order to match their kind-minus-one
// index. Each OneLineListCopy is built in place, because it cannot be copied, and subscribes to
// its book table.
MaintainCodes::MaintainCodes(core::Book& book, reports::ReportDesk& reportDesk, core::DatePicker& calendar)
    : Form(book.services(), "MaintainCodes"), book_(book), reportDesk_(reportDesk),
      shownTables_{OneLineListCopy(book.codes.ListBankAccounts), OneLineListCopy(book.codes.ListVATCodes),
                   OneLineListCopy(book.codes.ListCustCodes), OneLineListCopy(book.codes.ListAnalCodes)},
      pages_{Page{&FrameAccount, &ListBankAccounts, &TextBankCode,
                  {&TextBankCode, &TextBankName, &TextBankAddress, &TextBankTel, &TextStartBal, &TextDateOpened}},
             Page{&FrameVAT, &ListVATCodes, &TextVATCode, {&TextVATCode, &TextVATName, &TextVATRate}},
             Page{&FrameCustomers, &ListCustCodes, &TextCustCode,
                  {&TextCustCode, &TextCustName, &TextCustAddress, &TextCustTel, &TextCustFax}},
             Page{&FrameCategories, &ListAnalCodes, &TextAnalCode, {&TextAnalCode, &TextAnalName}}}
{
    setCaption("Maintain Codes");
    Move(0, 0, FrameWidth + 345, 5460);
    layOutPages();

    const double buttonTop = 4560;
    double buttonLeft = 240;
    int tabIndex = 40;
    // Five buttons 1575 twips apart (left edges 240, 1815, 3390, 4965, 6540). Their tab indexes 40
    // to 44 come after every page control (0 to 24).
    for (auto [button, caption] : {std::pair{&CmdNewBank, "&New"}, std::pair{&CmdSaveBank, "&Update"},
                                   std::pair{&CmdDeleteBank, "&Delete"}, std::pair{&CmdPrint, "&Print"},
                                   std::pair{&CmdDone, "&Close"}}) {
        button->Move(buttonLeft, buttonTop, 1335, 375);
        button->setCaption(caption);
        button->setTabIndex(tabIndex++);
        buttonLeft += 1575;
    }
    // Enter presses Update and Esc presses Close. The address boxes switch the default off while
    // they have the focus.
    CmdSaveBank.setDefault(true);
    CmdDone.setCancel(true);

    wireEvents(calendar);
    endDesign();
}

void MaintainCodes::layOutPages()
{
    // Every frame occupies the same spot and starts hidden. Only OpenOnPage makes one visible.
    for (Page& shown : pages_) {
        shown.frame->Move(120, 60, FrameWidth, 4335);
        shown.frame->setVisible(false);
        shown.list->Move(ListLeft, ListTop, ListWidth, ListHeight);
        shown.list->setFontName("Courier New");
        shown.list->setFontSize(8);
    }
    FrameAccount.setCaption("Bank Accounts");
    FrameVAT.setCaption("VAT Codes");
    FrameCustomers.setCaption("Customers");
    FrameCategories.setCaption("Categories");
    // Each list shows the one-line copy, not the table. Indexes match, so a list index also reads
    // the book's table.
    for (CodeKind kind : PageOrder)
        page(kind).list->setModel(shownTables_[static_cast<std::size_t>(kind) - 1].shown());

    // Tab order: category page, bank page, customer page, VAT page, then the buttons.
    FrameCategories.setTabIndex(0);
    placeRow(LblAnalCode, "Code", TextAnalCode, ListTop);
    placeRow(LblAnalName, "Name", TextAnalName, ListTop + RowStep);
    setUpBox(TextAnalCode, 4, 1);
    setUpBox(TextAnalName, 20, 2);
    ListAnalCodes.setTabIndex(3);

    FrameAccount.setTabIndex(4);
    double top = ListTop;
    placeRow(LblBankCode, "Bank Code", TextBankCode, top);
    placeRow(LblBankName, "Name", TextBankName, top += RowStep);
    placeRow(LblBankAddress, "Address", TextBankAddress, top += RowStep, AddressHeight);
    // The address row is 855 high, so the next row starts 855 + 75 = 930 below it, the same
    // 75-twip gap as elsewhere. From the top: 300, 660, 1020, then Telephone at 1950, Date 2310,
    // Start 2670, Recon 3030, True 3390.
    placeRow(LblBankTel, "Telephone", TextBankTel, top += AddressHeight + RowStep - BoxHeight);
    placeRow(LblDateOpened, "Date Open", TextDateOpened, top += RowStep);
    placeRow(LblStartBal, "Start Balance", TextStartBal, top += RowStep);
    placeRow(LblBankBalTitle, "Recon Balance", LblBankBal, top += RowStep);
    placeRow(LblNomBalTitle, "True Bal", LblNomBal, top += RowStep);
    LblBankBal.setBorderStyle(1);
    LblNomBal.setBorderStyle(1);
    LblBankBal.setAlignment(platform::RightJustify);
    LblNomBal.setAlignment(platform::RightJustify);
    LblHelpHint.Move(CaptionLeft, top + RowStep + 60, 3900, 255);
    LblHelpHint.setCaption("Press F1 for Help");
    LblHelpHint.setForeColor(0x0000C0);
    // Shown only once the page is open for entry on a book without accounts (first paint).
    LblHelpHint.setVisible(false);
    setUpBox(TextBankCode, 6, 5);
    setUpBox(TextBankName, 20, 6);
    setUpBox(TextBankAddress, 80, 7);
    TextBankAddress.setMultiLine(true);
    setUpBox(TextBankTel, 15, 8);
    TextDateOpened.setTabIndex(9);
    setUpBox(TextStartBal, core::TypedAmountWidth, 10);
    TextStartBal.setAlignment(platform::RightJustify);
    ListBankAccounts.setTabIndex(11);

    FrameCustomers.setTabIndex(12);
    top = ListTop;
    placeRow(LblCustCode, "Code", TextCustCode, top);
    placeRow(LblCustName, "Name", TextCustName, top += RowStep);
    placeRow(LblCustAddress, "Address", TextCustAddress, top += RowStep, AddressHeight);
    placeRow(LblCustTel, "Telephone", TextCustTel, top += AddressHeight + RowStep - BoxHeight);
    placeRow(LblCustFax, "Fax", TextCustFax, top += RowStep);
    MailLetter.Move(BoxLeft, top + RowStep + 120, 1455, 375);
    MailLetter.setCaption("&Mail Letter");
    setUpBox(TextCustCode, 6, 13);
    setUpBox(TextCustName, 20, 14);
    setUpBox(TextCustAddress, 80, 15);
    TextCustAddress.setMultiLine(true);
    setUpBox(TextCustTel, 15, 16);
    setUpBox(TextCustFax, 15, 17);
    ListCustCodes.setTabIndex(18);
    MailLetter.setTabIndex(19);

    FrameVAT.setTabIndex(20);
    placeRow(LblVATCode, "VAT Code", TextVATCode, ListTop);
    placeRow(LblVATName, "Name", TextVATName, ListTop + RowStep);
    placeRow(LblVATRate, "Rate", TextVATRate, ListTop + 2 * RowStep);
    setUpBox(TextVATCode, 3, 21);
    setUpBox(TextVATName, 20, 22);
    setUpBox(TextVATRate, core::TypedAmountWidth, 23);
    TextVATRate.setAlignment(platform::RightJustify);
    ListVATCodes.setTabIndex(24);
}

void MaintainCodes::wireEvents(core::DatePicker& calendar)
{
    for (CodeKind kind : PageOrder) {
        Page& shown = page(kind);
        // The kind is captured, so one handler serves all four lists.
        shown.list->DblClick = [this, kind] { CodeList_DblClick(kind); };
        core::TypeInCapitals(*shown.codeBox);
        for (platform::TextBox* box : shown.boxes)
            box->GotFocus = [this, box] { core::SelectAllText(services(), *box); };
    }
    // These replace the select-all GotFocus set just above for the two address boxes, so
    // AddressBox_GotFocus must go on selecting all text itself.
    for (platform::TextBox* address : {&TextBankAddress, &TextCustAddress}) {
        address->GotFocus = [this, address] { AddressBox_GotFocus(*address); };
        address->LostFocus = [this] { AddressBox_LostFocus(); };
    }
    core::WireDateBox(book_, TextDateOpened, &calendar);
    TextStartBal.LostFocus = [this] { TextStartBal_LostFocus(); };
    CmdNewBank.Click = [this] { CmdNewBank_Click(); };
    CmdSaveBank.Click = [this] { CmdSaveBank_Click(); };
    CmdDone.Click = [this] { CmdDone_Click(); };
    CmdDeleteBank.Click = [this] { CmdDeleteBank_Click(); };
    CmdPrint.Click = [this] { CmdPrint_Click(); };
    MailLetter.Click = [this] { MailLetter_Click(); };
}

void MaintainCodes::Form_Load()
{
    // Each page starts with its boxes and Update/Delete disabled until a line is loaded or New is
    // pressed.
    for (CodeKind kind : PageOrder)
        ClearCodeFields(kind);
    firstPaintPending_ = true;
}

void MaintainCodes::ShowBankListBalances()
{
    // An account's own walk over the transactions: a book has few accounts, and a walk that sums
    // every account (SumEveryAccount) sums every customer too, which takes longer.
    shownTables_[static_cast<std::size_t>(CodeKind::Bank) - 1].showEachAs([this](const std::string& line) {
        // Filled by SumBankAccount but not used here. The list shows only start balance plus the
        // reconciled sum, the figure ShowBankBalances shows as reconciled.
        core::Money cashTotal;
        const core::BankAccountRecord account = core::ParseBankAccountLine(line);
        return core::WithShownBankBalance(line, account.StartBalance + core::SumBankAccount(book_, account.Code.view(), cashTotal));
    });
}

void MaintainCodes::Form_Activate()
{
    // The bank list's balances are the book's now: transactions and archives move them. A line the
    // window saves stores the balance it shows.
    ShowBankListBalances();
    // Update and Delete are shared, so they are put back in step with the open page's boxes each
    // time the window is activated.
    if (shownPage_)
        enableUpdateAndDelete(page(*shownPage_).codeBox->Enabled());
}

void MaintainCodes::Form_Paint()
{
    // Acts once after each load or Close, which set the flag.
    if (!firstPaintPending_)
        return;
    firstPaintPending_ = false;
    const auto kind = shownPage_;
    // A disabled box cannot take the focus, so a page with nothing loaded keeps it where it is.
    if (!kind || !page(*kind).codeBox->Enabled())
        return;
    page(*kind).codeBox->setFocus();
    if (*kind == CodeKind::Bank)
        LblHelpHint.setVisible(ListBankAccounts.ListCount() == 0);
}

// Setting cancel keeps the form loaded. Unload modes other than the user's close pass through.
void MaintainCodes::Form_QueryUnload(int& cancel, int unloadMode)
{
    // The window holds the pages' state for the whole run: its close box closes it as Close does.
    if (unloadMode == platform::UnloadByUser) {
        cancel = 1;
        CmdDone_Click();
    }
}

void MaintainCodes::ClearCodeFields(CodeKind kind)
{
    enablePage(kind, false);
}

void MaintainCodes::ShowCodeInFields(CodeKind kind)
{
    enablePage(kind, true);
}

void MaintainCodes::enablePage(CodeKind kind, bool enabled)
{
    // Update and Delete follow the page's boxes, so they are usable only while a code is open for
    // entry.
    enableUpdateAndDelete(enabled);
    for (platform::TextBox* box : page(kind).boxes)
        box->setEnabled(enabled);
}

void MaintainCodes::enableUpdateAndDelete(bool enabled)
{
    CmdDeleteBank.setEnabled(enabled);
    CmdSaveBank.setEnabled(enabled);
}

void MaintainCodes::ClearEntryFields(CodeKind kind)
{
    for (platform::TextBox* box : page(kind).boxes)
        box->setText("");
    if (kind == CodeKind::Bank) {
        // The kept balance figures are zeroed with the labels, so a later adjustment cannot start
        // from an old account's figure.
        reconciledBalance_ = nominalBalance_ = {};
        LblBankBal.setCaption("");
        LblNomBal.setCaption("");
    }
}

void MaintainCodes::ResetEntryFields(CodeKind kind)
{
    ClearEntryFields(kind);
    if (kind == CodeKind::Bank) {
        // Today's date from the platform services, e.g. "05/Mar/2024" in the "dd/Mmm/yyyy"
        // pattern.
        TextDateOpened.setText(runtime::format(services().now(), "dd/Mmm/yyyy"));
        TextStartBal.setText("0.00");
        ShowReconciledBalance({});
        ShowNominalBalance({});
    } else if (kind == CodeKind::Vat) {
        TextVATRate.setText("0.00");
    }
}

// A default-constructed record reads as empty, and the next save then adds a line instead of
// replacing one.
void MaintainCodes::ClearCurrentRecord(CodeKind kind)
{
    switch (kind) {
    case CodeKind::Bank: CurrentBankAccount = {}; break;
    case CodeKind::Vat: CurrentVatCode = {}; break;
    case CodeKind::Customer: CurrentCustomer = {}; break;
    case CodeKind::Category: CurrentCategory = {}; break;
    }
}

void MaintainCodes::CodeList_DblClick(CodeKind kind)
{
    const int index = page(kind).list->ListIndex();
    // ListIndex is negative when no line is selected.
    if (index < 0)
        return;
    // Reads the book's own table line, not the shown copy, so an address's stored line breaks
    // reach the boxes.
    ShowListLine(kind, book_.codes.table(kind).List(index));
    // Replaces the stored balance that ShowListLine put on the label with figures summed from the
    // transactions now.
    if (kind == CodeKind::Bank)
        ShowBankBalances();
    ShowCodeInFields(kind);
    page(kind).codeBox->setFocus();
}

void MaintainCodes::ShowListLine(CodeKind kind, const std::string& line)
{
    switch (kind) {
    case CodeKind::Bank:
        CurrentBankAccount = core::ParseBankAccountLine(line);
        TextBankCode.setText(trimmed(CurrentBankAccount.Code.view()));
        TextBankName.setText(trimmed(CurrentBankAccount.Name.view()));
        TextBankAddress.setText(trimmed(CurrentBankAccount.Address.view()));
        TextBankTel.setText(trimmed(CurrentBankAccount.Tel.view()));
        TextDateOpened.setText(trimmed(CurrentBankAccount.DateOpened.view()));
        TextStartBal.setText(core::FormatAmountBare(CurrentBankAccount.StartBalance));
        ShowReconciledBalance(CurrentBankAccount.Balance);
        break;
    case CodeKind::Vat:
        CurrentVatCode = core::ParseVatCodeLine(line);
        TextVATCode.setText(trimmed(CurrentVatCode.Code.view()));
        TextVATName.setText(trimmed(CurrentVatCode.Name.view()));
        TextVATRate.setText(runtime::format(CurrentVatCode.Rate, AmountPattern));
        break;
    case CodeKind::Customer:
        CurrentCustomer = core::ParseCustomerLine(line);
        TextCustCode.setText(trimmed(CurrentCustomer.Code.view()));
        TextCustName.setText(trimmed(CurrentCustomer.Name.view()));
        TextCustAddress.setText(trimmed(CurrentCustomer.Address.view()));
        TextCustTel.setText(trimmed(CurrentCustomer.Tel.view()));
        TextCustFax.setText(trimmed(CurrentCustomer.Fax.view()));
        break;
    case CodeKind::Category:
        CurrentCategory = core::ParseCategoryLine(line);
        TextAnalCode.setText(trimmed(CurrentCategory.Code.view()));
        TextAnalName.setText(trimmed(CurrentCategory.Name.view()));
        break;
    }
}

// Both balances from the transactions: the reconciled ones, and the payments and receipts, each on
// top of the code's start balance, which the box shows.
void MaintainCodes::ShowBankBalances()
{
    core::Money cashTotal;
    const core::Money reconciledTotal = core::SumBankAccount(book_, CurrentBankAccount.Code.view(), cashTotal);
    const core::Money startBalance = CurrentBankAccount.StartBalance;
    // For example, start 100.00, reconciled sum 25.00 and cash sum 40.00 show as 125.00 and
    // 140.00.
    ShowReconciledBalance(startBalance + reconciledTotal);
    ShowNominalBalance(startBalance + cashTotal);
}

void MaintainCodes::ShowReconciledBalance(core::Money balance)
{
    // The figure is kept as Money, so later sums use it and not the caption's text.
    reconciledBalance_ = balance;
    LblBankBal.setCaption(core::FormatAmountBare(balance));
}

void MaintainCodes::ShowNominalBalance(core::Money balance)
{
    nominalBalance_ = balance;
    LblNomBal.setCaption(core::FormatAmountBare(balance));
}

void MaintainCodes::CmdNewBank_Click()
{
    const auto kind = shownPage_;
    // With no page open, New does nothing.
    if (!kind)
        return;
    // The boxes are enabled first, because the focus call at the end fails on a disabled box.
    // Blanking the record makes the next save add a code.
    ShowCodeInFields(*kind);
    ResetEntryFields(*kind);
    ClearCurrentRecord(*kind);
    page(*kind).codeBox->setFocus();
}

void MaintainCodes::CmdDone_Click()
{
    {
        // The block ends the busy pointer's scope before the auto-save and Hide.
        core::BusyPointer busy(services());
        if (shownPage_) {
            const CodeKind kind = *shownPage_;
            Page& shown = page(kind);
            const std::string code = shown.codeBox->Text();
            // A blank code box leaves the last-used code for that kind as it was.
            if (!core::IsBlank(code)) {
                core::LastUsedCodes& last = book_.codes.LastUsed;
                switch (kind) {
                case CodeKind::Bank: last.Bank = code; break;
                case CodeKind::Vat: last.VAT = code; break;
                case CodeKind::Customer: last.Customer = code; break;
                case CodeKind::Category: last.Category = code; break;
                }
            }
            // Forgets the page entirely: record, frame, boxes and shownPage_. The next opening
            // must name a page again.
            ClearCurrentRecord(kind);
            shown.frame->setVisible(false);
            ClearEntryFields(kind);
            shownPage_.reset();
        }
        // Lets the next first paint move the focus again.
        firstPaintPending_ = true;
    }
    book_.SaveIfAutoSave();
    Hide();
}

void MaintainCodes::AddressBox_GotFocus(platform::TextBox& box)
{
    core::SelectAllText(services(), box);
    // Enter inside an address starts its next line instead of pressing Update.
    CmdSaveBank.setDefault(false);
}

void MaintainCodes::AddressBox_LostFocus()
{
    CmdSaveBank.setDefault(true);
}

void MaintainCodes::TextStartBal_LostFocus()
{
    // Text that is not an amount stays as typed, for Update to refuse.
    if (const std::optional<core::Money> balance = core::ReadTypedAmount(TextStartBal.Text()))
        TextStartBal.setText(core::FormatAmountBare(*balance));
}

MaintainCodes::CodePage MaintainCodes::pageOf(core::CodeKind kind)
{
    switch (kind) {
    case core::CodeKind::Bank: return {FrameAccount, TextBankCode, TextBankName};
    case core::CodeKind::Vat: return {FrameVAT, TextVATCode, TextVATName};
    case core::CodeKind::Customer: return {FrameCustomers, TextCustCode, TextCustName};
    case core::CodeKind::Category: break;
    }
    // Category, and any kind value outside the switch, falls to the categories page.
    return {FrameCategories, TextAnalCode, TextAnalName};
}

void MaintainCodes::OpenOnPage(core::CodeKind kind)
{
    // The frame stays visible until Close hides it.
    shownPage_ = kind;
    pageOf(kind).frame.setVisible(true);
}

void MaintainCodes::ShowOnPage(core::CodeKind kind)
{
    OpenOnPage(kind);
    Show(true);
}

void MaintainCodes::ShowToAdd(core::CodeKind kind, std::string& typed)
{
    // The defaults go in before the boxes are enabled and the page is opened, and the typed text
    // after both, so it is not blanked.
    ResetEntryFields(kind);
    ShowCodeInFields(kind);
    OpenOnPage(kind);
    const CodePage page = pageOf(kind);
    const int width = core::CodeWidth(kind);
    // Only trailing blanks count towards the width. With a code width of 6, "abc " (3 characters)
    // goes to the code box as "ABC", but "Acme Supplies" (13) goes to the name box.
    if (static_cast<int>(runtime::rtrim(typed).size()) <= width) {
        // Upper-cases in place, so the caller's string changes too.
        core::UpperCasePrefix(typed, width);
        page.codeBox.setText(typed);
    } else {
        page.nameBox.setText(typed);
    }
    // A blank current record makes the next save add the typed code instead of replacing a line.
    ClearCurrentRecord(kind);
    Show(true);
}

} // namespace mainwindow
