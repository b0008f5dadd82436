/*
 * Builds a demonstration book through the main window's own code and saves it as a data file.
 * WriteDemoCompany opens a Main window on scripted services whose clock reads the last day of
 * April in Year, closes the start-up wizard and fills in the company details. DemoBook then writes
 * into that window's book in a fixed order: the code tables, the filters, four months of
 * transactions, one standing order and four print templates. The scroll bar is fitted to the
 * finished book, the book is saved, and the scratch folder the window was opened on is removed.
 */
#include "DemoCompany.h"

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "core/CodeLines.h"
#include "core/CodeTableEdits.h"
#include "core/FilterStore.h"
#include "core/IndexOperations.h"
#include "core/MoneyFormat.h"
#include "core/StandardFilters.h"
#include "core/StandingOrderLine.h"
#include "core/TemplateRecord.h"
#include "core/TransactionEdits.h"
#include "core/Vat.h"
#include "datafile/DataFile.h"
#include "datafile/LineBreakEscape.h"
#include "mainwindow/main/Main.h"
#include "platform/ScriptedServices.h"
#include "runtime/Date.h"
#include "runtime/Format.h"
#include "runtime/Text.h"

namespace demo {

namespace {

// Every date the demo writes falls in this year.
constexpr int Year = 2025;
// How many leading characters of a bank or customer line its combo shows.
constexpr int BankMirrorWidth = 27;

// A VAT code with its rate as a percentage, as the code table and rateOf read it.
struct Vat {
    const char* code;
    double rate;
    const char* name;
};
// The code table and rateOf both read this one list, so a code added here gets the same rate in
// both.
constexpr Vat VatCodes[] = {{"S", 20, "Standard rate"}, {"R", 5, "Reduced rate"}, {"Z", 0, "Zero rated"}, {"E", 0, "Exempt"}};

// A linear search; an empty or unknown code gives 0, as the transfers' empty code and the split
// payment's "SPL" do.
double rateOf(const std::string& code)
{
    for (const Vat& vat : VatCodes) {
        if (code == vat.code)
            return vat.rate;
    }
    return 0;
}

// One object of a demo template: its text, font size, bold, alignment, boxed and place.
struct TemplateText {
    const char* text;
    const char* size;
    bool bold;
    // 'L', 'R' or 'C', as the tables below use it.
    char alignment;
    bool boxed;
    float left;
    float top;
    float width;
};

// The head both invoices share: the company at the top left, the invoice's number and tax point at
// the top right, the customer below and the memo.
constexpr TemplateText InvoiceHead[] = {
    {"~YN", "14", true, 'L', false, 720, 720, 4800},    {"~YA", "10", false, 'L', false, 720, 1080, 4800},
    {"~YT", "10", false, 'L', false, 720, 1920, 2400},  {"INVOICE", "20", true, 'R', false, 6600, 720, 3600},
    {"Invoice No.", "10", true, 'L', false, 6600, 1440, 1500}, {"~TR", "10", false, 'R', false, 8400, 1440, 1800},
    {"Tax Point", "10", true, 'L', false, 6600, 1740, 1500}, {"~DT", "10", false, 'R', false, 8400, 1740, 1800},
    {"Invoice To", "10", true, 'L', false, 720, 2880, 2400}, {"~CN", "10", false, 'L', false, 720, 3180, 4800},
    {"~CA", "10", false, 'L', false, 720, 3480, 4800},   {"~TM", "10", false, 'L', false, 720, 5040, 6000},
};

// fromYmd's result is dereferenced without a check, so month and day must make a real date in
// Year.
std::string dateText(int month, int day)
{
    return runtime::format(*runtime::Date::fromYmd(Year, month, day), "dd/Mmm/yyyy");
}

// Holds the book by reference and writes into it; fieldsOf reads the book's counters, so its
// references follow whatever was stored before.
class DemoBook {
public:
    explicit DemoBook(core::Book& book) : book_(book) {}

