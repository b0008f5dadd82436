/*
 * Builds and runs the company-details dialog. The constructor places every control and wires its
 * events once. ShowToCreate or ShowToEditDetails then sets mode_, shows or hides the create-only
 * controls and shows the window. OK checks the name and date and then takes one of two paths.
 * CreateCompany empties the open book and refills it with the transfer category, an optional
 * category table and filter set-ups. ChangeDetails only stores the typed details. Both paths go
 * through StoreDetails, then an auto-save and Unload.
 */
#include "mainwindow/dialogs/NewCompany.h"

#include <initializer_list>

#include "core/Book.h"
#include "core/CodeLines.h"
#include "core/CodeTableEdits.h"
#include "core/DateBox.h"
#include "core/FilterStore.h"
#include "core/IndexOperations.h"
#include "core/ListHelpers.h"
#include "core/StandardFilters.h"
#include "core/TextTests.h"
#include "core/TransactionEdits.h"
#include "mainwindow/dialogs/Calendar.h"
#include "mainwindow/codes/CodeRecords.h"
#include "mainwindow/dialogs/CompanyHost.h"
#include "runtime/Format.h"
#include "runtime/Text.h"

namespace mainwindow {

namespace {

// One default category: a short code and its shown name, both pointing at string literals that
// last for the whole program.
struct CategoryName {
    const char* code;
    const char* name;
};

// The set added when the second option is chosen, passed to AddCategory entry by entry in this
// order.
constexpr CategoryName StandardCategories[] = {
    {"CAR", "Car Expenses"},     {"CARD", "Credit Card Charges"}, {"ELEC", "Electricity"},
    {"GAS", "Gas"},              {"GEN", "General Expenses"},      {"HOLS", "Holidays"},
    {"HOUS", "Household Expenses"}, {"HP", "Hire Purchase"},       {"INS", "Insurance"},
    {"INTP", "Interest Paid Out"}, {"INTR", "Interest Received"},  {"MISC", "Miscellaneous"},
    {"MOBL", "Mobile Phone"},    {"NET", "Internet"},              {"MORT", "Mortgage/Rent"},
    {"PENS", "Pension"},         {"RATE", "Rates"},                {"SALR", "Salary/Wages"},
    {"TEL", "Telephone"},        {"WATR", "Water Rates"},
};

// The set added when the third option is chosen, which is the one ShowToCreate selects. INTP,
// INTR, MISC and RATE also appear in StandardCategories, but the exclusive option buttons let only
// one set be added per company.
constexpr CategoryName BusinessCategories[] = {
    {"ANPR", "Adverts - Newspaper"}, {"AOTH", "Adverts - Other"},     {"BMAN", "Maintenance"},
    {"BMRT", "Mortgage/Rent"},       {"CGAS", "Car - Fuel"},          {"CHP", "Car - Hire Purchase"},
    {"COTH", "Car - Other"},         {"CSRV", "Car - Servicing"},     {"CTAX", "Car - Road Fund Lic"},
    {"DRAW", "Drawings/Dividends"},  {"INSB", "Ins - Building"},      {"INSH", "Ins - Health"},
    {"INSP", "Ins - Pension"},       {"INSV", "Ins - Vehicle"},       {"INTP", "Interest PAID OUT"},
    {"INTR", "Interest Received"},   {"MAGS", "Magazines/Newspapers"}, {"MISC", "Miscellaneous"},
    {"MNY", "Capital Introduced"},   {"NHST", "Internet - Hosting"},  {"NISP", "Internet - ISP"},
    {"NOTH", "Internet - Other"},    {"OEQP", "Office - Equipment"},  {"OSTA", "Office - Stationary"},
    {"PGEN", "Purchases - General"}, {"PSTK", "Purchases - Stock"},   {"RATE", "Rates"},
    {"SGEN", "Sales - General"},     {"TAX", "Tax (Income)"},         {"TBNK", "Trans Chrgs Bank"},
    {"TCRD", "Trans Chrgs C/Card"},  {"UELC", "Utilities - Electric"}, {"UGAS", "Utilities - Gas"},
    {"UMBL", "Utilities - Mobile"},  {"UTEL", "Utilities - Phone"},   {"UWTR", "Utilities - Water"},
    {"WAGE", "Wages - Payroll"},
};

// The system category every company has; its line is one blank shorter than a default line's.
constexpr const char* TransferCategoryLine = "XFR  Transfers          ";

// OK's caption in create mode; edit mode gives it its own caption.
constexpr const char* CreateCaption = "&Create";

// Labels sit in a column at LabelLeft and boxes in one at BoxLeft. RowStep less the standard box
// height of 285 leaves a gap of 75 between one box's bottom and the next box's top.
constexpr double LabelLeft = 120, LabelWidth = 1500, BoxLeft = 1680, BoxWidth = 4200, RowStep = 360;

} // namespace

NewCompany::NewCompany(core::Book& book, Calendar& calendar, CompanyHost& host)
    : Form(book.services(), "NewCompany"), book_(book), host_(host)
{
    setCaption("New Company");
    Move(0, 0, 6240, 5280);
    // Running top edge of the next row. place advances it, and the frame, check boxes and buttons
    // below are placed from its final value.
    double top = 180;
    const auto place = [&](platform::Label& label, const char* caption, platform::TextBox& box, double height) {
        label.Move(LabelLeft, top + 30, LabelWidth, 255);
        label.setCaption(caption);
        box.Move(BoxLeft, top, BoxWidth, height);
        // Traced from 180: the name row moves top to 540, the address row to 1470, the phone row
        // to 2115 and the date row to 2475. The frame therefore starts at 2535 and the buttons at
        // 3975.
        top += height + RowStep - 285;
    };
    place(LblCoName, "Name", TextCoName, 285);
    place(LblCoAddress, "Address", TextCoAddress, 855);
    place(LblCoPhone, "Tel / Fax", TextCoPhone, 570);
    place(LblCoDate, "Date of Inception", TextCoDate, 285);
    TextCoName.setMaxLength(80);
    TextCoAddress.setMaxLength(120);
    TextCoAddress.setMultiLine(true);
    TextCoPhone.setMaxLength(120);
    TextCoPhone.setMultiLine(true);
    // The date box is wired through WireDateBox with this calendar, and it is left out of the
    // select-all loop below.
    core::WireDateBox(book_, TextCoDate, &calendar);
    TextCoDate.setToolTipText("Double-click to pick the date");

    frmeCategories.Move(LabelLeft, top + 60, 2700, 1260);
    frmeCategories.setCaption("Default Categories");
    const char* options[][2] = {
        {"None", "Do not set up any default categories - Press F1 for help"},
        {"Standard", "Set up the Standard Categories - Press F1 for help"},
        {"Business", "Set up Business Categories - Press F1 for help"},
    };
    // Categories holds indexes 0 to 2, one for each row of options. Each button sits 300 below the
    // one before it inside the frame.
    for (platform::OptionButton& option : Categories.elements()) {
        const int index = option.Index();
        option.Move(240, 300 + 300 * index, 2300, 255);
        option.setCaption(options[index][0]);
        option.setToolTipText(options[index][1]);
    }
    // None is the design default; ShowToCreate switches the choice to Business.
    Categories[0].setValue(true);
    ChkDefaultFilters.Move(3000, top + 240, 3000, 255);
    ChkDefaultFilters.setCaption("Create Default Filters");
    // Both filter boxes start ticked; 1 is the ticked value CreateCompany tests for.
    ChkDefaultFilters.setValue(1);
    ChkVatFilters.Move(3000, top + 600, 3000, 255);
    ChkVatFilters.setCaption("Create VAT Filters");
    ChkVatFilters.setValue(1);

    top += 1500;
    Label3.Move(LabelLeft, top + 90, 2400, 255);
    Label3.setCaption("Press F1 for Help");
    CmdOK.Move(3120, top, 1215, 375);
    CmdOK.setCaption("&OK");
    CmdOK.setDefault(true);
    CmdDone.Move(4440, top, 1215, 375);
    CmdDone.setCaption("C&ancel");
    CmdDone.setCancel(true);

    // Entering any of these three boxes selects all its text, so typing replaces the old value.
    for (platform::TextBox* box : {&TextCoName, &TextCoAddress, &TextCoPhone})
        box->GotFocus = [this, box] { core::SelectAllText(services(), *box); };
    CmdOK.Click = [this] { CmdOK_Click(); };
    CmdDone.Click = [this] { CmdDone_Click(); };
    endDesign();
}

void NewCompany::Form_Load()
{
    // Centres the window by putting half the screen's spare width and height on each side.
    setLeft((services().screenWidth() - Width()) / 2);
    setTop((services().screenHeight() - Height()) / 2);
    // Today's date, in the display form the date box uses, as the default inception date.
    TextCoDate.setText(runtime::format(services().now(), "dd/Mmm/yyyy"));
}

void NewCompany::ShowToCreate()
{
    // OK reads mode_ to choose between creating and editing, so it is set before the window is
    // shown.
    mode_ = Mode::Create;
    frmeCategories.setVisible(true);
    CmdOK.setCaption(CreateCaption);
    setCaption("Quillbook - New Company");
    ChkDefaultFilters.setVisible(true);
    ChkVatFilters.setValue(1);
    ChkVatFilters.setVisible(true);
    // Business is preselected; the option group clears None.
    Categories[2].setValue(true);
    Show(true);
}

void NewCompany::ShowToEditDetails()
{
    mode_ = Mode::EditDetails;
    // The category frame and filter boxes matter only to CreateCompany, so edit mode hides them.
    for (platform::Control* createOnly :
         std::initializer_list<platform::Control*>{&frmeCategories, &ChkDefaultFilters, &ChkVatFilters})
        createOnly->setVisible(false);
    CmdOK.setCaption("&Change");
    setCaption("Edit Company Details");
    const core::CompanyDetails& company = book_.company;
    // Stored fields are shown with their trailing blanks trimmed.
    TextCoName.setText(runtime::rtrim(company.CompanyName.view()));
    TextCoAddress.setText(runtime::rtrim(company.CompanyAddress));
    TextCoPhone.setText(runtime::rtrim(company.CompanyPhone));
    TextCoDate.setText(company.InceptionDate.str());
    Show(true);
}

void NewCompany::CmdOK_Click()
{
    // A blank name is refused and the window stays open for correction.
    if (core::IsBlank(TextCoName.Text())) {
        book_.messages.ShowErrorBox("Company Name required");
        return;
    }
    // Enter presses OK from the date box before it is left: its date is checked as leaving does.
    if (!core::CheckDateBoxes(book_.messages, {&TextCoDate}))
        return;
    // Only the mode set by the Show method chooses between building a new company and storing
    // edits.
    if (mode_ == Mode::Create)
        CreateCompany();
    else
        ChangeDetails();
    // Saves only if the book auto-saves. The window is then unloaded, so the next Show starts from
    // the design.
    book_.SaveIfAutoSave();
    Unload();
}

void NewCompany::CmdDone_Click()
{
    Unload();
}

void NewCompany::StoreDetails()
{
    // Writes the four boxes into the book's company record as typed, untrimmed. The host then
    // refreshes its company caption.
    core::CompanyDetails& company = book_.company;
    company.CompanyName = TextCoName.Text();
    company.CompanyAddress = TextCoAddress.Text();
    company.CompanyPhone = TextCoPhone.Text();
    company.InceptionDate = TextCoDate.Text();
    host_.ShowCompanyCaption();
}

void NewCompany::CreateCompany()
{
    core::Book& book = book_;
    core::Ledger& ledger = book.ledger;
    // The old company is taken apart first: load counter, transactions, then both indexes reset
    // over the emptied ledger.
    book.company.LoadCounter = 0;
    core::ClearTransactions(book);
    core::ResetIndexArray(book, ledger.QueryIndex);
    core::ResetIndexArray(book, ledger.DateIndex);
    // The emptied book is marked unchanged before the new details and defaults are added to it.
    book.MarkUnchanged();
    core::ClearAllCodeLists(book);
    StoreDetails();
    // The new company has no file path, so it is not tied to the file the previous company came
    // from.
    book.CurrentDataFilePath.clear();
    // Transaction numbering starts again from zero.
    book.counters.TransactionNumberCounter = 0;
    // Above the six digits an invoice number has, so the first number given out is 1.
    book.counters.InvoiceNumberCounter = services().now().year() * 10000.0;

    // The transfer line is added for every option, before any default set.
    AddCategoryLine(TransferCategoryLine);
    // The option buttons are exclusive, so at most one set is added. With None, the transfer
    // category is the only one.
    if (Categories[1].Value())
        AddStandardCategories();
    if (Categories[2].Value())
        AddBusinessCategories();
    // The category table change is announced once, after all its lines are in.
    book.changes.AnnounceCodeTable(core::CodeKind::Category);

    core::FilterStore& filters = ledger.Filters;
    // The current and previous filters both go back to an empty setup, and the set-up list is
    // cleared. Nothing from the last company's filters remains.
    filters.CurrentFilter = core::FilterSetup{};
    filters.PreviousFilter = core::FilterSetup{};
    filters.ClearFilterSetupList();
    // These boxes are hidden in edit mode, but CreateCompany runs only in create mode, where they
    // are shown.
    if (ChkDefaultFilters.Value() == 1)
        core::MakeStandardFilterSetups(book);
    if (ChkVatFilters.Value() == 1)
        core::MakeVatQuarterFilterSetups(book);
    // Whatever set-ups were made, the All Off filter is made current before the host shows the new
    // company.
    core::StartWithAllOffFilter(book);
    host_.ShowNewCompany();
}

void NewCompany::ChangeDetails()
{
    StoreDetails();
    // The edited details are saved, or asked about at exit, like any other change.
    book_.MarkChanged(core::BookChange::Company);
}

void NewCompany::AddCategory(const char* code, const char* name)
{
    // The code and name are formatted into the category line layout by FormatCategoryLine. The
    // transfer line, already written in that form, skips this step.
    core::CategoryRecord record;
    record.Code = code;
    record.Name = name;
    AddCategoryLine(core::FormatCategoryLine(record));
}

void NewCompany::AddCategoryLine(const std::string& line)
{
    core::Book& book = book_;
    // Each line goes into both the category list and the category combo. The combo is given
    // MirrorText's form of the line, and CodeWidth tells AddCodeLine how many leading characters
    // make up the code.
    core::AddCodeLine(book.messages, book.codes.ListAnalCodes, book.codes.ComboAnal, line,
                      MirrorText(core::CodeKind::Category, line), core::CodeWidth(core::CodeKind::Category));
}

void NewCompany::AddStandardCategories()
{
    // Each entry of the table, in table order.
    for (const CategoryName& category : StandardCategories)
        AddCategory(category.code, category.name);
}

void NewCompany::AddBusinessCategories()
{
    // Each entry of the table, in table order.
    for (const CategoryName& category : BusinessCategories)
        AddCategory(category.code, category.name);
}

} // namespace mainwindow
