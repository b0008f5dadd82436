/*
 * Wires the Invoice menu to previews, quick prints and batch prints, all built from the
 * transaction in the edit box. TransactionOnShow turns the edit box into a ShownTransaction only
 * when its amount passes the same checks as Update; otherwise every command stops with the refusal
 * already shown. Previews take the template the book keeps at the document's kind, and quick
 * prints check that template, then the amount, then the printer before the job window opens.
 */
#include "mainwindow/main/Main.h"

#include "core/PrinterSetup.h"
#include "documents/BatchInvoices.h"
#include "documents/DocumentJobs.h"
#include "documents/DocumentPreview.h"
#include "documents/FieldValues.h"
#include "documents/TemplatePrint.h"
#include "reports/CancelForm.h"

namespace mainwindow {

void Main::wireDocuments()
{
    // Registered once for the run: the mail merge prints through the print-job window as well.
    documents::RegisterDocumentJobs(reportDesk, batchInvoices_, [this] { return TransactionOnShow(); },
                                    [this] { return ReportChooser().MailMergeCustomer(); });
    // Returns a handler for one document kind; the kind is captured by value so each menu item
    // keeps its own.
    const auto preview = [this](int kind) {
        return [this, kind] {
            // No preview when the amount is refused; ReadStoredAmount has already shown the reason
            // and focused the amount box.
            if (const std::optional<documents::ShownTransaction> shown = TransactionOnShow())
                documents::PreviewDocument(reportDesk, book.Templates[static_cast<std::size_t>(kind)], kind, *shown);
        };
    };
    RepInvItem.Click = preview(core::SimpleInvoice);
    ItemPrevMultiInv.Click = preview(core::MultiLineInvoice);
    itemRemPreview.Click = preview(core::RemittanceAdvice);
    ItemQuickSimpleInv.Click = [this] { PrintEditBoxDocument("Invoice Ref : ", documents::ActualInvoiceTag, core::SimpleInvoice); };
    ItemQuickMultiInv.Click = [this] { PrintEditBoxDocument("Invoice Ref : ", documents::ActualMultiInvoiceTag, core::MultiLineInvoice); };
    ItemQuickRemit.Click = [this] { PrintEditBoxDocument("Bill Ref : ", documents::RemittanceAdviceTag, core::RemittanceAdvice); };
    // The mode is captured by value, so the three items below pass 1, 2 and 3.
    const auto batch = [this](int mode) {
        return [this, mode] { documents::RunBatchInvoices(reportDesk, batchInvoices_, mode); };
    };
    ItemBatchSimple.Click = batch(1);
    ItemBatchMulti.Click = batch(2);
    ItemBatchAutoselect.Click = batch(3);
}

void Main::PrintEditBoxDocument(const std::string& titlePrefix, const char* tag, int templateNumber)
{
    // A template that would print a blank page is refused before the printer is chosen.
    if (!documents::CheckTemplateHasVisibleObjects(book, book.Templates[static_cast<std::size_t>(templateNumber)]))
        return;
    // An amount Update would refuse is refused before the printer is chosen; the job reads it again.
    if (!TransactionOnShow())
        return;
    if (!core::SetUpPrinter(book.messages))
        return;
    // The job title is the prefix followed by the entry's reference, such as "Invoice Ref : " then
    // the reference text.
    reportDesk.PrintJobWindow().ShowJob(titlePrefix + Entry.Reference, tag);
}

std::optional<documents::ShownTransaction> Main::TransactionOnShow()
{
    // The gross amount, refused with a message when it is not a valid, non-negative figure that
    // fits its column.
    const std::optional<core::Money> amount = ReadStoredAmount();
    if (!amount)
        return std::nullopt;
    return documents::ShownTransaction{*amount,      Entry.VatCode, Entry.VatAmount, Entry.Customer,
                                       Entry.Reference, Entry.Date,    Entry.Memo,      Entry.SplitTail};
}

} // namespace mainwindow