    void addCodes()
    {
        core::CodeTables& codes = book_.codes;
        const struct {
            const char* code;
            const char* name;
            double start;
        } banks[] = {{"CURR", "Current Account", 4500}, {"SAVE", "Savings Account", 10000}, {"CASH", "Petty Cash", 150}};
        // Each account is formatted in full for the list, and its first BankMirrorWidth characters
        // become the combo text.
        for (const auto& bank : banks) {
            core::BankAccountRecord record;
            record.Code = bank.code;
            record.Name = bank.name;
            // Lines of an address are parted by "\r\n", as the company's own address is.
            record.Address = "Kernow Bank\r\nMarket Street\r\nFalmouth";
            record.Tel = "01326 555 0100";
            record.DateOpened = dateText(1, 1);
            record.StartBalance = core::MoneyOfPounds(bank.start);
            const std::string line = core::FormatBankAccountLine(record);
            core::AddCodeLine(book_.messages, codes.ListBankAccounts, codes.ComboBank, line,
                              runtime::left(line, BankMirrorWidth), 6);
        }
        // The combo shows the code and its name, such as "S Standard rate".
        for (const Vat& vat : VatCodes) {
            core::VatCodeRecord record;
            record.Code = vat.code;
            record.Rate = vat.rate;
            record.Name = vat.name;
            core::AddCodeLine(book_.messages, codes.ListVATCodes, codes.ComboVAT, core::FormatVatCodeLine(record),
                              std::string(vat.code) + " " + vat.name, 3);
        }
        // Six customers, each with a code, a name and an address.
        const char* customers[][3] = {
            {"ABBOT", "Abbot Builders", "3 Quay Road\r\nPenryn"},
            {"BRYANT", "Bryant & Sons", "Old Mill\r\nTruro"},
            {"CORNW", "Cornwall Council", "New County Hall\r\nTruro"},
            {"DRAKE", "Drake Timber Supply", "Wharf Yard\r\nPlymouth"},
            {"EVANS", "Evans Hardware", "22 Church Street\r\nFalmouth"},
            {"HOLZ", "Holzwerk Bremen GmbH", "Hafenstrasse 8\r\nBremen"},
        };
        // Customers are stored as bank accounts are: the full line in the list, its front in the
        // combo.
        for (const auto& customer : customers) {
            core::CustomerRecord record;
            record.Code = customer[0];
            record.Name = customer[1];
            record.Address = customer[2];
            record.Tel = "01326 555 0199";
            const std::string line = core::FormatCustomerLine(record);
            core::AddCodeLine(book_.messages, codes.ListCustCodes, codes.ComboCustomer, line,
                              runtime::left(line, BankMirrorWidth), 6);
        }
        const char* categories[][2] = {
            {"SALE", "Sales"},         {"MATS", "Materials"},    {"TOOL", "Tools"},     {"FUEL", "Van fuel"},
            {"RENT", "Workshop rent"}, {"INSU", "Insurance"},    {"TELE", "Telephone"}, {"BCHG", "Bank charges"},
            {"WAGE", "Wages"},         {"XFR", "Transfers"},
        };
        for (const auto& category : categories) {
            core::CategoryRecord record;
            record.Code = category[0];
            record.Name = category[1];
            const std::string line = core::FormatCategoryLine(record);
            // A category's line serves as its list text and its combo text alike.
            core::AddCodeLine(book_.messages, codes.ListAnalCodes, codes.ComboAnal, line, line, 4);
        }
    }

    // One transaction as the edit box would store it; the VAT is worked out from the gross.
    core::TransactionFields fieldsOf(int month, int day, const std::string& type, const std::string& bank,
                                     const std::string& customer, const std::string& vat, const std::string& category,
                                     const std::string& memo, double amount) const
    {
        core::TransactionFields fields;
        fields.Date = dateText(month, day);
        fields.Type = type;
        // The reference is only peeked: invoices show the next invoice number, every other type
        // the next transaction number.
        fields.Reference = type == "INV" ? book_.counters.PeekNextInvoiceNumberText()
                                         : book_.counters.PeekNextTransactionNumberText();
        fields.Bank = bank;
        fields.Customer = customer;
        fields.VAT = vat;
        fields.Category = category;
        fields.Memo = memo;
        // The monthly invoices' memos hold "\r\n", so memos are escaped before they are stored.
        datafile::EscapeLineBreaks(fields.Memo);
        fields.Amount = core::MoneyOfPounds(amount);
        // The VAT is derived from the gross at the rate rateOf finds, so a code outside VatCodes
        // gives it rate 0.
        fields.VATAmount = core::VatOfGross(rateOf(vat), fields.Amount);
        fields.Paid = true;
        // January to March count as reconciled, except for petty cash; April is left open.
        fields.Reconciled = month < 4 && bank != "CASH";
        return fields;
    }

