/*
 * Runs batch invoice printing against the fixture's book with a recording printer and scripted
 * answers, and checks what each run asked, printed and left behind. The constructor gives the
 * multi-line template the first text "MULTI" beside the simple template's "INVOICE", so the first
 * text of each printed document tells which template printed it. Each test scripts its answers
 * before calling RunBatchInvoices, in the order the run asks them: the confirmation question, then
 * the printer dialog, then any further message.
 */
#include <string>
#include <vector>

#include "DocumentTest.h"
#include "documents/BatchInvoices.h"
#include "documents/DocumentJobs.h"
#include "platform/RecordingPrinter.h"
#include "reports/CancelForm.h"

namespace {

class BatchInvoicesTest : public DocumentTest {
protected:
    BatchInvoicesTest()
    {
        // A copy of the simple template, so the two templates print the same fields and differ
        // only in object 0, the title that printedTitles reads.
        book.Templates[core::MultiLineInvoice] = simpleInvoice();
        book.Templates[core::MultiLineInvoice].Objects[0].Text = "MULTI";
        // Registers the document jobs on the desk and the batch run; the first callback hands back
        // the fixture's onShow, the second an empty six-character text.
        documents::RegisterDocumentJobs(desk, batch, [this] { return onShow; }, [] { return core::FixedText<6>(""); });
    }

    // The first text of each printed document: which template printed it.
    std::vector<std::string> printedTitles()
    {
        std::vector<std::string> titles;
        // Run 0 of the first page is the first object printed (the title); printedGross takes run
        // 1, the gross amount.
        for (const auto& document : services.recordingPrinter().documents())
            titles.push_back(document.pages.at(0).runs.at(0).text);
        return titles;
    }
    std::vector<std::string> printedGross()
    {
        std::vector<std::string> gross;
        for (const auto& document : services.recordingPrinter().documents())
            gross.push_back(document.pages.at(0).runs.at(1).text);
        return gross;
    }

    // The run asks its question before it opens the printer dialog, so the Yes is queued first.
    void confirm()
    {
        services.answerMessageBox(platform::Answer::Yes);
        services.answerPrinterDialog();
    }

