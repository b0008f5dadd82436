/*
 * Tests loading and saving a book through datafile's LoadDataFile, SaveDataFile and
 * SaveBackupCopy, using the fixture data file and copies of it edited line by line. The fixture
 * class subscribes a fake window to the book's change notices, so counters on that window record
 * what each load announced. snapshot() turns the whole book into file bytes, so two states of a
 * book can be compared. The cases cover byte-exact round trips, damaged files refused with exactly
 * one message box and the book untouched, the question asked before overwriting a file changed
 * elsewhere, links, and injected file faults. Any message box a call must show is answered by
 * queuing an answer on the scripted services before the call.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>


#include <cstdint>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <functional>
#include <thread>
#include <limits>
#include <string>
#include <vector>

#include "FakeDataFileWindow.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"
#include "core/Money.h"
#include "core/BookTest.h"
#include "datafile/DataFile.h"
#include "runtime/FileFaults.h"
#include "runtime/PathText.h"
#include "runtime/Text.h"

namespace {

// Every test that edits a data file starts from these bytes. Tests refer to some of its lines by
// fixed index, such as 6, 14 and 15, and assert what those lines hold before changing them.
const std::filesystem::path Fixture = std::filesystem::path(QB_TEST_DATA) / "company.QBD";

// Splits only on CRLF, and text after the last CRLF is dropped: "a\r\nb" gives just {"a"}. So
// joinLines(splitLines(x)) equals x only when x ends with CRLF, as a saved file does.
std::vector<std::string> splitLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each pass takes the text from start up to the next CRLF, then moves start past the two
    // terminator bytes.
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    return lines;
}

// Ends every line with CRLF, the last one included, which is how the saved files compared below
// are laid out.
std::string joinLines(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const auto& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

std::size_t indexOf(const std::vector<std::string>& lines, const std::string& line)
{
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == line)
            return i;
    ADD_FAILURE() << "no line " << line;
    return 0;
}

// Gives each test its own temporary folder and a fake window that records what loads and saves
// tell it.
class DataFileTest : public BookTest {
protected:
    DataFileTest()
    {
        // A conversion's log goes to the working folder: the test's own, not the folder it runs in.
        window.folder = folder.path();
        // Subscribing makes the window receive the book's change notices; rowsChanged and
        // loadedBookShown are counted this way.
        book.changes.Subscribe(window);
    }

    bool load(const std::filesystem::path& path) { return datafile::LoadDataFile(path, book, window); }
    bool save(const std::filesystem::path& path) { return datafile::SaveDataFile(path, book, window); }
    // Queues OK as the answer to the next message box. Tests call it before any load or save that
    // must fail, since each such failure shows one box.
    void expectError() { services.answerMessageBox(platform::Answer::OK); }

    // The book as its data file would hold it.
    std::string snapshot()
    {
        // Writes a backup copy into the test's folder and reads it back. Unlike a save, it leaves
        // Changed() and CurrentDataFilePath as they were: FailedLoadLeavesTheBookAsItWas takes
        // snapshots and still expects both unchanged.
        const auto path = folder / "snapshot.QBD";
        EXPECT_TRUE(datafile::SaveBackupCopy(path, book, window));
        return readBytes(path);
    }

    TempFolder folder;
    // Stands in for the main window and records the caption, scroll range, save-item state and
    // counts of notices it receives.
    FakeDataFileWindow window;
};

} // namespace

// Checks that every section of the fixture reaches the book, and that no message is shown.
TEST_F(DataFileTest, FixtureLoadsEverySection)
{
    ASSERT_TRUE(load(Fixture));
    EXPECT_TRUE(services.messageBoxes().empty());

    // The book keeps the stored padding to 80 columns rather than trimming it.
    EXPECT_EQ(book.company.CompanyName.str(), runtime::padRight("Acme Trading Ltd", 80)) << "the name keeps its 80 columns";
    // Line breaks inside a field come back as CRLF, so multi-line values are held whole.
    EXPECT_EQ(book.company.CompanyAddress, "1 High Street\r\nLeeds\r\nLS1 1AA");
    EXPECT_EQ(book.company.CompanyPhone, "0113 496 0000\r\next 12");
    EXPECT_EQ(book.company.InceptionDate.str(), "01/Apr/2024");
    // The fixture's line at index 6 holds 000041, and the load adds one, which gives 42.
    EXPECT_EQ(book.company.LoadCounter, 42) << "each load counts";
    // The caption joins the title and the company name without its padding.
    EXPECT_EQ(window.caption, "Quillbook 2000-32 : Acme Trading Ltd");

    const auto& codes = book.codes;
    ASSERT_EQ(codes.ListBankAccounts.ListCount(), 2);
    EXPECT_EQ(codes.ListBankAccounts.List(0).substr(40, 16), "1 Bank St\r\nLeeds");
    EXPECT_EQ(codes.ComboBank.List(1), "CASH01 Petty Cash          ");
    EXPECT_EQ(codes.ComboVAT.List(0), "STD Standard rate       ");
    EXPECT_EQ(codes.ComboCustomer.List(1), "bolt02 Bolt & Co           ");
    // The analysis combo and the analysis list hold the same entry text.
    EXPECT_EQ(codes.ComboAnal.List(1), codes.ListAnalCodes.List(1));
    EXPECT_EQ(codes.ListSTOs.ListCount(), 1);
    EXPECT_NE(codes.ListSTOs.List(0).find("Monthly rent\r\nUnit 4"), std::string::npos);

    const auto& ledger = book.ledger;
    // Three transactions are held but the indexes list two, and the grid's scroll range checked
    // below is 2 as well.
    ASSERT_EQ(ledger.Transactions.UpperBound(), 3);
    EXPECT_NE(ledger.Transactions.Line(1).find("Consulting\xFC\xFD" "April work"), std::string::npos)
        << "transaction memos keep their stored escapes";
    EXPECT_EQ(ledger.Transactions.Line(2).size(), 156u + 2 * 51);
    ASSERT_EQ(ledger.DateIndex.UpperBound(), 2);
    EXPECT_EQ(ledger.DateIndex.at(1).RecordNumber, 1);
    EXPECT_EQ(core::KeyText(ledger.DateIndex.at(1).Key), "20240405INV001000010");
    ASSERT_EQ(ledger.QueryIndex.UpperBound(), 2);
    // The order comes from the file's BYREF line.
    EXPECT_EQ(ledger.SortOrder, core::QueryOrder::ByReference);
    EXPECT_EQ(ledger.Totals.Payments(), core::MoneyOfPounds(70));
    EXPECT_EQ(ledger.Totals.Receipts(), core::MoneyOfPounds(117.5));
    EXPECT_EQ(window.scrollMax, 2);

    EXPECT_EQ(ledger.Filters.CurrentFilter.Name.str(), "(CURRENT)           ");
    // A filter the fixture never filled loads equal to a default-constructed FilterSetup.
    EXPECT_EQ(ledger.Filters.PreviousFilter, core::FilterSetup{}) << "never-filled fields stay characters of code 0";
    ASSERT_EQ(ledger.Filters.Count(), 1);
    EXPECT_EQ(ledger.Filters.At(1).Amount, core::Money::FromPence(1250));
    EXPECT_EQ(ledger.Filters.At(1).FromDate.str(), "20240401");
    ASSERT_EQ(ledger.Filters.Names.ListCount(), 2);
    EXPECT_EQ(ledger.Filters.Names.List(1), "Big April           ");
    EXPECT_TRUE(ledger.Filters.FiltersChanged);

    EXPECT_EQ(book.Templates[core::MultiLineInvoice].Name, "Multi-line\r\nInvoice");
    EXPECT_EQ(book.Templates[core::SimpleInvoice].Objects[1].Text, "~TG\r\n~AD");
    EXPECT_EQ(book.Templates[core::MailMergeLetter].Objects[1].Text, "Yours faithfully");
    EXPECT_EQ(book.counters.TransactionNumberCounter, 12);
    EXPECT_EQ(book.counters.InvoiceNumberCounter, 5);

    // A load leaves the book unchanged, records its path and enables saving, and the window is
    // told once that a book was loaded.
    EXPECT_FALSE(book.Changed());
    EXPECT_EQ(book.CurrentDataFilePath, Fixture);
    EXPECT_TRUE(window.saveItemEnabled);
    EXPECT_EQ(window.loadedBookShown, 1);
}

// The clock of the test is the fixture's save date; only the load counter moves on.
TEST_F(DataFileTest, SavingTheLoadedFixtureGivesTheSameBytes)
{
    ASSERT_TRUE(load(Fixture));
    // Marking a change lets the test see that the save clears it.
    book.MarkChanged(core::BookChange::Transactions);
    const auto saved = folder / "saved.QBD";
    ASSERT_TRUE(save(saved));

    auto expected = splitLines(readBytes(Fixture));
    // Index 6 is the load counter line: 000041 in the fixture and 42 after this load, which the
    // save writes. Every other line must come back byte for byte.
    ASSERT_EQ(expected[6], "000041");
    expected[6] = "000042";
    EXPECT_EQ(readBytes(saved), joinLines(expected));
    EXPECT_FALSE(book.Changed());
    EXPECT_EQ(book.CurrentDataFilePath, Fixture) << "saving a copy keeps the current file";
}

// A loaded book's bytes are its own: whatever another program then does to its file, the
// transactions stay as they were read and a save writes them byte for byte. The book is made
// large, as a full one's text is.
TEST_F(DataFileTest, ALoadedBookKeepsItsTransactionsWhateverBecomesOfItsFile)
{
    namespace fs = std::filesystem;
    ASSERT_TRUE(load(Fixture));
    // Transaction 1 is repeated until the table holds 3000, so transaction 3000 is a known copy of
    // `first`.
    const std::string first(book.ledger.Transactions.Line(1));
    while (book.ledger.Transactions.UpperBound() < 3000)
        ASSERT_TRUE(book.ledger.Transactions.Append(first));
    const fs::path path = folder / "large.QBD";
    ASSERT_TRUE(save(path));
    const std::string written = readBytes(path);
    // 256 << 10 is 262144 bytes, so the file must be larger than 256 KiB.
    ASSERT_GT(written.size(), std::size_t{256} << 10);

    // Each case changes the file on disk in a different way: cut to 100 bytes, overwritten with
    // zeros at the same size and identity, replaced by another file of the same size, or unlinked.
    const struct {
        const char* what;
        void (*change)(const fs::path& file);
    } cases[] = {
        {"cut short", [](const fs::path& file) { fs::resize_file(file, 100); }},
        {"written over in place",
         [](const fs::path& file) {
             // The zeros span the file's full length and are written at offset 0 through a raw
             // descriptor. The same file keeps its size and identity while every byte changes.
             const std::string zeros(fs::file_size(file), '\0');
             const int descriptor = ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
             ASSERT_GE(descriptor, 0);
             EXPECT_EQ(::pwrite(descriptor, zeros.data(), zeros.size(), 0), static_cast<ssize_t>(zeros.size()));
             ::close(descriptor);
         }},
        {"replaced by a rename",
         [](const fs::path& file) {
             const fs::path other = file.parent_path() / "other.QBD";
             // The replacement has the book file's size but different bytes. Renaming it over the
             // book file makes the name lead to a new file.
             writeBytes(other, std::string(fs::file_size(file), 'x'));
             fs::rename(other, file);
         }},
        {"removed", [](const fs::path& file) { fs::remove(file); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case restores the written bytes and reloads, so it starts from an intact file
        // whatever the previous case did.
        writeBytes(path, written);
        ASSERT_TRUE(load(path));
        // The snapshot falls between the load and the change, so a difference can only come from
        // the change to the file reaching the book.
        const std::string before = snapshot();
        c.change(path);
        EXPECT_EQ(book.ledger.Transactions.Line(3000), first);
        // Comparing with == inside EXPECT_TRUE reports a mismatch without printing both file
        // images, each over 256 KiB.
        EXPECT_TRUE(snapshot() == before) << "the save differs from the one made before the change";
    }
}

// A file from elsewhere may index a deleted transaction; it must not come back into the grid.
TEST_F(DataFileTest, AStoredIndexThatDisagreesWithTheTableIsRebuilt)
{
    auto lines = splitLines(readBytes(Fixture));
    const std::size_t dateIndex = indexOf(lines, "[Date Index]");
    // Index 14 holds the date index's entry count. It becomes 3 to match the entry inserted next,
    // so the whole section is still read.
    ASSERT_EQ(lines[14], "000002");
    lines[14] = "000003";
    // The new first entry names record 3, which the fixture's indexes leave out. After the load,
    // both indexes hold records 1 and 2 only.
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(dateIndex) + 1, "20240402DEP001000012  3");
    const auto path = folder / "stale.QBD";
    writeBytes(path, joinLines(lines));

    ASSERT_TRUE(load(path));
    const auto& index = book.ledger.DateIndex;
    ASSERT_EQ(index.UpperBound(), 2);
    EXPECT_EQ(index.at(1).RecordNumber, 1);
    EXPECT_EQ(index.at(2).RecordNumber, 2);
    EXPECT_EQ(book.ledger.QueryIndex.UpperBound(), 2);
}

// A query index written as the date index again gives the same entries; one that holds fewer
// lines keeps its own.
TEST_F(DataFileTest, AQueryIndexThatRepeatsTheDateIndexLoadsAsWritten)
{
    auto lines = splitLines(readBytes(Fixture));
    // With the stored order set to by-date, the query index is then given the date index's own two
    // lines.
    lines[indexOf(lines, "BYREF")] = "BYDATE";
    const std::size_t dateIndex = indexOf(lines, "[Date Index]");
    const std::size_t queryIndex = indexOf(lines, "[Query Index]");
    // Copies both date index entries over the two entries that follow the query index header.
    for (std::size_t i = 1; i <= 2; ++i)
        lines[queryIndex + i] = lines[dateIndex + i];
    const auto repeated = folder / "repeated.QBD";
    writeBytes(repeated, joinLines(lines));
    // Index 15 holds the query index count. This change comes after `repeated` is written, so only
    // `fewer` has one entry, and its second entry line is erased to match.
    ASSERT_EQ(lines[15], "000002");
    lines[15] = "000001";
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(queryIndex) + 2);
    const auto fewer = folder / "fewer.QBD";
    writeBytes(fewer, joinLines(lines));

    const auto& ledger = book.ledger;
    ASSERT_TRUE(load(repeated));
    ASSERT_EQ(ledger.QueryIndex.UpperBound(), 2);
    for (int position = 1; position <= 2; ++position) {
        EXPECT_EQ(ledger.QueryIndex.at(position).RecordNumber, ledger.DateIndex.at(position).RecordNumber);
        EXPECT_EQ(ledger.QueryIndex.at(position).Key, ledger.DateIndex.at(position).Key);
    }
    EXPECT_EQ(ledger.Totals.Payments(), core::MoneyOfPounds(70));
    EXPECT_EQ(ledger.Totals.Receipts(), core::MoneyOfPounds(117.5));

    // With record 2 left out of the query index, the totals hold no payments while receipts stay
    // at 117.5. Only the entries in the query index are summed, and the dropped record held the 70
    // of payments.
    ASSERT_TRUE(load(fewer));
    ASSERT_EQ(ledger.QueryIndex.UpperBound(), 1);
    EXPECT_EQ(ledger.QueryIndex.at(1).RecordNumber, 1);
    EXPECT_EQ(ledger.Totals.Payments(), core::Money());
    EXPECT_EQ(ledger.Totals.Receipts(), core::MoneyOfPounds(117.5));
    EXPECT_TRUE(services.messageBoxes().empty());
}

TEST_F(DataFileTest, EmptyCompanyRoundTrips)
{
    // Only the name is set on the book.
    book.company.CompanyName = "Empty Co";
    const auto first = folder / "first.QBD";
    ASSERT_TRUE(save(first));
    const auto lines = splitLines(readBytes(first));
    EXPECT_EQ(lines[1], runtime::padRight("Empty Co", 80)) << "the name is stored at its full width";
    // An empty section writes no lines, so the next section's header follows at once.
    EXPECT_EQ(lines[indexOf(lines, "[Bank Accounts]") + 1], "[VAT Codes]");

    // A second book with its own services, given the same clock so that anything dated on save
    // comes out alike.
    platform::ScriptedServices otherServices;
    otherServices.setNow(services.now());
    core::Book other(otherServices);
    FakeDataFileWindow otherWindow;
    other.changes.Subscribe(otherWindow);
    ASSERT_TRUE(datafile::LoadDataFile(first, other, otherWindow));
    // The load counted itself in LoadCounter. Putting it back to 0, the value the first save must
    // have written, is what lets the second save equal the first byte for byte.
    other.company.LoadCounter = 0;
    const auto second = folder / "second.QBD";
    ASSERT_TRUE(datafile::SaveDataFile(second, other, otherWindow));
    EXPECT_EQ(readBytes(second), readBytes(first));
}

// The sort order is the book's own: a save writes it whatever window shows the book, and a load
// gives it back to the book, which announces its rows changed.
TEST_F(DataFileTest, TheSortOrderGoesWithTheBookThroughASaveAndALoad)
{
    ASSERT_TRUE(load(Fixture));
    for (core::QueryOrder order : {core::QueryOrder::ByDate, core::QueryOrder::ByReference}) {
        SCOPED_TRACE(static_cast<int>(order));
        book.ledger.SortOrder = order;
        // This window is not subscribed to the book, so only the book can supply the order the
        // save writes.
        FakeDataFileWindow stranger;
        const auto path = folder / "order.QBD";
        ASSERT_TRUE(datafile::SaveDataFile(path, book, stranger));

        core::Book reopened(services);
        FakeDataFileWindow reopenedWindow;
        reopened.changes.Subscribe(reopenedWindow);
        // The reopened book starts with the opposite order, so the order it ends with must come
        // from the file.
        reopened.ledger.SortOrder = order == core::QueryOrder::ByDate ? core::QueryOrder::ByReference
                                                                      : core::QueryOrder::ByDate;
        ASSERT_TRUE(datafile::LoadDataFile(path, reopened, reopenedWindow));
        EXPECT_EQ(reopened.ledger.SortOrder, order);
        // The load announces changed rows exactly once and shows the loaded book once.
        EXPECT_EQ(reopenedWindow.rowsChanged, 1);
        EXPECT_EQ(reopenedWindow.loadedBookShown, 1);
    }
}

TEST_F(DataFileTest, FailedLoadLeavesTheBookAsItWas)
{
    ASSERT_TRUE(load(Fixture));
    // The marked change and this snapshot are what each failed load must leave untouched.
    book.MarkChanged(core::BookChange::Transactions);
    const std::string before = snapshot();
    const auto fixtureLines = splitLines(readBytes(Fixture));

    struct Case {
        const char* name;
        std::function<std::vector<std::string>(std::vector<std::string>)> damage; // null: no file
        std::string message;
    };
    // Each case either leaves no file or edits the fixture's lines. Raising the [Statistics] count
    // to 3 makes the loader read past that section and take the [VAT Codes] header as data. It
    // then finds the line after the header where the header should be, and quotes at most its
    // first 36 characters.
    const Case cases[] = {
        {"missing file", nullptr, "Error while attempting to determine Version of QB data file : File not found"},
        {"not a data file",
         [](auto lines) { lines[0] = "[Stock List]"; return lines; },
         "Not a Quillbook Data File : Expected [Company Name] section, found '[Stock List]'  - Aborting Load"},
        {"first line in lower case",
         [](auto lines) { lines[0] = "[company name v2000]"; return lines; },
         "Error : Unable to determine Version of Data File. Load Unsuccessful"},
        {"older version cut short",
         [](auto lines) {
             // The header names version 3 and the file stops one line after [Transactions], so the
             // version 3 reader runs out of input.
             lines[0] = "[Company Name V3]";
             lines.resize(indexOf(lines, "[Transactions]") + 2);
             return lines;
         },
         "Error while loading Ver 3 file : Input past end of file"},
        {"truncated in the transactions",
         [](auto lines) { lines.resize(indexOf(lines, "[Transactions]") + 2); return lines; },
         "Error while loading Ver 2000 file : Input past end of file"},
        {"index line beyond the table",
         [](auto lines) {
             auto& line = lines[indexOf(lines, "[Date Index]") + 1];
             // Keeps the 20-character key and puts record 9 after it, past the 3 transactions of
             // the table.
             line = runtime::left(line, 20) + "  9";
             return lines;
         },
         "Error while loading Ver 2000 file : The [Date Index] line '20240405INV001000010  9' names a record "
         "outside the table of 3 transactions"},
        {"count larger than its section",
         [](auto lines) { lines[indexOf(lines, "[Statistics]") + 1] = "000003"; return lines; },
         "Expected [VAT Codes] section, found '" + runtime::left(fixtureLines[indexOf(fixtureLines, "[VAT Codes]") + 1], 36)
             + "'  - Aborting Load"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = folder / "damaged.QBD";
        // Removing the file first means the missing-file case finds nothing, whatever an earlier
        // case wrote.
        std::filesystem::remove(path);
        if (c.damage)
            writeBytes(path, joinLines(c.damage(fixtureLines)));
        const auto boxesBefore = services.messageBoxes().size();
        // Each failure must add exactly one box with the exact text, and leave the book's bytes,
        // its path and its changed mark as they were.
        expectError();
        EXPECT_FALSE(load(path));
        ASSERT_EQ(services.messageBoxes().size(), boxesBefore + 1);
        EXPECT_EQ(services.messageBoxes().back().box.text, c.message);
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(book.CurrentDataFilePath, Fixture);
        EXPECT_TRUE(book.Changed());
    }
}

// An index line's record number is read by the leading-number rule, and it must then be a whole
// number of a record of the table.
TEST_F(DataFileTest, IndexRecordNumbersAreReadByTheLeadingNumberRule)
{
    const auto fixtureLines = splitLines(readBytes(Fixture));
    // Each entry is the text placed after the 20-character key. A leading number is read and the
    // rest ignored, so " 1.0", " 1E0" and " 1abc" all give 1. " 1.5" is not whole, 0 and -1 lie
    // below the first record, and 4, 1e9 and 99999999999 lie past the 3 transactions. An empty
    // field and " x" are refused too.
    const struct {
        std::string number;
        bool loads;
    } cases[] = {
        {"  1", true},    {" 01", true},    {" 1.0", true},  {" 1E0", true},  {" 1abc", true},
        {" 1.5", false},  {"  0", false},   {" -1", false},  {"  4", false},  {"", false},
        {" x", false},    {" 1e9", false},  {" 99999999999", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("'" + c.number + "'");
        auto lines = fixtureLines;
        auto& line = lines[indexOf(lines, "[Date Index]") + 1];
        line = runtime::left(line, 20) + c.number;
        const auto path = folder / "numbers.QBD";
        writeBytes(path, joinLines(lines));
        const auto boxesBefore = services.messageBoxes().size();
        // Only the refused cases queue an answer, and only they may add a box.
        if (!c.loads)
            expectError();
        EXPECT_EQ(load(path), c.loads);
        EXPECT_EQ(services.messageBoxes().size(), boxesBefore + (c.loads ? 0 : 1));
    }
}

// The file-size limit stands in for a full disk: the write of the new file fails part-way.
TEST_F(DataFileTest, FailedSaveLeavesTheOldFileAndTheBookChanged)
{
    ASSERT_TRUE(load(Fixture));
    book.MarkChanged(core::BookChange::Transactions);
    const auto target = folder / "company.QBD";
    // Stands in for a file already on disk; a failed save must leave exactly these bytes.
    const std::string oldBytes = "[Company Name V2000]\r\nthe old file\r\n";
    writeBytes(target, oldBytes);

    expectError();
    bool saved = false;
    {
        // The limit object lives only for this block, around the one save.
        const FileSizeLimit limit(4096);
        saved = save(target);
    }

    EXPECT_FALSE(saved);
    ASSERT_EQ(services.messageBoxes().size(), 1u);
    // rfind from position 0 checks that the text starts with the prefix; the full text is printed
    // on a mismatch.
    EXPECT_EQ(services.messageBoxes()[0].box.text.rfind("Save error : ", 0), 0u) << services.messageBoxes()[0].box.text;
    EXPECT_EQ(readBytes(target), oldBytes);
    EXPECT_TRUE(book.Changed());
    // Only company.QBD may remain in the folder. Whatever the save wrote before failing must be
    // gone, and the target must be untouched.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()), 1)
        << "no temporary file is left behind";
}

// However a file is cut short or a line is spoiled, a load either succeeds or shows one message
// and leaves the book as it was: it never reads outside what it was given.
TEST_F(DataFileTest, DamagedFilesAreRefusedWithOneMessageAndNeverHalfLoaded)
{
    ASSERT_TRUE(load(Fixture));
    const auto fixtureLines = splitLines(readBytes(Fixture));
    // Sums up the parts of the book a half-done load would show. It is compared instead of full
    // snapshots, which keeps the many cases cheap.
    auto fingerprint = [this] {
        const auto& ledger = book.ledger;
        return book.company.CompanyName.str() + "|" + std::to_string(ledger.Transactions.UpperBound()) + "|"
            + std::to_string(ledger.DateIndex.UpperBound()) + "|" + std::to_string(book.codes.ListBankAccounts.ListCount())
            + "|" + std::to_string(ledger.Filters.Count()) + "|" + book.Templates[core::SimpleInvoice].Name + "|"
            + book.CurrentDataFilePath.string();
    };
    const std::string before = fingerprint();
    const auto path = folder / "damaged.QBD";

    // Writes the lines, queues OK and loads. A load may succeed, and then the fixture is reloaded
    // so the next case starts from it. A refused load must add exactly one box and leave the
    // summary as it was.
    auto tryLoad = [&](const std::vector<std::string>& lines) {
        writeBytes(path, joinLines(lines));
        const auto boxesBefore = services.messageBoxes().size();
        services.answerMessageBox(platform::Answer::OK);
        if (load(path)) {
            ASSERT_TRUE(load(Fixture)) << "back to the fixture for the next case";
        } else {
            EXPECT_EQ(services.messageBoxes().size(), boxesBefore + 1);
            EXPECT_EQ(fingerprint(), before);
        }
        // New services drop any answer the case left unused and the boxes it recorded; the clock
        // is set again on them.
        services = platform::ScriptedServices{};
        services.setNow(*runtime::Date::fromYmd(2025, 6, 15));
    };
    // Every cut at a line end, from keeping 1 line up to all but the last.
    for (std::size_t kept = 1; kept < fixtureLines.size(); ++kept) {
        SCOPED_TRACE("cut after line " + std::to_string(kept));
        tryLoad(std::vector<std::string>(fixtureLines.begin(), fixtureLines.begin() + static_cast<std::ptrdiff_t>(kept)));
    }
    // Each line after the first is in turn replaced by the same junk text. The trace counts lines
    // from 1.
    for (std::size_t spoiled = 1; spoiled < fixtureLines.size(); ++spoiled) {
        SCOPED_TRACE("line " + std::to_string(spoiled + 1) + " spoiled");
        auto lines = fixtureLines;
        lines[spoiled] = "\xFF-9E99 ]";
        tryLoad(lines);
    }
}

// An amount written in exponent notation by hand: too large for a double, or so large that sums in
// pence over the book would overflow. The file is refused before anything of it reaches the book.
TEST_F(DataFileTest, AnAmountBeyondWhatTheBookHoldsIsRefusedBeforeTheBookChanges)
{
    ASSERT_TRUE(load(Fixture));
    book.MarkChanged(core::BookChange::Transactions);
    const std::string before = snapshot();
    const auto fixtureLines = splitLines(readBytes(Fixture));
    // Index of the first transaction line, just after the [Transactions] header.
    const std::size_t firstTransaction = indexOf(fixtureLines, "[Transactions]") + 1;
    // Position within a transaction line where these cases write an amount 11 characters wide.
    constexpr std::size_t AmountOffset = 116;

    // Each amount is padded to 11 characters, so the line keeps its length. 1E999 is beyond any
    // double; the other two fit a double but are refused as more than a book can hold.
    for (const std::string amount : {"1E999      ", "1E20       ", "-1E11      "}) {
        SCOPED_TRACE(amount);
        auto lines = fixtureLines;
        lines[firstTransaction].replace(AmountOffset, amount.size(), amount);
        const auto path = folder / "huge.QBD";
        writeBytes(path, joinLines(lines));
        const auto boxesBefore = services.messageBoxes().size();
        expectError();
        EXPECT_FALSE(load(path));
        ASSERT_EQ(services.messageBoxes().size(), boxesBefore + 1);
        EXPECT_EQ(services.messageBoxes().back().box.text, "Error while loading Ver 2000 file : Transaction 1 holds an amount of '"
                                                               + amount + "', more than a book can hold");
        // The refusal happens before anything reaches the book: its bytes, path and changed mark
        // stay as they were.
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(book.CurrentDataFilePath, Fixture);
        EXPECT_TRUE(book.Changed());
    }

    // The largest amount eleven plain digits write still loads, and the totals hold it exactly.
    auto lines = fixtureLines;
    // Eleven nines fill the field with the largest plain amount. It must load, and the receipts
    // total must equal it exactly.
    lines[firstTransaction].replace(AmountOffset, 11, "99999999999");
    const auto path = folder / "largest.QBD";
    writeBytes(path, joinLines(lines));
    ASSERT_TRUE(load(path));
    EXPECT_EQ(book.ledger.Totals.Receipts(), core::MoneyOfPounds(99999999999.0)) << "the invoice is the only receipt";
}

// Values the filter dialog or a template can hold, which a save used to write in a form the load
// refused or read differently. Each is saved, loaded, saved and loaded again.
TEST_F(DataFileTest, WhateverIsSavedLoadsBackAsItWasHeld)
{
    static constexpr double LargestDouble = std::numeric_limits<double>::max();
    static constexpr float LargestFloat = std::numeric_limits<float>::max();
    static constexpr std::int32_t LargestCounter = std::numeric_limits<std::int32_t>::max();
    struct Case {
        const char* name;
        std::function<void(core::Book&)> hold;
        std::function<void(const core::Book&)> check; // null: the book's held value comes back
    };
    auto& filters = book.ledger.Filters;
    // Each case sets values at the edge of what the book holds. The counter case saves one below
    // the largest int32. The first load's count brings it to the largest, and the second load must
    // not go past it, so both rounds check for the largest.
    const Case cases[] = {
        {"a date text the filter dialog keeps when it does not read",
         [](core::Book& b) {
             // A from-date that does not read as a date is kept as text, and must come back as
             // that same text.
             b.ledger.Filters.CurrentFilter.FromDate = "  240101XYZ";
             b.ledger.Filters.CurrentFilter.ToDate = "240101";
         },
         nullptr},
        {"the largest filter amounts",
         [](core::Book& b) {
             // MoneyOfPounds of the largest double; the previous filter gets its negative.
             b.ledger.Filters.CurrentFilter.Amount = core::MoneyOfPounds(LargestDouble);
             b.ledger.Filters.PreviousFilter.Amount = -core::MoneyOfPounds(LargestDouble);
         },
         nullptr},
        {"the largest template positions",
         [](core::Book& b) {
             b.Templates[core::SimpleInvoice].Objects[1].Left = LargestFloat;
             b.Templates[core::SimpleInvoice].Objects[1].Top = -LargestFloat;
         },
         [](const core::Book& b) {
             EXPECT_EQ(b.Templates[core::SimpleInvoice].Objects[1].Left, LargestFloat);
             EXPECT_EQ(b.Templates[core::SimpleInvoice].Objects[1].Top, -LargestFloat);
         }},
        {"a load counter one short of its largest",
         [](core::Book& b) { b.company.LoadCounter = LargestCounter - 1; },
         [](const core::Book& b) { EXPECT_EQ(b.company.LoadCounter, LargestCounter) << "it stops at its largest"; }},
    };
    const auto path = folder / "held.QBD";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(load(Fixture));
        c.hold(book);
        // The filters are copied after `hold` and before the save, so each round compares against
        // the values as they were held.
        const core::FilterSetup current = filters.CurrentFilter;
        const core::FilterSetup previous = filters.PreviousFilter;
        ASSERT_TRUE(save(path));
        // In the second round the file being loaded was written from a loaded book, so a value
        // that changes on its first trip through a save and a load shows up.
        for (int round = 1; round <= 2; ++round) {
            bool loaded = false;
            EXPECT_NO_THROW(loaded = load(path)) << "a refusal shows a message box the test does not expect";
            EXPECT_TRUE(loaded);
            if (!loaded)
                break;
            EXPECT_EQ(filters.CurrentFilter, current);
            EXPECT_EQ(filters.PreviousFilter, previous);
            if (c.check)
                c.check(book);
            ASSERT_TRUE(save(path));
        }
    }
}

// Line ends of every kind, mixed as an edited file may have them, give the same book.
TEST_F(DataFileTest, LinesEndedByCrLfLfOrCrAloneLoadAlike)
{
    ASSERT_TRUE(load(Fixture));
    const std::string expected = snapshot();
    const auto lines = splitLines(readBytes(Fixture));
    std::string mixed;
    for (std::size_t i = 0; i < lines.size(); ++i)
        mixed += lines[i] + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
    const auto path = folder / "mixed.QBD";
    writeBytes(path, mixed);
    ASSERT_TRUE(load(path));
    EXPECT_EQ(snapshot(), expected);
}

namespace {

// Another program, as it would change the file this book has open.
using OtherProgram = std::function<void(const std::filesystem::path&)>;

// The exact question a save asks before overwriting a file changed elsewhere; the path appears as
// textOfPath renders it.
std::string changedByAnotherProgramText(const std::filesystem::path& path)
{
    return "The file '" + runtime::textOfPath(path)
           + "' has been changed by another program since it was loaded or saved here. Do you wish to overwrite it?";
}

} // namespace

TEST_F(DataFileTest, ASaveOverAFileAnotherProgramChangedAsksFirstAndNoKeepsTheirFile)
{
    namespace fs = std::filesystem;
    // Each entry changes the file at `path` as another program would, in a way the save must
    // notice.
    const OtherProgram cases[] = {
        // A second copy of this program that opened the same book and saved it first.
        [this](const fs::path& path) {
            // A second book on the same services and folder loads the file and saves it under
            // another company name. No question arises, since the file is unchanged since that
            // book's own load.
            core::Book other{services};
            FakeDataFileWindow otherWindow;
            otherWindow.folder = folder.path();
            other.changes.Subscribe(otherWindow);
            ASSERT_TRUE(datafile::LoadDataFile(path, other, otherWindow));
            other.company.CompanyName = "Their Company";
            ASSERT_TRUE(datafile::SaveDataFile(path, other, otherWindow));
        },
        // Rewritten in place to the same size: only the time of the write tells.
        [](const fs::path& path) {
            std::string bytes = readBytes(path);
            // Replaces the first five characters of the second line, the company name, so the size
            // stays the same. The write time is then moved an hour on.
            bytes.replace(bytes.find("\r\n") + 2, 5, "Their");
            writeBytes(path, bytes);
            fs::last_write_time(path, fs::last_write_time(path) + std::chrono::hours(1));
        },
        // Rewritten to the same size with its time put back, as `touch -r` does: only the change
        // time tells.
        [](const fs::path& path) {
            const auto written = fs::last_write_time(path);
            std::string bytes = readBytes(path);
            bytes.replace(bytes.find("\r\n") + 2, 5, "Their");
            // The pause makes the rewrite's change time later than the one recorded at load, even
            // after the write time is set back.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            writeBytes(path, bytes);
            fs::last_write_time(path, written);
        },
        // Grown in place within the same second.
        [](const fs::path& path) {
            const auto written = fs::last_write_time(path);
            writeBytes(path, readBytes(path) + "Their line\r\n");
            // The file grows while its write time is put back, so only the size differs.
            fs::last_write_time(path, written);
        },
        // Another file renamed over its name.
        [](const fs::path& path) {
            const fs::path theirs = path.parent_path() / "theirs.tmp";
            // A file with the same bytes is renamed over it. The content matches, so only the
            // file's identity differs.
            writeBytes(theirs, readBytes(path));
            fs::rename(theirs, path);
        },
    };
    int number = 0;
    for (const OtherProgram& otherProgram : cases) {
        SCOPED_TRACE(++number);
        const auto path = folder / "Shop.QBD";
        writeBytes(path, readBytes(Fixture));
        ASSERT_TRUE(load(path));
        book.company.CompanyName = "My Company";
        book.MarkChanged(core::BookChange::Transactions);
        otherProgram(path);
        const std::string theirs = readBytes(path);
        const std::size_t boxesBefore = services.messageBoxes().size();

        // Answering No must refuse the save with no further box and leave their bytes in place.
        services.answerMessageBox(platform::Answer::No);
        EXPECT_FALSE(save(path));
        ASSERT_EQ(services.messageBoxes().size(), boxesBefore + 1) << "the question, and no error after No";
        const platform::MessageBox& question = services.messageBoxes().back().box;
        EXPECT_EQ(question.text, changedByAnotherProgramText(path));
        EXPECT_EQ(question.title, "Quillbook 2000-32");
        EXPECT_EQ(question.buttons, platform::Buttons::YesNo);
        EXPECT_EQ(question.defaultButton, 2) << "No";
        EXPECT_EQ(readBytes(path), theirs);
        EXPECT_TRUE(book.Changed());

        // Yes overwrites their file, and the book then counts as saved.
        services.answerMessageBox(platform::Answer::Yes);
        EXPECT_TRUE(save(path));
        EXPECT_NE(readBytes(path).find("My Company"), std::string::npos);
        EXPECT_FALSE(book.Changed());

        // The file is this book's again: the next save asks nothing.
        book.MarkChanged(core::BookChange::Transactions);
        EXPECT_TRUE(save(path));
        // Only the two questions were shown; the third save asked nothing.
        EXPECT_EQ(services.messageBoxes().size(), boxesBefore + 2);
    }
}

TEST_F(DataFileTest, ASaveOfAFileNoOtherProgramChangedAsksNothing)
{
    namespace fs = std::filesystem;
    const auto path = folder / "Shop.QBD";
    writeBytes(path, readBytes(Fixture));
    ASSERT_TRUE(load(path));
    // A save right after a load, and another after that save, ask nothing: the file is still the
    // one this book last read or wrote.
    EXPECT_TRUE(save(path));
    EXPECT_TRUE(save(path));
    // A copy elsewhere, or a file that is gone and holds nothing to lose.
    writeBytes(folder / "Backup.QBD", "someone's backup\r\n");
    EXPECT_TRUE(save(folder / "Backup.QBD"));
    // With the file gone, the save creates it again, also without asking.
    fs::remove(path);
    EXPECT_TRUE(save(path));
    EXPECT_TRUE(fs::exists(path));
    EXPECT_TRUE(services.messageBoxes().empty());
}

TEST_F(DataFileTest, ABookOpenedThroughALinkIsSavedInTheFileTheLinkLeadsTo)
{
    namespace fs = std::filesystem;
    fs::create_directory(folder / "books");
    const auto book2025 = folder / "books" / "Shop 2025.QBD";
    writeBytes(book2025, readBytes(Fixture));
    // A chain: a relative link to an absolute one.
    fs::create_symlink(book2025, folder / "books" / "current.QBD");
    fs::create_symlink("books/current.QBD", folder / "Shop.QBD");
    ASSERT_TRUE(load(folder / "Shop.QBD"));
    book.company.CompanyName = "Changed Company";
    book.MarkChanged(core::BookChange::Transactions);

    ASSERT_TRUE(save(folder / "Shop.QBD"));

    // After the save, both links are still links with their original targets, and the new bytes
    // are in the file at the chain's end.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "Shop.QBD")));
    EXPECT_EQ(fs::read_symlink(folder / "Shop.QBD"), "books/current.QBD");
    EXPECT_EQ(fs::read_symlink(folder / "books" / "current.QBD"), book2025);
    EXPECT_NE(readBytes(book2025).find("Changed Company"), std::string::npos);
    // Saved again without a question: the file the link leads to is the one this book wrote.
    book.MarkChanged(core::BookChange::Transactions);
    // The first save recorded the real file as this book's, so the second save asks nothing.
    EXPECT_TRUE(save(folder / "Shop.QBD"));
    EXPECT_TRUE(services.messageBoxes().empty());
}

// The book is the file, whatever name reaches it: a save under another spelling of its name, a
// second link to it or the real name of the link it was opened by still sees another program's change.
TEST_F(DataFileTest, AnotherProgramsChangeIsSeenWhateverNameTheSaveReachesTheFileBy)
{
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        fs::path opened;
        fs::path saved;
    };
    const fs::path real = folder / "Shop.QBD";
    // Each case opens the book by one name and saves it by another that reaches the same file: a
    // path through '.', a hard link, or the real name behind a symlink.
    const Case cases[] = {
        {"the same folder spelled with '.'", real, folder.path() / "." / "Shop.QBD"},
        {"a second hard link", real, folder / "Second.QBD"},
        {"opened through a link, saved under the real name", folder / "Link.QBD", real},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Links left by the previous case are removed first, because creating a link where the
        // name already exists throws.
        fs::remove(folder / "Second.QBD");
        fs::remove(folder / "Link.QBD");
        writeBytes(real, readBytes(Fixture));
        fs::create_hard_link(real, folder / "Second.QBD");
        fs::create_symlink(real, folder / "Link.QBD");
        ASSERT_TRUE(load(c.opened));
        book.MarkChanged(core::BookChange::Transactions);
        {
            std::string bytes = readBytes(real);
            bytes.replace(bytes.find("\r\n") + 2, 5, "Their");
            std::ofstream(real, std::ios::binary | std::ios::trunc) << bytes; // in place: links stay
        }
        const std::string theirs = readBytes(real);
        const std::size_t boxesBefore = services.messageBoxes().size();
        services.answerMessageBox(platform::Answer::No);
        EXPECT_FALSE(save(c.saved));
        ASSERT_EQ(services.messageBoxes().size(), boxesBefore + 1);
        // The question names the path given to the save, not the file that path reaches.
        EXPECT_EQ(services.messageBoxes().back().box.text, changedByAnotherProgramText(c.saved));
        EXPECT_EQ(readBytes(real), theirs);
    }
}

// Once the saved file is in place the save has happened: a folder that then cannot be synced is
// no failure, and the file the book records is the one on disk.
TEST_F(DataFileTest, ASaveWhoseFolderSyncFailsAfterTheFileIsInPlaceHasHappened)
{
    const auto path = folder / "Shop.QBD";
    writeBytes(path, readBytes(Fixture));
    ASSERT_TRUE(load(path));
    book.company.CompanyName = "Saved Company";
    book.MarkChanged(core::BookChange::Transactions);
    // Folder sync steps fail with EIO while the fault is set. It is cleared before the checks so
    // that later saves run normally.
    runtime::InjectFileFault(runtime::FileStep::FolderSync, EIO, 100);
    const bool saved = save(path);
    runtime::ClearFileFaults();
    // The save still counts as done: the book is unchanged and the new name is on disk.
    EXPECT_TRUE(saved);
    EXPECT_FALSE(book.Changed());
    EXPECT_NE(readBytes(path).find("Saved Company"), std::string::npos);
    // The next save knows the file as its own: no question of another program.
    book.MarkChanged(core::BookChange::Transactions);
    EXPECT_TRUE(save(path));
    EXPECT_TRUE(services.messageBoxes().empty());
}

TEST_F(DataFileTest, AFileThatIsNotARegularOneIsRefusedWithoutWaitingForIt)
{
    const auto fifo = folder / "Shop.QBD";
    // Opening a FIFO for reading waits for a writer, so a loader that opened this as a plain file
    // would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    expectError();
    EXPECT_FALSE(load(fifo));
    ASSERT_EQ(services.messageBoxes().size(), 1u);
    EXPECT_EQ(services.messageBoxes().back().box.text,
              "Error while attempting to determine Version of QB data file : Path/File access error");
}

TEST_F(DataFileTest, AFileOfOneEndlessLineIsQuotedInPart)
{
    const auto path = folder / "Shop.QBD";
    // 3 << 20 gives 3 MiB of 'x' with no line end, so the first line is the whole file.
    writeBytes(path, std::string(3 << 20, 'x'));
    expectError();
    EXPECT_FALSE(load(path));
    ASSERT_EQ(services.messageBoxes().size(), 1u);
    // The message quotes only the first 1024 characters, followed by "...".
    EXPECT_EQ(services.messageBoxes().back().box.text,
              "Not a Quillbook Data File : Expected [Company Name] section, found '" + std::string(1024, 'x')
                  + "...'  - Aborting Load");
}