    // `splitTail` is the split lines to store with the transaction; a plain one has none.
    void store(core::TransactionFields fields, const std::string& splitTail = {})
    {
        core::AddTransaction(book_, fields, splitTail);
    }

    void add(int month, int day, const std::string& type, const std::string& bank, const std::string& customer,
             const std::string& vat, const std::string& category, const std::string& memo, double amount,
             bool paid = true, bool eec = false)
    {
        // Paid and EEC are set after fieldsOf, since it always marks a transaction paid.
        core::TransactionFields fields = fieldsOf(month, day, type, bank, customer, vat, category, memo, amount);
        fields.Paid = paid;
        fields.EEC = eec;
        store(fields);
    }

    // A transfer is stored as its payment out of one account and its receipt into the other.
    void transfer(int month, int day, const std::string& from, const std::string& to, double amount)
    {
        // Both halves carry category XFR and no VAT code, and each memo names the other account.
        add(month, day, "PAY", from, "", "", "XFR", "Trnsfr To A/C " + to, amount);
        add(month, day, "RCP", to, "", "", "XFR", "Trnsfr From A/C " + from, amount);
    }

    // A payment split over two VAT codes.
    void splitPayment(int month, int day)
    {
        // The gross is 96.00 + 24.50 = 120.50, but only the standard part carries VAT.
        const double standard = 96.00;
        const double zero = 24.50;
        core::TransactionFields fields = fieldsOf(month, day, "PAY", "CURR", "EVANS", "SPL", "TOOL",
                                                  "Screws, hinges and a site guide book", standard + zero);
        // "SPL" is not in VatCodes, so fieldsOf's VAT came out at rate 0 and is redone here on the
        // 96.00 at 20%.
        fields.VATAmount = core::VatOfGross(20, core::MoneyOfPounds(standard));
        // Matches the two split lines built below.
        fields.SplitCount = 2;
        store(fields, split(1, "Screws and hinges", standard, "S") + split(2, "Site guide book", zero, "Z"));
    }

    void addTransactions()
    {
        // Amounts rise with the month: in month 2 the Abbot invoice is 1800 + 120 × 2 = 2040 and
        // the Drake bill 720 + 35 × 2 = 790.
        for (int month = 1; month <= 4; ++month) {
            add(month, 1, "PAY", "CURR", "", "E", "RENT", "Workshop rent", 650);
            // Unpaid only in month 4, the month the payment below is not made.
            add(month, 3, "INV", "CURR", "ABBOT", "S", "SALE", "Kitchen units fitted\r\nInvoice " + std::to_string(month), 1800 + 120 * month, month < 4);
            add(month, 6, "BIL", "CURR", "DRAKE", "S", "MATS", "Oak boards and sheet stock", 720 + 35 * month, month < 4);
            add(month, 9, "PAY", "CASH", "", "S", "FUEL", "Diesel for the van", 62.40 + month);
            add(month, 12, "RCP", "CASH", "", "S", "SALE", "Cash sale: shelving", 180 + 15 * month);
            // Paid in months 1 and 2 only, so months 3 and 4 stay owed.
            add(month, 15, "INV", "CURR", "BRYANT", "R", "SALE", "Window repairs", 640 + 40 * month, month < 3);
            add(month, 18, "PAY", "CURR", "", "Z", "WAGE", "Apprentice wages", 1150);
            add(month, 20, "BIL", "CURR", "", "S", "TELE", "Telephone and broadband", 54, month < 4);
            // These settle that month's Drake bill and Abbot invoice with the same amounts, so
            // only month 4's stay outstanding.
            if (month < 4) {
                add(month, 24, "PAY", "CURR", "DRAKE", "", "MATS", "Payment of bill", 720 + 35 * month);
                add(month, 26, "RCP", "CURR", "ABBOT", "", "SALE", "Payment of invoice", 1800 + 120 * month);
            }
            transfer(month, 28, "CURR", "SAVE", 500);
            add(month, 28, "PAY", "CURR", "", "E", "BCHG", "Monthly account fee", 8.50);
        }
        // The only EEC transaction: a zero-rated sale abroad, paid.
        add(2, 11, "INV", "CURR", "HOLZ", "Z", "SALE", "Carved panels shipped to Bremen", 2350, true, true);
        add(3, 4, "RCP", "CURR", "CORNW", "S", "SALE", "Council bench contract", 3120);
        add(3, 21, "BIL", "CURR", "", "S", "INSU", "Public liability insurance", 412.80);
        transfer(4, 14, "CURR", "CASH", 100);
        splitPayment(2, 19);
        splitPayment(4, 8);
    }

