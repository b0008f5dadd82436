/*
 * Tests merging a data file into a loaded book. Each code the book already holds gets one message
 * box and is skipped. Standing orders, transactions and new filter setups are appended, and
 * numbering goes on from the counters chosen between book and file. Refused files cover a wrong
 * version, a bad section head, a cut-short file and a file too large for the transaction table.
 * Each must leave the book exactly as it was, which is checked by comparing saved snapshots. Each
 * test queues an OK answer for every box the merge is expected to show.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "FakeDataFileWindow.h"
#include "core/BookTest.h"
#include "core/TransactionTable.h"
#include "datafile/DataFile.h"
#include "datafile/MergeDataFile.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace {

// QB_TEST_DATA names the folder of fixture files. The file merged in these tests sits in its older
// subfolder.
const std::filesystem::path Data = std::filesystem::path(QB_TEST_DATA);
const std::filesystem::path Merged = Data / "older" / "merge.QBD";

class MergeDataFileTest : public BookTest {
protected:
    // The window hears the book's changes and serves as the working folder, so files written there
    // go to the temporary folder.
    MergeDataFileTest()
    {
        book.changes.Subscribe(window);
        window.folder = folder.path();
    }

    // Clears the filters-changed flag after loading, so a test can tell whether the merge itself
    // set it.
    void loadCompany()
    {
        ASSERT_TRUE(datafile::LoadDataFile(Data / "company.QBD", book, window));
        book.ledger.Filters.FiltersChanged = false;
    }
    bool merge(const std::filesystem::path& path) { return datafile::MergeDataFile(path, book, window); }
    // Queues one OK answer for each message box the next call is expected to show.
    void answerBoxes(int count)
    {
        for (int i = 0; i < count; ++i)
            services.answerMessageBox(platform::Answer::OK);
    }
    // The book as its data file would hold it.
    std::string snapshot()
    {
        const auto path = folder / "snapshot.QBD";
        EXPECT_TRUE(datafile::SaveBackupCopy(path, book, window));
        return readBytes(path);
    }

    TempFolder folder;
    FakeDataFileWindow window;
};

// The four codes the merged file shares with the company file, in the order their boxes appear.
const std::vector<std::string> AlreadyThere = {"Code 'BANK01' already exists", "Code 'std' already exists",
                                               "Code 'BOLT02' already exists", "Code 'SALE' already exists"};

TEST_F(MergeDataFileTest, AddsWhatTheBookLacksAndNumbersOnFromTheLargerCounters)
{
    loadCompany();
    answerBoxes(4);
    ASSERT_TRUE(merge(Merged));
    EXPECT_EQ(services.messageTexts(), AlreadyThere);

    const auto& codes = book.codes;
    // Each code list gains what the book lacked. The standing-order list gains an entry equal to
    // the one it had: standing orders are appended without a duplicate check, as the second merge
    // shows by reaching three.
    EXPECT_EQ(codes.ListBankAccounts.ListCount(), 3);
    EXPECT_EQ(codes.ComboBank.ListCount(), 3);
    EXPECT_EQ(codes.ListVATCodes.ListCount(), 2);
    EXPECT_EQ(codes.ListCustCodes.ListCount(), 3);
    EXPECT_EQ(codes.ListAnalCodes.ListCount(), 3);
    ASSERT_EQ(codes.ListSTOs.ListCount(), 2);
    EXPECT_EQ(codes.ListSTOs.List(0), codes.ListSTOs.List(1));

    const auto& ledger = book.ledger;
    ASSERT_EQ(ledger.Transactions.UpperBound(), 5);
    // Merged transactions are renumbered from the larger transaction counter, the file's 30, so
    // they take 000031 and 000032 and the counter ends at 32.
    EXPECT_EQ(ledger.Transactions.Line(4).substr(0, 6), "000031");
    EXPECT_EQ(ledger.Transactions.Line(5).substr(0, 6), "000032");
    EXPECT_EQ(ledger.Transactions.Line(4).substr(14, 6), "INV001") << "a merged invoice keeps its reference";
    EXPECT_EQ(book.counters.TransactionNumberCounter, 32);
    // The invoice counter becomes the file's 9, while the merged invoice keeps its own reference.
    EXPECT_EQ(book.counters.InvoiceNumberCounter, 9);
    EXPECT_EQ(ledger.DateIndex.UpperBound(), 4);

    // Filter names are matched without regard to case, so only "May" is added, as the second
    // setup. Adding it marks the book and its filters changed.
    ASSERT_EQ(ledger.Filters.Count(), 2) << "\"BIG APRIL\" is \"Big April\" in other letters";
    EXPECT_EQ(ledger.Filters.Names.List(2), "May                 ");
    EXPECT_TRUE(book.Changed());
    EXPECT_TRUE(ledger.Filters.FiltersChanged);
    EXPECT_EQ(book.company.CompanyName.str().substr(0, 16), "Acme Trading Ltd");

    // Again: everything but the codes and "May".
    answerBoxes(7);
    // On the second merge the counters stand at 32, so the next transaction takes 000033. Filter
    // setups stay at two, since "May" is now present.
    ASSERT_TRUE(merge(Merged));
    EXPECT_EQ(services.messageTexts().size(), 4u + 7u);
    EXPECT_EQ(codes.ListBankAccounts.ListCount(), 3);
    EXPECT_EQ(codes.ListSTOs.ListCount(), 3);
    EXPECT_EQ(ledger.Transactions.UpperBound(), 7);
    EXPECT_EQ(ledger.Transactions.Line(6).substr(0, 6), "000033");
    EXPECT_EQ(ledger.Filters.Count(), 2);
}

TEST_F(MergeDataFileTest, TheBooksLargerCountersKeepNumbersFromRepeating)
{
    loadCompany();
    const auto path = folder / "low.QBD";
    std::string bytes = readBytes(Merged);
    // Rewrites the file's counters to 9 and 3, below the book's. The book's counters win: its
    // transaction counter of 12 gives 000013 and 000014, and its invoice counter stays 5.
    bytes.replace(bytes.find("000030\r\n000009\r\n"), 16, "000009\r\n000003\r\n");
    writeBytes(path, bytes);
    answerBoxes(4);
    ASSERT_TRUE(merge(path));
    EXPECT_EQ(book.ledger.Transactions.Line(4).substr(0, 6), "000013");
    EXPECT_EQ(book.ledger.Transactions.Line(5).substr(0, 6), "000014");
    EXPECT_EQ(book.counters.InvoiceNumberCounter, 5);
}

// The invoice counter kept is the one whose next number continues the numbering. A new company
// stores its year x 10000, which gives 1 next: taken as the larger counter, it would offer a second
// invoice 000001.
TEST_F(MergeDataFileTest, TheInvoiceCounterKeptIsTheOneWhoseNextNumberIsLater)
{
    // Each case sets the book's invoice counter and the file's counter line, and expects the next
    // invoice number of whichever counter numbers later. Book 5 and file 20260000 give 000006.
    // Book 41 and file 40 give 000042. Two year-form counters give 000001.
    const struct {
        double book;
        const char* file;
        const char* next;
    } cases[] = {
        {5, "20260000", "000006"},
        {20260000, "000009", "000010"},
        {999999, "000003", "000004"},
        {41, "000040", "000042"},
        {20250000, "20260000", "000001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Each case builds its own services, book and window, so the counter it sets and the
        // answers it queues do not carry into the next case.
        platform::ScriptedServices caseServices;
        core::Book fresh{caseServices};
        fresh.messages.MessagesEnabled = true;
        FakeDataFileWindow freshWindow;
        freshWindow.folder = folder.path();
        fresh.changes.Subscribe(freshWindow);
        ASSERT_TRUE(datafile::LoadDataFile(Data / "company.QBD", fresh, freshWindow));
        fresh.counters.InvoiceNumberCounter = c.book;
        const auto path = folder / "new.QBD";
        std::string bytes = readBytes(Merged);
        // Keeps the file's transaction counter of 30 and replaces only the invoice counter line
        // after it.
        bytes.replace(bytes.find("000030\r\n000009\r\n"), 16, std::string("000030\r\n") + c.file + "\r\n");
        writeBytes(path, bytes);
        for (int i = 0; i < 4; ++i)
            caseServices.answerMessageBox(platform::Answer::OK);

        ASSERT_TRUE(datafile::MergeDataFile(path, fresh, freshWindow));

        EXPECT_EQ(fresh.counters.PeekNextInvoiceNumberText(), c.next);
        EXPECT_EQ(fresh.counters.TransactionNumberCounter, 32) << "the larger transaction counter, the file's here";
    }
}

// The merged file without standing orders, transactions and index lines.
std::string codesAndFiltersOnly(const std::string& bytes)
{
    // Splits the bytes at each CRLF. Text after the last CRLF would be dropped, which the fixture
    // never has.
    std::vector<std::string> lines;
    for (std::size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    // Position of the first line equal to head. A head that is missing would give the line count.
    const auto at = [&lines](const std::string& head) {
        return static_cast<std::ptrdiff_t>(std::find(lines.begin(), lines.end(), head) - lines.begin());
    };
    // Sets statistics lines five to eight after the head to zero.
    for (int count = 5; count <= 8; ++count)
        lines[at("[Statistics]") + count] = "000000";
    // Removes one line after the standing-orders head and two after each of the transaction and
    // index heads, leaving the codes and filter setups.
    for (const auto& [head, count] : {std::pair{"[Standing Orders]", 1}, {"[Transactions]", 2}, {"[Date Index]", 2},
                                      {"[Query Index]", 2}})
        lines.erase(lines.begin() + at(head) + 1, lines.begin() + at(head) + 1 + count);
    std::string out;
    for (const std::string& line : lines)
        out += line + "\r\n";
    return out;
}

TEST_F(MergeDataFileTest, AMergeThatAddsOnlyCodesOrSetUpsMarksTheBookChanged)
{
    const std::string bytes = codesAndFiltersOnly(readBytes(Merged));
    const auto path = folder / "codes.QBD";
    writeBytes(path, bytes);
    loadCompany();
    answerBoxes(4);
    ASSERT_TRUE(merge(path));
    // Transactions stay at the loaded three and standing orders at one. The new codes and the new
    // filter setup still mark the book changed and announce exactly one FilterSetups change.
    EXPECT_EQ(book.ledger.Transactions.UpperBound(), 3);
    EXPECT_EQ(book.codes.ListSTOs.ListCount(), 1);
    EXPECT_TRUE(book.Changed());
    EXPECT_TRUE(book.ledger.Filters.FiltersChanged);
    EXPECT_EQ(std::ranges::count(window.heard, core::BookChange::FilterSetups), 1);

    // Nothing new at all: the book stays unchanged.
    book.MarkUnchanged();
    book.ledger.Filters.FiltersChanged = false;
    window.heard.clear();
    answerBoxes(7);
    // The second merge finds every code and setup already there. It must set neither flag and
    // announce nothing, though it still shows its boxes.
    ASSERT_TRUE(merge(path));
    EXPECT_FALSE(book.Changed());
    EXPECT_FALSE(book.ledger.Filters.FiltersChanged);
    EXPECT_EQ(std::ranges::count(window.heard, core::BookChange::FilterSetups), 0);
}

TEST_F(MergeDataFileTest, RefusedFilesLeaveTheBookUnchanged)
{
    loadCompany();
    const std::string before = snapshot();
    struct Case {
        std::string bytes;
        std::string message;
    };
    const std::string current = readBytes(Merged);
    std::string wrongFilter = current;
    // A head misspelt in one letter is refused, and the message quotes the line found.
    wrongFilter.replace(wrongFilter.find("[Filter Settings]"), 17, "[Fxlter Settings]");
    const std::vector<Case> cases = {
        {readBytes(Data / "older" / "v2.QBD"), "Can only merge Version 2000 Data Files - Aborting Load"},
        {readBytes(Data / "older" / "v3.QBD"), "Can only merge Version 2000 Data Files - Aborting Load"},
        {"Hello\r\n", "Not a Quillbook Data File : Expected [Company Name V2000] section, found 'Hello'  - Aborting Load"},
        {wrongFilter, "Expected [Filter Settings] section, found '[Fxlter Settings]'  - Aborting Load"},
        {current.substr(0, current.find("[Transactions]") + 20), "Merge error : Input past end of file"},
    };
    for (const Case& c : cases) {
        const auto path = folder / "refused.QBD";
        writeBytes(path, c.bytes);
        // Each refused file shows exactly one box, so after all cases the box count equals the
        // number of cases.
        answerBoxes(1);
        EXPECT_FALSE(merge(path));
        EXPECT_EQ(services.messageTexts().back(), c.message);
    }
    EXPECT_EQ(services.messageTexts().size(), cases.size());
    // Equal snapshots show that nothing from any refused file reached the book, including sections
    // read before the failure.
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(book.Changed());
}

TEST_F(MergeDataFileTest, AFileTheTableCannotHoldIsRefusedOnce)
{
    loadCompany();
    // Appends copies of the first transaction until the table holds MaxTransactions - 1 records,
    // 32766 as the message reports, so the two merged transactions cannot fit.
    for (int i = book.ledger.Transactions.UpperBound(); i < core::TransactionTable::MaxTransactions - 1; ++i)
        ASSERT_TRUE(book.ledger.Transactions.Append(std::string(book.ledger.Transactions.Line(1))));
    const std::string before = snapshot();
    answerBoxes(1);
    EXPECT_FALSE(merge(Merged));
    ASSERT_EQ(services.messageTexts().size(), 1u);
    // One box only, with no code messages before it, so the size check comes before anything is
    // merged. The unchanged snapshot confirms it.
    EXPECT_EQ(services.messageTexts()[0].substr(0, 34), "You have  32766 transactions in th");
    EXPECT_EQ(snapshot(), before);
}

} // namespace