    documents::BatchInvoiceRun batch;
};

TEST_F(BatchInvoicesTest, OnlyUnpaidLiveInvoicesPrintOneJobEach)
{
    // The filtered list reaches record 6; its three unpaid live invoices print 117.50, 70.00 and
    // 47.00 gross, and the run leaves mode 1 and record 6 behind.
    ASSERT_EQ(book.ledger.QueryIndex.UpperBound(), 6);
    confirm();
    documents::RunBatchInvoices(desk, batch, 1);
    EXPECT_EQ(services.messageTexts(),
              (std::vector<std::string>{"Print all unpaid invoices in the current filtered list using Simple Invoice template?"}));
    EXPECT_EQ(printedGross(), (std::vector<std::string>{"     117.50", "      70.00", "      47.00"}));
    EXPECT_EQ(printedTitles(), (std::vector<std::string>{"INVOICE", "INVOICE", "INVOICE"}));
    EXPECT_EQ(batch.BatchInvoiceMode, 1);
    EXPECT_EQ(batch.BatchInvoiceRecord, 6);
}

TEST_F(BatchInvoicesTest, AutoSelectUsesTheMultiLineTemplateForSplitInvoices)
{
    confirm();
    // Mode 3 picks the template for each invoice: the second invoice, which is split, prints with
    // the multi-line template.
    documents::RunBatchInvoices(desk, batch, 3);
    EXPECT_EQ(printedTitles(), (std::vector<std::string>{"INVOICE", "MULTI", "INVOICE"}));
}

TEST_F(BatchInvoicesTest, NoOrACancelledPrinterDialogPrintsNothing)
{
    // Three runs: No at the question, Yes followed by a cancelled printer dialog, and mode 7,
    // which asks nothing; so two messages, no document, and the mode back at 0.
    services.answerMessageBox(platform::Answer::No);
    documents::RunBatchInvoices(desk, batch, 2);
    services.answerMessageBox(platform::Answer::Yes);
    services.cancelPrinterDialog();
    documents::RunBatchInvoices(desk, batch, 2);
    documents::RunBatchInvoices(desk, batch, 7);
    EXPECT_TRUE(services.recordingPrinter().documents().empty());
    EXPECT_EQ(batch.BatchInvoiceMode, 0);
    EXPECT_EQ(services.messageTexts().size(), 2u) << "an unknown mode asks nothing";
}

TEST_F(BatchInvoicesTest, AListWithoutUnpaidInvoicesSaysSoAndSetsUpNoPrinter)
{
    // Each call scripts Yes for the question and OK for the message that nothing is unpaid;
    // allScriptsUsed then shows both were asked each time.
    const auto noUnpaidInvoices = [this] {
        services.answerMessageBox(platform::Answer::Yes);
        services.answerMessageBox(platform::Answer::OK);
        documents::RunBatchInvoices(desk, batch, 1);
        EXPECT_EQ(services.messageTexts().back(), "There are no unpaid invoices in the current filtered list to print...");
    };
    // Only paid, deleted and other records left in the list; then an empty list.
    core::TransactionIndex unpaidLeftOut;
    for (const core::IndexEntry& entry : book.ledger.QueryIndex.entries()) {
        if (entry.RecordNumber == 3 || entry.RecordNumber == 4 || entry.RecordNumber == 5)
            unpaidLeftOut.Append(entry);
    }
    book.ledger.QueryIndex = unpaidLeftOut;
    noUnpaidInvoices();
    book.ledger.QueryIndex.Clear();
    noUnpaidInvoices();
    EXPECT_TRUE(services.printerDialogs().empty());
    EXPECT_TRUE(services.recordingPrinter().documents().empty());
    EXPECT_EQ(batch.BatchInvoiceMode, 0);
    EXPECT_TRUE(services.allScriptsUsed());
}

TEST_F(BatchInvoicesTest, ATemplateWithNothingVisibleSaysSoOnceAndEndsTheRun)
{
    // A blank Visible flag hides an object, so with every object hidden the template has nothing
    // to print.
    for (core::TemplateObject& object : book.Templates[core::SimpleInvoice].Objects)
        object.Visible = ' ';
    confirm();
    // The single OK answers the no-visible-objects message: the run shows it once, not once per
    // invoice, and leaves CancelRequested clear.
    services.answerMessageBox(platform::Answer::OK);

    documents::RunBatchInvoices(desk, batch, 1);

    EXPECT_EQ(services.messageTexts(),
              (std::vector<std::string>{"Print all unpaid invoices in the current filtered list using Simple Invoice template?",
                                        "This Template has no visible objects - cannot print. Suitable templates can be "
                                        "specified from the Edit Menu."}));
    EXPECT_TRUE(services.recordingPrinter().documents().empty());
    EXPECT_FALSE(desk.CancelRequested);
    EXPECT_TRUE(services.allScriptsUsed());
}

TEST_F(BatchInvoicesTest, TheInvoicesOfARunArePrintedAsOneRun)
{
    // Each call of RunBatchInvoices is one printer run: documents 1 to 3 carry run 1, documents 4
    // to 6 run 2, and no run is left open afterwards.
    confirm();
    documents::RunBatchInvoices(desk, batch, 1);
    confirm();
    documents::RunBatchInvoices(desk, batch, 2);
    const auto& documents = services.recordingPrinter().documents();
    ASSERT_EQ(documents.size(), 6u);
    for (std::size_t i = 0; i < documents.size(); ++i)
        EXPECT_EQ(documents[i].run, i < 3 ? 1 : 2) << "document " << i + 1;
    EXPECT_FALSE(services.recordingPrinter().InRun());
}

TEST_F(BatchInvoicesTest, CancelDuringTheThirdInvoiceStopsTheRunAfterIt)
{
    // A fourth unpaid invoice, so that something is left after the third.
    addInvoice("000129", "INV", 23.50, "S");
    int shown = 0;
    // atYield is called while the run prints; the caption names the invoice in progress, and
    // shown++ == 0 lets the Cancel click happen only on the first yield seen for 000128.
    services.atYield = [&](int) {
        if (desk.PrintJobWindow().LbLReportName.Caption() == "Invoice Ref : 000128" && shown++ == 0)
            desk.PrintJobWindow().CmdCancel.Click();
    };
    confirm();
    documents::RunBatchInvoices(desk, batch, 1);
    const auto& documents = services.recordingPrinter().documents();
    ASSERT_EQ(documents.size(), 3u) << "the fourth invoice is not printed";
    // The third invoice's page has a single run: the cancel took effect after its first object,
    // and the flag is cleared once the run has ended.
    EXPECT_EQ(documents[2].pages.at(0).runs.size(), 1u) << "the third stops after its first object";
    EXPECT_FALSE(desk.CancelRequested);
}

} // namespace