    void addStandingOrder()
    {
        // The standing order is filled in by hand; 65000 pence is the 650 pounds of the monthly
        // rent, starting the month after the transactions.
        core::TransactionFields rent;
        rent.Date = dateText(5, 1);
        rent.Type = "PAY";
        rent.Bank = "CURR";
        rent.VAT = "E";
        rent.Category = "RENT";
        rent.Memo = "Workshop rent";
        rent.Amount = core::Money::FromPence(65000);
        std::string secondBank;
        // Only a line AssembleStandingOrderLine gives is stored; `secondBank` is filled by that
        // call and not read here.
        if (const auto line = core::AssembleStandingOrderLine(book_, rent, secondBank))
            book_.codes.ListSTOs.AddItem(*line);
    }

    void addFilters()
    {
        core::FilterStore& filters = book_.ledger.Filters;
        // The current filter, named "All Off" with every type chosen, is stored first; then the
        // VAT quarter and standard setups are made, the previous filter is set to match, and the
        // book is shown through it.
        filters.CurrentFilter.Name = "All Off";
        filters.CurrentFilter.Types = "PRIBYZ";
        core::StoreFilterSetup(book_, filters.CurrentFilter);
        core::MakeVatQuarterFilterSetups(book_);
        core::MakeStandardFilterSetups(book_);
        filters.PreviousFilter = filters.CurrentFilter;
        core::ApplyFilterInSortOrder(book_);
    }

    // A simple invoice on A4 for the invoice menu's print and preview: the invoices' head, then the
    // figures right-aligned and boxed.
    void addInvoiceTemplate()
    {
        // The figures sit below the head, each amount boxed and right-aligned under its label.
        constexpr TemplateText figures[] = {
            {"Net", "10", false, 'L', false, 6600, 7200, 1500},  {"~TN", "10", false, 'R', true, 8400, 7200, 1800},
            {"VAT", "10", false, 'L', false, 6600, 7560, 1500},  {"~TV", "10", false, 'R', true, 8400, 7560, 1800},
            {"Total", "10", true, 'L', false, 6600, 7920, 1500}, {"~TG", "10", true, 'R', true, 8400, 7920, 1800},
            {"Thank you for your business", "10", false, 'C', false, 720, 9360, 9500},
        };
        // The head comes first, so its twelve objects take the first slots and the seven figures
        // follow.
        fillTemplate(book_.Templates[core::SimpleInvoice], {InvoiceHead, figures});
    }

