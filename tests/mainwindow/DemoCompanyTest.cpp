/*
 * Checks the committed demo company. It must match byte for byte what the generator writes, load
 * with its indexes already consistent, and print the expected texts for each document of the
 * Invoices menu. Its settings file must also open it from the working folder. firstRecordOf finds
 * the transaction each document is printed for by scanning the ledger for a type and a customer
 * code.
 */
#include "DemoCompany.h"

#include <functional>
#include <string_view>
#include <vector>

#include "MainTest.h"
#include "core/IndexOperations.h"
#include "core/RecordField.h"
#include "datafile/DataFileContents.h"
#include "documents/TemplatePrint.h"
#include "platform/RecordingPrinter.h"
#include "runtime/Text.h"
#include "support/FileBytes.h"

namespace {

// Compiled-in folder holding the committed demo data file and its settings file.
const std::filesystem::path DemoFolder = QB_DEMO_FOLDER;

using DemoCompanyTest = MainTest;

TEST_F(DemoCompanyTest, CommittedDemoIsTheGeneratorsOutput)
{
    const auto generated = folder / "Demo.QBD";

    // Regenerated into the test's own folder, so the committed file is only read, never
    // overwritten.
    ASSERT_TRUE(demo::WriteDemoCompany(generated));

    EXPECT_TRUE(readBytes(generated) == readBytes(DemoFolder / "Demo.QBD"))
        << "demo/Demo.QBD is out of date: run build/demo/make_demo demo/Demo.QBD";
}

TEST_F(DemoCompanyTest, DemoLoadsWithoutIndexRepair)
{
    cancelWizard();
    main.ensureLoaded();
    // Read and put into the book directly rather than through the menus, so the check below sees
    // the indexes exactly as stored in the file.
    auto contents = datafile::ReadCurrentDataFile(DemoFolder / "Demo.QBD", main.book);
    ASSERT_TRUE(contents.has_value());
    datafile::PutContentsIntoBook(std::move(*contents), main.book, main);

    // The test expects false here, meaning the stored indexes needed no repair.
    EXPECT_FALSE(core::RepairIndexes(main.book));
    // More than 50 entries shows the demo holds real data; the query and date indexes must also
    // cover the same count of records.
    EXPECT_GT(main.book.ledger.QueryIndex.UpperBound(), 50);
    EXPECT_EQ(main.book.ledger.QueryIndex.UpperBound(), main.book.ledger.DateIndex.UpperBound());
}

// The first record of the demo of `type` for `customer` (blank-padded to 6).
std::int16_t firstRecordOf(const core::Book& book, std::string_view type, std::string_view customer)
{
    const core::TransactionTable& table = book.ledger.Transactions;
    // Records are numbered from 1 to UpperBound, and the first match in record order wins.
    for (int record = 1; record <= table.UpperBound(); ++record)
        if (core::RecordField(table.Line(record), core::RecordColumns::Type) == type
            && core::RecordCodeIs(table.Line(record), core::RecordColumns::Customer, customer))
            return static_cast<std::int16_t>(record);
    // 0 is returned when nothing matches, a number no record has, since records start at 1.
    return 0;
}

// Every document of the Invoices menu prints something on the demo: an invoice, the multi-line
// invoice of the split payment, a remittance advice for a supplier's payment and the mail-merge
// letter, each with its fields filled.
TEST_F(DemoCompanyTest, EveryDocumentOfTheDemoPrintsSomething)
{
    cancelWizard();
    main.ensureLoaded();
    auto contents = datafile::ReadCurrentDataFile(DemoFolder / "Demo.QBD", main.book);
    ASSERT_TRUE(contents.has_value());
    datafile::PutContentsIntoBook(std::move(*contents), main.book, main);
    const core::Book& book = main.book;
    // Each case pairs a template with the call that prints it and the texts that must appear,
    // trimmed, among the printed runs.
    const struct {
        int templateNumber;
        std::function<bool()> print;
        std::vector<std::string> texts;
    } cases[] = {
        {core::SimpleInvoice,
         [&] { return documents::PrintTemplateDocument(main.reportDesk, firstRecordOf(book, "INV", "ABBOT "), core::SimpleInvoice); },
         {"INVOICE", "Abbot Builders", "Kitchen units fitted"}},
        {core::MultiLineInvoice,
         [&] { return documents::PrintTemplateDocument(main.reportDesk, firstRecordOf(book, "PAY", "EVANS "), core::MultiLineInvoice); },
         {"INVOICE", "Evans Hardware", "Item", "Screws and hinges", "Site guide book", "120.50"}},
        {core::RemittanceAdvice,
         [&] { return documents::PrintTemplateDocument(main.reportDesk, firstRecordOf(book, "PAY", "DRAKE "), core::RemittanceAdvice); },
         {"REMITTANCE ADVICE", "Harbour Lane Joinery", "Drake Timber Supply", "Payment of bill"}},
        {core::MailMergeLetter,
         [&] { return documents::PrintMailMergeLetter(main.reportDesk, core::FixedText<6>("ABBOT ")); },
         {"Dear Customer,", "Abbot Builders", "Unpaid invoices"}},
    };
    for (const auto& document : cases) {
        SCOPED_TRACE(document.templateNumber);
        // Only documents added after this count are searched, so one case's output cannot satisfy
        // a later case.
        const std::size_t printedBefore = services.recordingPrinter().documents().size();

        ASSERT_TRUE(document.print());

        std::vector<std::string> printed;
        const auto& all = services.recordingPrinter().documents();
        for (std::size_t at = printedBefore; at < all.size(); ++at)
            for (const auto& page : all[at].pages)
                for (const auto& run : page.runs)
                    printed.push_back(runtime::trim(run.text));
        for (const std::string& text : document.texts)
            EXPECT_NE(std::find(printed.begin(), printed.end(), text), printed.end()) << text;
    }
}

TEST_F(DemoCompanyTest, DemoSettingsOpenTheDemoInTheWorkingFolder)
{
    std::filesystem::copy_file(DemoFolder / "Demo.QBD", folder / "Demo.QBD");
    std::filesystem::copy_file(DemoFolder / "QBMAIN.INI", settingsFile());
    const auto here = std::filesystem::current_path();
    // The demo settings are expected to find the data file in the working folder, so the test
    // moves into its folder only for start and moves back before checking.
    std::filesystem::current_path(folder.path());

    start();

    std::filesystem::current_path(here);
    // No message box means the file was found and read without complaint.
    EXPECT_TRUE(services.messageBoxes().empty());
    EXPECT_EQ(main.Caption(), "Quillbook 2000-32 : Harbour Lane Joinery");
    EXPECT_EQ(ui.QRYGrid.TextMatrix(1, 2), "01/Jan/2025");
    EXPECT_EQ(main.book.codes.ListBankAccounts.ListCount(), 3);
}

} // namespace
