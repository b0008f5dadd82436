/*
 * Test fixture that builds a small book for the document tests: VAT codes "S" and "Z", customer
 * ACME, six transactions and a stored simple-invoice template. Each addInvoice call adds one
 * ledger record and makes sure the date query index reaches it, so the call order fixes record
 * numbers 1 to 6, which the tests use as IDs. onShow holds the edit-box view of invoice 000123 and
 * is passed wherever a shown transaction is the source. object() and simpleInvoice() build the
 * template that the constructor stores under core::SimpleInvoice.
 */
#pragma once

#include <string>

#include "core/CodeLines.h"
#include "core/IndexOperations.h"
#include "core/TemplateRecord.h"
#include "documents/FieldValues.h"
#include "reports/ReportTest.h"
#include "runtime/Text.h"

// A book with VAT code "S" at 17.5 %, customer ACME with a two-line address, and the
// transactions: 1 invoice 000123 of 117.50, 2 a split invoice 000124, 3 a paid invoice 000125,
// 4 a deleted invoice 000126, 5 a bill 000127, 6 an invoice 000128 of 47.00. The transaction on
// show is invoice 000123; the simple-invoice template holds a few objects.
class DocumentTest : public ReportTest {
protected:
    // Used only to place object 5, so its Left works out as 11906 − 2 × 360 = 11186.
    static constexpr double PageWidth = 11906;
    static constexpr std::int16_t SideMargin = 360;

    // The order of the addInvoice calls matters: each new record takes the next number, so 000123
    // is record 1, split invoice 000124 is record 2 and 000128 is record 6.
    DocumentTest()
    {
        host.output = reports::ReportOutput::Datapeek;
        book.company.CompanyName = "Quill Traders";
        // The blanks around the address and phone are deliberate; the field tests expect "~YA" and
        // "~YT" back without them.
        book.company.CompanyAddress = "  2 Low Road\r\nYork  ";
        book.company.CompanyPhone = " 01904 123456 ";
        addVatCode("S", 17.5, "Standard");
        addVatCode("Z", 0, "Zero");
        core::CustomerRecord acme;
        acme.Code = "ACME";
        acme.Name = "Acme Widgets Ltd";
        acme.Address = "1 High Street\r\nLeeds";
        book.codes.ListCustCodes.AddItem(core::FormatCustomerLine(acme));
        addInvoice("000123", "INV", 117.50, "S");
        // The split invoice is 70.00 gross with a stored VAT of 7.45 and a split count of 2, so
        // its splits come from twoSplits().
        addInvoice("000124", "INV", 70.00, "SPL", 2, 7.45);
        addInvoice("000125", "INV", 10.00, "S", 0, 0, true);
        addInvoice("000126", "INV", 20.00, "S", 0, 0, false, true);
        addInvoice("000127", "BIL", 30.00, "S");
        addInvoice("000128", "INV", 47.00, "S");
        // Mirrors record 1 as an edit box shows it: the gross as Money, the VAT code followed by
        // its name, the customer code followed by its name, then reference, date and memo.
        onShow = {core::Money::FromPence(11750), "S   Standard", core::Money(), "ACME   Acme Widgets Ltd", "000123",
                  "01/Jun/2025", "Widgets as ordered", ""};
        book.Templates[core::SimpleInvoice] = simpleInvoice();
    }

    // Paper 50.00 at "S" and books 20.00 at "Z".
    static std::string twoSplits()
    {
        // Each split is fixed width: a 3-character number, a 30-character description, an
        // 11-character amount, a 3-character VAT code and 4 blanks, so 51 characters per split.
        return "001" + runtime::padRight("Paper", 30) + "      50.00" + "S  " + "    " + "002" +
               runtime::padRight("Books", 30) + "      20.00" + "Z  " + "    ";
    }

    void addVatCode(const std::string& code, double rate, const std::string& name)
    {
        core::VatCodeRecord vat;
        vat.Code = code;
        vat.Rate = rate;
        vat.Name = name;
        book.codes.ListVATCodes.AddItem(core::FormatVatCodeLine(vat));
    }

    void addInvoice(const std::string& reference, const std::string& type, double amount, const std::string& vat,
                    int splits = 0, double vatAmount = 0, bool paid = false, bool deleted = false)
    {
        core::TransactionFields fields;
        fields.Date = "01/Jun/2025";
        fields.Reference = reference;
        fields.Type = type;
        fields.Amount = core::MoneyOfPounds(amount);
        fields.VAT = vat;
        fields.Customer = "ACME";
        fields.Memo = "Widgets as ordered";
        fields.Bank = "BANK01";
        fields.Category = "SALE";
        fields.SplitCount = static_cast<std::int16_t>(splits);
        fields.VATAmount = core::MoneyOfPounds(vatAmount);
        fields.Paid = paid;
        fields.Deleted = deleted;
        // Taking the count first lets the assertion check that exactly one record was added, and
        // gives the new record's number as before + 1.
        const int before = book.ledger.Transactions.UpperBound();
        // The split invoice's splits are twoSplits().
        core::AddTransaction(book, fields, splits == 0 ? "" : twoSplits());
        ASSERT_EQ(book.ledger.Transactions.UpperBound(), before + 1) << reference;
        // The filtered list shows every transaction.
        const int recordNumber = before + 1;
        // Skipped when the index already reaches this record number, so a record the add call has
        // already indexed is not entered twice.
        if (book.ledger.QueryIndex.UpperBound() < recordNumber)
            core::IndexInsert(book, book.ledger.QueryIndex, core::IndexKind::Date,
                              book.ledger.Transactions.Line(recordNumber), recordNumber);
    }

    // Every object made here is visible, in Arial at size "10" and 2000 wide unless a width is
    // given; bold, boxed and the other flags keep their defaults until the caller sets them.
    static core::TemplateObject object(const std::string& text, double left, double top, char alignment = 'L',
                                       double width = 2000)
    {
        core::TemplateObject made;
        made.Text = text;
        made.FontName = "Arial";
        made.FontSize = "10";
        made.Alignment = alignment;
        made.Visible = 'Y';
        made.Left = static_cast<float>(left);
        made.Top = static_cast<float>(top);
        made.Width = static_cast<float>(width);
        return made;
    }

    // "INVOICE" bold at the top, gross (boxed), net and VAT right-aligned, the company's address,
    // and an object just outside the printable window.
    static core::TemplateRecord simpleInvoice()
    {
        core::TemplateRecord tmpl;
        tmpl.Name = "My Invoice";
        tmpl.TopMargin = 360;
        tmpl.SideMargin = SideMargin;
        tmpl.Objects[0] = object("INVOICE", 720, 720);
        tmpl.Objects[0].FontSize = "12.5";
        tmpl.Objects[0].Bold = 'Y';
        tmpl.Objects[1] = object("~TG", 6000, 1440, 'R', 1300);
        tmpl.Objects[1].Boxed = 'Y';
        tmpl.Objects[2] = object("~TN", 6000, 1800, 'R', 1300);
        tmpl.Objects[3] = object("~TV", 6000, 2160, 'R', 1300);
        tmpl.Objects[4] = object("~YA", 720, 2520);
        // Left is 11906 − 720 = 11186, which with the default width of 2000 runs past the page's
        // right margin.
        tmpl.Objects[5] = object("Beyond the window", PageWidth - 2 * SideMargin, 3000);
        tmpl.Objects[6] = object("Thank you", 720, 3600);
        return tmpl;
    }

    documents::ShownTransaction onShow;
};