    // The multi-line invoice, for a transaction with splits: the invoices' head, then one line per
    // split under column headings, each figure column closed by its total.
    void addMultiLineInvoiceTemplate()
    {
        // Five column headings, then one row of split fields at the same left edges and widths, so
        // each value lines up under its heading.
        constexpr TemplateText splits[] = {
            {"Item", "10", true, 'L', false, 720, 6120, 3900},   {"Code", "10", true, 'C', false, 4680, 6120, 720},
            {"Net", "10", true, 'R', false, 5460, 6120, 1500},   {"VAT", "10", true, 'R', false, 7020, 6120, 1500},
            {"Total", "10", true, 'R', false, 8580, 6120, 1620}, {"~ID", "10", false, 'L', false, 720, 6480, 3900},
            {"~IC", "10", false, 'C', false, 4680, 6480, 720},   {"~NT", "10", false, 'R', false, 5460, 6480, 1500},
            {"~VT", "10", false, 'R', false, 7020, 6480, 1500},  {"~GT", "10", false, 'R', false, 8580, 6480, 1620},
            {"Thank you for your business", "10", false, 'C', false, 720, 15120, 9480},
        };
        // Twelve head objects then eleven split objects, twenty-three in all.
        fillTemplate(book_.Templates[core::MultiLineInvoice], {InvoiceHead, splits});
    }

    // A remittance advice on A4 for a payment's print and preview, laid out as the invoice: the
    // company at the top left, the supplier paid below it, what the payment is for and the figures.
    void addRemittanceTemplate()
    {
        // Laid out as the invoice, but with its own words, so it is one part of twenty objects.
        constexpr TemplateText objects[] = {
            {"~YN", "14", true, 'L', false, 720, 720, 4800},    {"~YA", "10", false, 'L', false, 720, 1080, 4800},
            {"~YT", "10", false, 'L', false, 720, 1920, 2400},  {"REMITTANCE ADVICE", "20", true, 'R', false, 5400, 720, 4800},
            {"Our Ref.", "10", true, 'L', false, 6600, 1440, 1500}, {"~TR", "10", false, 'R', false, 8400, 1440, 1800},
            {"Date", "10", true, 'L', false, 6600, 1740, 1500}, {"~DT", "10", false, 'R', false, 8400, 1740, 1800},
            {"Paid To", "10", true, 'L', false, 720, 2880, 2400}, {"~CN", "10", false, 'L', false, 720, 3180, 4800},
            {"~CA", "10", false, 'L', false, 720, 3480, 4800},   {"In Payment Of", "10", true, 'L', false, 720, 4740, 2400},
            {"~TM", "10", false, 'L', false, 720, 5040, 6000},   {"Net", "10", false, 'L', false, 6600, 7200, 1500},
            {"~TN", "10", false, 'R', true, 8400, 7200, 1800},   {"VAT", "10", false, 'L', false, 6600, 7560, 1500},
            {"~TV", "10", false, 'R', true, 8400, 7560, 1800},   {"Amount Paid", "10", true, 'L', false, 6600, 7920, 1500},
            {"~TG", "10", true, 'R', true, 8400, 7920, 1800},
            {"Please let us know if this payment does not agree with your records", "10", false, 'C', false, 720, 9360, 9500},
        };
        fillTemplate(book_.Templates[core::RemittanceAdvice], {objects});
    }

