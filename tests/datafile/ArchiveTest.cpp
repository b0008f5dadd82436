/*
 * Tests archiving a date range of transactions to a file and restoring it into the book. The
 * fixture loads a data file and adds three transactions, so every test starts from the same table,
 * date index and bank balances. Each test calls ArchiveTransactions or RestoreArchiveFile and
 * checks the archive's bytes, the table lines, the live numbers in the date index, the bank
 * balances and the messages shown. A refused archive or restore must leave the book, its filters
 * and any older archive file as they were. Before each call expected to show a message box, the
 * test queues an OK answer with services.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "FakeDataFileWindow.h"
#include "core/Money.h"
#include "core/BookTest.h"
#include "core/CodeTableEdits.h"
#include "core/TransactionEdits.h"
#include "core/TransactionRecord.h"
#include "datafile/Archive.h"
#include "datafile/DataFile.h"
#include "runtime/FileFaults.h"
#include "runtime/Text.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace {

const std::filesystem::path Fixture = std::filesystem::path(QB_TEST_DATA) / "company.QBD";

// The fixture subscribes the window to book changes before loading, then adds two reconciled April
// transactions on BANK01 (a 40.00 receipt and a 30.00 bill) and an unreconciled May payment on
// CASH01 that a 01/Apr–30/Apr range leaves out.
class ArchiveTest : public BookTest {
protected:
    ArchiveTest()
    {
        book.changes.Subscribe(window);
        EXPECT_TRUE(datafile::LoadDataFile(Fixture, book, window));
        add("08/Apr/2024", "RCP", "BANK01", 40, true);
        add("12/Apr/2024", "BIL", "BANK01", 30, true);
        add("02/May/2024", "PAY", "CASH01", 5, false);
    }

    // Fills every field a transaction needs with fixed text, padding the memo to its 74-character
    // width, so only date, type, bank, amount and reconciled vary between calls.
    static core::TransactionFields fieldsOf(const std::string& date, const std::string& type, const std::string& bank,
                                            double amount, bool reconciled)
    {
        core::TransactionFields f;
        f.Date = date;
        f.Reference = "REF   ";
        f.Bank = bank;
        f.Customer = "      ";
        f.VAT = "ZER";
        f.Category = "SALE";
        f.Type = type;
        f.Memo = runtime::padRight("Added", 74);
        f.Amount = core::MoneyOfPounds(amount);
        f.Reconciled = reconciled;
        return f;
    }

    // AddTransaction is given an empty split tail, so these transactions are plain, not split.
    void add(const std::string& date, const std::string& type, const std::string& bank, double amount, bool reconciled)
    {
        core::TransactionFields f = fieldsOf(date, type, bank, amount, reconciled);
        core::AddTransaction(book, f, {});
    }

    // A split payment of two entries, reconciled, on BANK01; its record as stored.
    std::string addSplitPayment(const std::string& date)
    {
        // Each entry is a three-digit number, a 30-wide memo, an 11-wide amount, a three-letter
        // VAT code and four blanks: 51 characters. The two amounts, 96.00 and 24.50, add up to the
        // 120.50 gross.
        const std::string tail = "001" + runtime::padRight("Screws and hinges", 30) + "      96.00ZER    " + "002"
                                 + runtime::padRight("Site guide book", 30) + "      24.50ZER    ";
        core::TransactionFields f = fieldsOf(date, "PAY", "BANK01", 120.50, true);
        f.VAT = "SPL";
        f.SplitCount = 2;
        EXPECT_TRUE(core::AddTransaction(book, f, tail));
        // The new record is expected to be the table's last line, which is why the line at
        // UpperBound is returned.
        return std::string(book.ledger.Transactions.Line(book.ledger.Transactions.UpperBound()));
    }

    // Lists the first six characters, the transaction number, of each record the date index points
    // to, in index order. Records that have been archived drop out, even while their lines are
    // still in the table.
    std::vector<std::string> liveNumbers() const
    {
        std::vector<std::string> numbers;
        for (const core::IndexEntry& entry : book.ledger.DateIndex.entries())
            numbers.push_back(runtime::left(book.ledger.Transactions.Line(entry.RecordNumber), 6));
        return numbers;
    }

    // Unlike liveNumbers, this reads every line from 1 to UpperBound whether the index points to
    // it or not, so it shows exactly what a refused call must not change.
    std::vector<std::string> tableLines() const
    {
        std::vector<std::string> lines;
        for (int record = 1; record <= book.ledger.Transactions.UpperBound(); ++record)
            lines.emplace_back(book.ledger.Transactions.Line(record));
        return lines;
    }

    // Gives a readable placeholder when no message was shown, so a failing comparison prints text
    // instead of calling back() on an empty vector.
    std::string lastMessage() const
    {
        const std::vector<std::string> texts = services.messageTexts();
        return texts.empty() ? "(no message)" : texts.back();
    }

    FakeDataFileWindow window;
    TempFolder folder;
    // The archive path lies inside the temporary folder, so each test writes to its own file.
    std::filesystem::path archive = folder / "APRIL.ARC";
};

TEST_F(ArchiveTest, ARangeGoesToTheFileWithItsReconciledAmountsAndComesBack)
{
    const std::vector<std::string> before = tableLines();

    // The four April records are 1, 4, 2 and 5 of the table. They are written in the same order
    // that liveNumbers lists them, so the archive follows the date index.
    ASSERT_TRUE(datafile::ArchiveTransactions(archive, "01/Apr/2024", "30/Apr/2024", book));

    std::string expected = "[ARCHIVE FILE - Quillbook 2000-32]\r\n"
                           "<ARC> 01/Apr/2024 - 30/Apr/2024 Acme Trading Ltd (15/Jun/2025 00:00:00)\r\n";
    for (int record : {1, 4, 2, 5})
        expected += before[static_cast<std::size_t>(record - 1)] + "\r\n";
    EXPECT_EQ(readBytes(archive), expected);
    // Taking April out moves BANK01 from 1,000.00 to 940.00. The May payment on CASH01 stays, as
    // record 000015.
    EXPECT_EQ(core::GetBankAccount(book, "BANK01"), core::MoneyOfPounds(940.00));
    EXPECT_EQ(core::GetBankAccount(book, "CASH01"), core::MoneyOfPounds(50.00));
    EXPECT_EQ(liveNumbers(), std::vector<std::string>{"000015"});
    // Packing the table leaves only that one remaining line, so the archived lines are gone from
    // it as well as from the index.
    EXPECT_EQ(book.ledger.Transactions.UpperBound(), 1);

    // Packing kept the applied filter, so the restored transactions are listed again.
    const core::FilterSetup filter = book.ledger.Filters.CurrentFilter;
    ASSERT_TRUE(datafile::RestoreArchiveFile(archive, book));
    EXPECT_EQ(services.messageTexts(), std::vector<std::string>{});

    EXPECT_EQ(liveNumbers(), (std::vector<std::string>{"000010", "000013", "000011", "000014", "000015"}));
    // The restored lines match the archived ones byte for byte, though they are not checked for
    // position.
    for (int record : {1, 4, 2, 5})
        EXPECT_NE(std::find(tableLines().begin(), tableLines().end(), before[static_cast<std::size_t>(record - 1)]),
                  tableLines().end());
    EXPECT_EQ(core::GetBankAccount(book, "BANK01"), core::MoneyOfPounds(1000.00));
    EXPECT_EQ(book.ledger.Filters.CurrentFilter, filter);
    EXPECT_EQ(book.ledger.Filters.PreviousFilter, filter);
}

TEST_F(ArchiveTest, AWriteFailureLeavesTheBookAndAnOlderArchiveAlone)
{
    writeBytes(archive, "older archive");
    const std::vector<std::string> before = tableLines();
    services.answerMessageBox(platform::Answer::OK);
    {
        // The limit holds only within this scope. Writing the archive needs more than 200 bytes,
        // so the write fails part way.
        const FileSizeLimit limit(200);
        EXPECT_FALSE(datafile::ArchiveTransactions(archive, "01/Apr/2024", "30/Apr/2024", book));
    }
    EXPECT_EQ(runtime::left(services.messageTexts().at(0), 16), "Archive error : ");
    // The older file's bytes survive the failed write unchanged.
    EXPECT_EQ(readBytes(archive), "older archive");
    EXPECT_EQ(tableLines(), before);
    EXPECT_EQ(liveNumbers(), (std::vector<std::string>{"000010", "000013", "000011", "000014", "000015"}));
    EXPECT_EQ(core::GetBankAccount(book, "BANK01"), core::MoneyOfPounds(1000.00));
}

TEST_F(ArchiveTest, RestoreRefusesOtherFilesAndAFullTableWithoutChangingTheBook)
{
    ASSERT_TRUE(datafile::ArchiveTransactions(archive, "01/Apr/2024", "30/Apr/2024", book));
    const std::vector<std::string> before = tableLines();
    const std::filesystem::path other = folder / "OTHER.ARC";
    writeBytes(other, "[Transactions]\r\n");
    // One OK is queued for each of the three refusals that follow.
    for (int box = 0; box < 3; ++box)
        services.answerMessageBox(platform::Answer::OK);

    EXPECT_FALSE(datafile::RestoreArchiveFile(other, book));
    EXPECT_FALSE(datafile::RestoreArchiveFile(folder / "MISSING.ARC", book));
    // The filler is a record padded to the fixed length. The table is filled to one below
    // MaxTransactions, so the four archived records cannot all fit and the restore is refused.
    const std::string filler = runtime::padRight("00000120240101", core::RecordFixedLength);
    while (book.ledger.Transactions.UpperBound() < core::TransactionTable::MaxTransactions - 1)
        book.ledger.Transactions.Append(filler);
    const std::vector<std::string> full = tableLines();
    EXPECT_FALSE(datafile::RestoreArchiveFile(archive, book));

    const std::vector<std::string> texts = services.messageTexts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Expected [ARCHIVE FILE] section, found '[Transactions]'  - Aborting Load");
    EXPECT_EQ(texts[1], "Restore error : File not found");
    // The excerpt stops at the record's first character, the 0 that starts each archived
    // transaction number.
    EXPECT_EQ(runtime::left(texts[2], 44), "Abandoning Restore - unable to add record '0");
    EXPECT_EQ(tableLines(), full);
    EXPECT_EQ(core::GetBankAccount(book, "BANK01"), core::MoneyOfPounds(940.00));
}

TEST_F(ArchiveTest, ARefusedRestoreLeavesBothFiltersAsTheyWere)
{
    core::FilterStore& filters = book.ledger.Filters;
    // The previous filter is given a name so that it differs from the one in force. That way a
    // restore that copied one filter over the other would be caught.
    const core::FilterSetup inForce = filters.CurrentFilter;
    filters.PreviousFilter.Name = "An older set-up";
    const core::FilterSetup previous = filters.PreviousFilter;
    ASSERT_NE(previous, inForce);
    const std::filesystem::path other = folder / "OTHER.ARC";
    writeBytes(other, "[Transactions]\r\n");
    services.answerMessageBox(platform::Answer::OK);

    EXPECT_FALSE(datafile::RestoreArchiveFile(other, book));

    EXPECT_EQ(filters.CurrentFilter, inForce);
    EXPECT_EQ(filters.PreviousFilter, previous);
}

TEST_F(ArchiveTest, RestoringAnUnnumberedRecordKeepsItsSplitTail)
{
    // A record without a number is parsed, which reads its split tail, and takes the next number.
    const std::string tail = "001" + runtime::padRight("Part one", 30) + "      40.00ZER    ";
    // The six leading blanks are the empty transaction number, and "001 " is the split count and
    // its flag before the one-entry tail.
    const std::string record = "      20240409REF   BANK01      ZERSALERCP" + runtime::padRight("Split", 74)
                               + "00000040.00 Y 00000000.00" + "       0.00" + "001 " + tail;
    writeBytes(archive, "[ARCHIVE FILE - Quillbook 2000-32]\r\n<ARC>\r\n" + record + "\r\n");

    ASSERT_TRUE(datafile::RestoreArchiveFile(archive, book));

    const std::string_view added = book.ledger.Transactions.Line(book.ledger.Transactions.UpperBound());
    // After trimming, six characters remain, so the restore gave the record a full number.
    EXPECT_EQ(runtime::trim(added.substr(0, 6)).size(), 6u) << "numbered";
    // The split entries start at offset 156, just after the fixed part, the count and its flag.
    EXPECT_EQ(book.ledger.Transactions.Line(book.ledger.Transactions.UpperBound()).substr(156), tail);
}

TEST_F(ArchiveTest, ALineThatIsNotAWholeRecordRefusesTheRestoreBeforeAnythingIsAdded)
{
    ASSERT_TRUE(datafile::ArchiveTransactions(archive, "01/Apr/2024", "30/Apr/2024", book));
    const std::string whole = readBytes(archive);
    // Two head lines, then the records on lines 3 to 6.
    const std::size_t second = whole.find("\r\n", whole.find("\r\n", whole.find("\r\n") + 2) + 2) + 2;
    const std::string secondRecord = whole.substr(second, whole.find("\r\n", second) - second);
    const std::size_t last = whole.rfind("\r\n", whole.size() - 3) + 2;
    const std::string lastRecord = whole.substr(last, whole.size() - 2 - last);
    const std::string head = whole.substr(0, second);
    const struct {
        const char* name;
        std::string bytes;
        int line;
        std::string shown;
    } cases[] = {
        {"cut inside a record", whole.substr(0, second + 40), 4, secondRecord.substr(0, 40)},
        {"cut before the last line end", whole.substr(0, whole.size() - 2), 6, lastRecord},
        {"cut between CR and LF", whole.substr(0, whole.size() - 1), 6, lastRecord},
        {"a split count with no split", head + secondRecord.substr(0, 152) + "001 \r\n", 4,
         secondRecord.substr(0, 152) + "001 "},
        {"a split too many", head + secondRecord + runtime::space(51) + "\r\n", 4, secondRecord + runtime::space(51)},
    };
    // A whole-record check must refuse the file before the first record is added, so the table
    // stays as it was for every case.
    const std::vector<std::string> before = tableLines();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(archive, c.bytes);
        services.answerMessageBox(platform::Answer::OK);

        EXPECT_FALSE(datafile::RestoreArchiveFile(archive, book));

        EXPECT_EQ(lastMessage(),
                  "Abandoning Restore - line " + std::to_string(c.line) + " is not a whole record '" + c.shown + "'");
        EXPECT_EQ(tableLines(), before);
        EXPECT_EQ(core::GetBankAccount(book, "BANK01"), core::MoneyOfPounds(940.00));
    }
    // Each refusal showed exactly one message, one for each case.
    EXPECT_EQ(services.messageTexts().size(), std::size(cases));
}

// A record the parse would read some other way than it stands (an amount "0a000070.00" read as
// 0.00) was changed since it was archived: the restore is refused whole.
TEST_F(ArchiveTest, ARecordNotInTheFormTheBookStoresRefusesTheRestoreBeforeAnythingIsAdded)
{
    ASSERT_TRUE(datafile::ArchiveTransactions(archive, "01/Apr/2024", "30/Apr/2024", book));
    const std::string whole = readBytes(archive);
    const std::size_t second = whole.find("\r\n", whole.find("\r\n", whole.find("\r\n") + 2) + 2) + 2;
    const std::string secondRecord = whole.substr(second, whole.find("\r\n", second) - second);
    // The replacement keeps the column's width, and column.start counts from 1, so the record's
    // length and its other columns stay put.
    const auto changed = [&](core::RecordColumn column, const std::string& text) {
        std::string record = secondRecord;
        record.replace(static_cast<std::size_t>(column.start - 1), static_cast<std::size_t>(column.width), text);
        return record;
    };
    // Both values are 11 characters wide. Read the way the book's parse reads them, they would
    // become different amounts.
    const std::string cases[] = {changed(core::RecordColumns::Amount, "0a000070.00"),
                                 changed(core::RecordColumns::VATAmount, "       7.a0")};
    const std::vector<std::string> before = tableLines();
    for (const std::string& record : cases) {
        SCOPED_TRACE(record);
        std::string bytes = whole;
        bytes.replace(second, secondRecord.size(), record);
        writeBytes(archive, bytes);
        services.answerMessageBox(platform::Answer::OK);

        EXPECT_FALSE(datafile::RestoreArchiveFile(archive, book));

        EXPECT_EQ(lastMessage(), "Abandoning Restore - line 4 is not a record as the book stores it '" + record + "'");
        EXPECT_EQ(tableLines(), before);
        EXPECT_EQ(core::GetBankAccount(book, "BANK01"), core::MoneyOfPounds(940.00));
    }
}

// Once the archive file is in place the records are archived: a folder that cannot be synced then
// neither puts them back into the book nor has a restore add them twice.
TEST_F(ArchiveTest, AFolderThatCannotBeSyncedAfterTheArchiveIsInPlaceStillArchives)
{
    // Only the folder sync after writing fails. Faults are cleared straight after, so the restore
    // below runs without them.
    runtime::InjectFileFault(runtime::FileStep::FolderSync, EIO, 100);
    const bool archived = datafile::ArchiveTransactions(archive, "01/Apr/2024", "30/Apr/2024", book);
    runtime::ClearFileFaults();
    EXPECT_TRUE(archived);
    EXPECT_TRUE(services.messageTexts().empty());
    EXPECT_EQ(core::GetBankAccount(book, "BANK01"), core::MoneyOfPounds(940.00));
    // The restore must add back exactly the four archived records, not a second copy of any.
    const std::size_t left = book.ledger.DateIndex.entries().size();
    ASSERT_TRUE(datafile::RestoreArchiveFile(archive, book));
    EXPECT_EQ(book.ledger.DateIndex.entries().size(), left + 4);
    EXPECT_EQ(core::GetBankAccount(book, "BANK01"), core::MoneyOfPounds(1000.00));
}

TEST_F(ArchiveTest, EmptyLinesOfAnArchiveArePassedOver)
{
    ASSERT_TRUE(datafile::ArchiveTransactions(archive, "01/Apr/2024", "30/Apr/2024", book));
    std::string bytes = readBytes(archive);
    const std::size_t second = bytes.find("\r\n", bytes.find("\r\n") + 2) + 2;
    bytes.insert(bytes.find("\r\n", second) + 2, "\r\n");
    writeBytes(archive, bytes + "\r\n");

    ASSERT_TRUE(datafile::RestoreArchiveFile(archive, book));

    EXPECT_EQ(services.messageTexts(), std::vector<std::string>{});
    EXPECT_EQ(liveNumbers(), (std::vector<std::string>{"000010", "000013", "000011", "000014", "000015"}));
    EXPECT_EQ(core::GetBankAccount(book, "BANK01"), core::MoneyOfPounds(1000.00));
}

TEST_F(ArchiveTest, AStartBalancePushedPastItsColumnRefusesTheArchiveAndTheRestore)
{
    // April moves BANK01's start balance by -60.00.
    writeBytes(archive, "older archive");
    // The balance moves from 1,000.00 to -9,999,950.00. April's -60.00 would then make it
    // -10,000,010.00, below the lowest value the column holds.
    core::ApplyToBankBalance(book, "BANK01", core::MoneyOfPounds(-9999950.00 - 1000.00));
    const std::string bankLine = book.codes.ListBankAccounts.List(0);
    const std::vector<std::string> before = tableLines();
    services.answerMessageBox(platform::Answer::OK);

    EXPECT_FALSE(datafile::ArchiveTransactions(archive, "01/Apr/2024", "30/Apr/2024", book));

    EXPECT_EQ(lastMessage(), "Start Balance must be between -9,999,999.99 and 99,999,999.99 : the archive "
                                              "would make that of 'BANK01' -10000010.00");
    EXPECT_EQ(readBytes(archive), "older archive");
    EXPECT_EQ(tableLines(), before);
    // The bank's list line, which holds its start balance, is unchanged.
    EXPECT_EQ(book.codes.ListBankAccounts.List(0), bankLine);

    // Archived at 1,000.00 and raised close to the top before the restore takes the 60.00 back.
    core::ApplyToBankBalance(book, "BANK01", core::MoneyOfPounds(9999950.00 + 1000.00));
    ASSERT_TRUE(datafile::ArchiveTransactions(archive, "01/Apr/2024", "30/Apr/2024", book));
    // The balance goes from 940.00 to 99,999,950.00. The restore's +60.00 would take it to
    // 100,000,010.00, past the top.
    core::ApplyToBankBalance(book, "BANK01", core::MoneyOfPounds(99999950.00 - 940.00));
    const std::vector<std::string> archived = tableLines();
    services.answerMessageBox(platform::Answer::OK);

    EXPECT_FALSE(datafile::RestoreArchiveFile(archive, book));

    EXPECT_EQ(lastMessage(), "Start Balance must be between -9,999,999.99 and 99,999,999.99 : the restore "
                                              "would make that of 'BANK01' 100000010.00");
    EXPECT_EQ(tableLines(), archived);
    // The refused restore leaves the balance where the test set it.
    EXPECT_EQ(core::GetBankAccount(book, "BANK01"), core::MoneyOfPounds(99999950.00));
}

// A book converted from an older version can hold a split payment whose record lost the four
// blanks that end its last split entry. Loading makes it whole and says so, so its month is
// archived and comes back whole.
TEST_F(ArchiveTest, AMonthHoldingASplitTailCutShortIsArchivedAndRestoredWhole)
{
    const std::string whole = addSplitPayment("09/Apr/2024");
    // This drops the four blanks that end the last split entry.
    const std::string cut = whole.substr(0, whole.size() - 4);
    const std::filesystem::path file = folder / "Cut.QBD";
    ASSERT_TRUE(datafile::SaveDataFile(file, book, window));
    std::string bytes = readBytes(file);
    // The whole record is swapped for the cut one in the saved file's bytes, so loading meets the
    // short record.
    bytes.replace(bytes.find(whole), whole.size(), cut);
    writeBytes(file, bytes);
    services.answerMessageBox(platform::Answer::OK);

    ASSERT_TRUE(datafile::LoadDataFile(file, book, window));

    ASSERT_EQ(services.messageBoxes().size(), 1u);
    EXPECT_EQ(services.messageBoxes()[0].box.title, "Transaction Split Error");
    EXPECT_EQ(lastMessage(), "Transaction Split Error in the following Record - Please make a note of the Record:\n\n"
                             "Press OK to REPAIR the record.\n\n"
                                 + cut);
    EXPECT_TRUE(book.Changed()) << "the next save writes the repair";
    const std::vector<std::string> loaded = tableLines();
    EXPECT_NE(std::find(loaded.begin(), loaded.end(), whole), loaded.end());

    ASSERT_TRUE(datafile::ArchiveTransactions(archive, "01/Apr/2024", "30/Apr/2024", book));
    // 940.00 less the 120.50 split payment, which is reconciled and in April.
    EXPECT_EQ(core::GetBankAccount(book, "BANK01"), core::MoneyOfPounds(819.50));
    ASSERT_TRUE(datafile::RestoreArchiveFile(archive, book));

    // The restored record is already whole, so no second repair box is shown.
    EXPECT_EQ(services.messageBoxes().size(), 1u);
    const std::vector<std::string> restored = tableLines();
    EXPECT_NE(std::find(restored.begin(), restored.end(), whole), restored.end());
    EXPECT_EQ(core::GetBankAccount(book, "BANK01"), core::MoneyOfPounds(1000.00));
}

// A record that came into the book some other way than a load is checked as a restore would check
// it: the archive is refused before anything is written or taken out.
TEST_F(ArchiveTest, ARecordARestoreWouldRefuseRefusesTheArchiveBeforeAnythingLeaves)
{
    const std::string whole = addSplitPayment("09/Apr/2024");
    // The split payment is the table's last line, and each case replaces that line in place.
    const int record = book.ledger.Transactions.UpperBound();
    std::string otherForm = whole;
    // Offset 116 is where the amount column starts (column 117). Its 11 characters are replaced
    // with text of the same width.
    otherForm.replace(116, 11, "0a000120.50");
    const struct {
        std::string line;
        std::string fault;
    } cases[] = {
        {whole.substr(0, whole.size() - 4), "is not a whole record"},
        {otherForm, "is not a record as the book stores it"},
    };
    writeBytes(archive, "older archive");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        book.ledger.Transactions.Replace(record, c.line);
        const std::vector<std::string> before = tableLines();
        services.answerMessageBox(platform::Answer::OK);

        EXPECT_FALSE(datafile::ArchiveTransactions(archive, "01/Apr/2024", "30/Apr/2024", book));

        // 000016 is the split payment's number. The message quotes the bad line through
        // QuotedExcerpt.
        EXPECT_EQ(lastMessage(),
                  "Abandoning Archive - transaction 000016 " + c.fault + " '" + runtime::QuotedExcerpt(c.line) + "'");
        // The older archive's bytes show that nothing was written before the refusal.
        EXPECT_EQ(readBytes(archive), "older archive");
        EXPECT_EQ(tableLines(), before);
        EXPECT_EQ(core::GetBankAccount(book, "BANK01"), core::MoneyOfPounds(1000.00));
    }
}

} // namespace
