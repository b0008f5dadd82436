/*
 * Runs every importer of money amounts over the same long decimal texts and checks the pence
 * stored. The importers are the delimited text import for its amount and VAT fields, and the CJ4
 * and CJ4/3 file imports. Each case gets a fresh Importing fixture, so the book holds only the one
 * imported record or account. No message may be shown, so an import that complains about the
 * amount fails the case as well.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "FakeDataFileWindow.h"
#include "core/Book.h"
#include "platform/ScriptedServices.h"
#include "runtime/Date.h"
#include "core/CodeLines.h"
#include "core/TransactionRecord.h"
#include "datafile/CoinjarImport.h"
#include "datafile/TextImport.h"
#include "support/FileBytes.h"
#include "support/TempFolder.h"

namespace {

// A fresh book to import into, as BookTest makes one.
struct Importing {
    // Fixes the scripted clock and turns messages on, so any message an import raises is recorded
    // for the test to see. The window is subscribed to the book's changes.
    Importing()
    {
        services.setNow(*runtime::Date::fromYmd(2025, 6, 15));
        book.messages.MessagesEnabled = true;
        book.changes.Subscribe(window);
    }

    // The signed amount of the one transaction imported.
    core::Money importedAmount()
    {
        // Checked both as an expectation and as a guard. A failed import then returns a default
        // Money rather than parsing a line that is not there.
        EXPECT_EQ(book.ledger.Transactions.UpperBound(), 1);
        if (book.ledger.Transactions.UpperBound() != 1)
            return {};
        const core::TransactionFields fields = core::ParseTransactionRecord(book.ledger.Transactions.Line(1)).Fields;
        // A payment's figure is negated, so the result carries the sign of the text imported.
        return fields.Type == "PAY" ? -fields.Amount : fields.Amount;
    }

    platform::ScriptedServices services;
    core::Book book{services};
    FakeDataFileWindow window;
    TempFolder folder;
};

// Amounts longer than a double's 15 digits are read from their digits as written and rounded once,
// to the penny, halves away from zero: taken through a double they were rounded twice, 39.694999...
// first to 39.695 and then up to 39.70.
TEST(LongDecimalImportTest, EachImporterRoundsALongDecimalOnceToThePenny)
{
    // Worked cases of single rounding to the penny. 39.69499999999999 gives 3969, and exact halves
    // such as 39.695 go away from zero, to 3970 and -3970. Twenty-two leading zeros do not spoil
    // 12.3450, which rounds to 1235.
    const struct {
        const char* text;
        std::int64_t pence;
    } cases[] = {
        {"39.69499999999999", 3969},
        {"1234.5649999999999", 123456},
        {"-1234.5649999999999", -123456},
        {"39.695", 3970},
        {"-39.695", -3970},
        {"0.0049999999999999999999", 0},
        {"0.0050000000000000000001", 1},
        {"99999.994999999999999999", 9999999},
        {"00000000000000000000012.3450", 1235},
    };
    // Two choice sets: one that takes only the bank accounts, used for the bank-balance case, and
    // one that takes only the transactions, used for the entry cases.
    const datafile::CoinjarChoices accounts{true, false, false, false, false};
    const datafile::CoinjarChoices transactions{false, false, false, false, true};
    const struct {
        const char* name;
        bool signedFigure; // the text import stores the amount without its sign
        std::function<core::Money(Importing&, const std::string&)> import;
    } importers[] = {
        {"delimited text import, amount", false,
         [](Importing& test, const std::string& text) {
             // Sixteen fields with the tested text ninth, as the amount, and type RCP.
             datafile::ImportRecord record = {"", "01/Feb/2025", "R", "B", "", "", "", "m", text, "", "", "0", "0",
                                              "0", "", "RCP"};
             EXPECT_TRUE(datafile::ImportTransactions(test.book, {record}));
             return test.importedAmount();
         }},
        {"delimited text import, VAT amount", true,
         [](Importing& test, const std::string& text) {
             // An amount of 1, with the tested text in the thirteenth field, the VAT amount, which
             // is read back with its sign.
             datafile::ImportRecord record = {"", "01/Feb/2025", "R", "B", "", "", "", "m", "1", "", "", "0", text,
                                              "0", "", "RCP"};
             EXPECT_TRUE(datafile::ImportTransactions(test.book, {record}));
             return core::ParseTransactionRecord(test.book.ledger.Transactions.Line(1)).Fields.VATAmount;
         }},
        {"CJ4 bank balance", true,
         [&](Importing& test, const std::string& text) {
             const std::filesystem::path file = test.folder / "bank.CJ4";
             // A CJ4 file of one bank account whose starting-balance line is the tested text.
             writeBytes(file, "CJ4\r\nBank\r\n0\r\n1\r\nB\r\nBank\r\n" + text + "\r\n0\r\n0\r\n");
             EXPECT_TRUE(datafile::ImportCoinjar4File(test.book, file, accounts));
             EXPECT_EQ(test.book.codes.ListBankAccounts.ListCount(), 1);
             return core::ParseBankAccountLine(test.book.codes.ListBankAccounts.List(0)).StartBalance;
         }},
        {"CJ4 entry", true,
         [&](Importing& test, const std::string& text) {
             const std::filesystem::path file = test.folder / "entry.CJ4";
             // A CJ4 file of one entry, with the tested text placed inside the entry line.
             writeBytes(file, "CJ4\r\nEntry\r\n0\r\n0\r\n0\r\n0\r\nJan-80\r\nFDb12  R1\xFBMemo\xFC" + text + "\xFDV\r\n");
             EXPECT_TRUE(datafile::ImportCoinjar4File(test.book, file, transactions));
             return test.importedAmount();
         }},
        {"CJ4/3 entry", true,
         [&](Importing& test, const std::string& text) {
             const std::filesystem::path file = test.folder / "entry.CJ3";
             writeBytes(file, "CJ4/3\r\nEntry\r\nStandard Entries\r\n\r\nJan-80\r\n12b    FD  R1\xFBMemo\xFC" + text
                                  + "\xFDX\r\n");
             EXPECT_TRUE(datafile::ImportCoinjar43File(test.book, file, transactions));
             return test.importedAmount();
         }},
    };
    // Every importer meets every case. The trace names both, so a failure shows which pair failed.
    for (const auto& importer : importers) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(importer.name) + " of " + c.text);
            Importing fresh;
            const core::Money read = importer.import(fresh, c.text);
            // The text import keeps no sign, so its expected pence are the magnitude: -123456 is
            // expected as 123456.
            const std::int64_t expected = importer.signedFigure || c.pence >= 0 ? c.pence : -c.pence;
            EXPECT_EQ(read.Pence(), expected);
            // A rounding or parse message would show up here and fail the case.
            EXPECT_EQ(fresh.services.messageTexts(), std::vector<std::string>{});
        }
    }
}

} // namespace