    // A letter for the mail merge: the company, the date, the customer and what the customer owes.
    void addLetterTemplate()
    {
        // The date goes at the right on the line of the company's telephone, and the two amounts
        // sit boxed at the same right edge as the invoices' figures.
        constexpr TemplateText objects[] = {
            {"~YN", "14", true, 'L', false, 720, 720, 4800},
            {"~YA", "10", false, 'L', false, 720, 1080, 4800},
            {"~YT", "10", false, 'L', false, 720, 1920, 2400},
            {"~DD", "10", false, 'R', false, 8400, 1920, 1800},
            {"~CN", "10", false, 'L', false, 720, 2880, 4800},
            {"~CA", "10", false, 'L', false, 720, 3180, 4800},
            {"Dear Customer,", "10", false, 'L', false, 720, 4560, 4800},
            {"Thank you for your custom this year. For your records, this is how your account with us\r\n"
             "stands today. Please get in touch if anything here does not agree with your own books.",
             "10", false, 'L', false, 720, 5040, 9500},
            {"Unpaid invoices", "10", true, 'L', false, 720, 6000, 3000},
            {"~KI", "10", false, 'R', true, 8400, 6000, 1800},
            {"Balance of your account", "10", true, 'L', false, 720, 6360, 3000},
            {"~KB", "10", false, 'R', true, 8400, 6360, 1800},
            {"Yours sincerely,", "10", false, 'L', false, 720, 7440, 4800},
            {"~YN", "10", false, 'L', false, 720, 8400, 4800},
        };
        fillTemplate(book_.Templates[core::MailMergeLetter], {objects});
    }

private:
    // The objects of the parts, one part after the other, in their order on an A4 page with margins
    // of half an inch; the rest stay blank.
    static void fillTemplate(core::TemplateRecord& tmpl, std::initializer_list<std::span<const TemplateText>> parts)
    {
        tmpl.TopMargin = 720;
        tmpl.SideMargin = 720;
        // `i` runs across every part, so all the parts together must fit in Objects; slots past
        // the last object are left untouched.
        std::size_t i = 0;
        for (const std::span<const TemplateText> part : parts)
            for (const TemplateText& from : part) {
                core::TemplateObject& object = tmpl.Objects[i++];
                object.Text = from.text;
                object.FontName = "Arial";
                object.FontSize = from.size;
                // Flags are stored as 'Y' or 'N'; every object is in Arial, visible, neither
                // italic nor underlined.
                object.Bold = from.bold ? 'Y' : 'N';
                object.Italic = 'N';
                object.Underline = 'N';
                object.Alignment = from.alignment;
                object.Visible = 'Y';
                object.Boxed = from.boxed ? 'Y' : 'N';
                object.Left = from.left;
                object.Top = from.top;
                object.Width = from.width;
            }
    }

    // A split line: the number as three digits, the memo padded to 30 characters, the amount, the
    // VAT code padded to 3, then four spaces; split(1, ...) starts "001".
    static std::string split(int number, const std::string& memo, double amount, const std::string& vat)
    {
        return runtime::format(number, "000") + runtime::padRight(memo, 30) + core::FormatAmountPlain(core::MoneyOfPounds(amount)) +
               runtime::padRight(vat, 3) + "    ";
    }

    // A reference, so DemoBook must not outlive the window's book.
    core::Book& book_;
};

} // namespace

bool WriteDemoCompany(const std::filesystem::path& file)
{
    platform::ScriptedServices services;
    // The clock reads after the last transaction, which falls on day 28 of month 4.
    services.setNow(*runtime::Date::fromYmd(Year, 4, 30));
    // The window's settings file is looked for beside the demo, where the one it writes names it:
    // an empty working folder keeps the window from reopening anything while the book is made.
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "quillbook-demo-scratch";
    std::filesystem::create_directories(scratch);
    // Main reads its settings from the working folder it is given, here the empty scratch folder.
    mainwindow::Main main(services, scratch);
    // With nothing to reopen the window's start shows the start-up wizard, which is closed.
    services.onModal<mainwindow::Start>("Start", [](mainwindow::Start& wizard) { wizard.btnCancel.userClick(); });
    main.ensureLoaded();
    core::Book& book = main.book;
    book.company.CompanyName = "Harbour Lane Joinery";
    book.company.CompanyAddress = "Unit 4, Harbour Lane\r\nFalmouth\r\nCornwall TR11 2AA";
    book.company.CompanyPhone = "01326 555 0142";
    book.company.InceptionDate = dateText(1, 1);

    // Codes come first because transactions and the standing order name them; the filters are set
    // up before the transactions are stored.
    DemoBook demo(book);
    demo.addCodes();
    demo.addFilters();
    demo.addTransactions();
    demo.addStandingOrder();
    demo.addInvoiceTemplate();
    demo.addMultiLineInvoiceTemplate();
    demo.addRemittanceTemplate();
    demo.addLetterTemplate();
    // The scroll bar, which the file keeps the place of, fitted to the finished book.
    mainwindow::BookViewHost& grid = main;
    // Done after every transaction is in, since the file keeps the scroll bar's place.
    grid.SyncQueryScrollBar(0);
    const bool saved = datafile::SaveDataFile(file, book, main);
    // The scratch folder is removed whether or not the save worked, and the save's result is
    // returned.
    std::filesystem::remove_all(scratch);
    return saved;
}

} // namespace demo
