/*
 * Registers one print job per document tag with the desk's print-job window; each job is a closure
 * that prints when the window runs it. The shown transaction and the mail-merge customer are asked
 * for only at that moment, so they give the state at print time. `desk` and `batch` are captured
 * by reference, so they must outlive the window's jobs, and each run reads the batch's current
 * mode and record.
 */
#include "documents/DocumentJobs.h"

#include "core/Book.h"
#include "core/RecordField.h"
#include "documents/FieldValues.h"
#include "documents/TemplatePrint.h"
#include "reports/CancelForm.h"
#include "reports/ReportDesk.h"

namespace documents {

int BatchTemplateNumber(const reports::ReportDesk& desk, const BatchInvoiceRun& batch)
{
    if (batch.BatchInvoiceMode == 1)
        return core::SimpleInvoice;
    if (batch.BatchInvoiceMode == 2)
        return core::MultiLineInvoice;
    // Any mode other than 1 or 2 reads the record's split count: a record with a count of 2 prints
    // on the multi-line template, one with 0 on the simple invoice.
    const std::string_view record = desk.book().ledger.Transactions.Line(batch.BatchInvoiceRecord);
    return core::RecordNumber(record, core::RecordColumns::SplitCount) > 0 ? core::MultiLineInvoice
                                                                          : core::SimpleInvoice;
}

void RegisterDocumentJobs(reports::ReportDesk& desk, const BatchInvoiceRun& batch,
                          std::function<std::optional<ShownTransaction>()> shownTransaction,
                          std::function<core::FixedText<6>()> mailMergeCustomer)
{
    reports::CancelForm& window = desk.PrintJobWindow();
    const auto printShown = [&desk, shownTransaction](int templateNumber) {
        return [&desk, shownTransaction, templateNumber] {
            if (const std::optional<ShownTransaction> shown = shownTransaction())
                PrintTemplateDocument(desk, *shown, templateNumber);
        };
    };
    window.RegisterJob(ActualInvoiceTag, printShown(core::SimpleInvoice));
    window.RegisterJob(ActualMultiInvoiceTag, printShown(core::MultiLineInvoice));
    window.RegisterJob(RemittanceAdviceTag, printShown(core::RemittanceAdvice));
    window.RegisterJob(MailMergeTag, [&desk, mailMergeCustomer] { PrintMailMergeLetter(desk, mailMergeCustomer()); });
    window.RegisterJob(BatchInvoiceTag, [&desk, &batch] {
        PrintTemplateDocument(desk, batch.BatchInvoiceRecord, BatchTemplateNumber(desk, batch));
    });
}

} // namespace documents
