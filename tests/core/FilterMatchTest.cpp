/*
 * Tests IsTransactionInFilter, which judges a transaction's record line against a FilterSetup. It
 * answers -1 for a match, 0 for none, and FilterPastToDate when a date-ordered scan has passed the
 * To date. The file also tests the type letter of each transaction kind, the text
 * DescribeFilterSetup writes, and how IsFilterCustomised and CustomiseCurrentFilter treat the
 * current filter against the stored set-ups. Most matching cases start from one reconciled receipt
 * and a set-up that accepts every type letter, then change one criterion. Records come from the
 * fixture's line(), so each test goes through the same record layout the matcher reads.
 */
#include "LedgerTest.h"

#include <functional>

#include "core/FilterMatch.h"
#include "core/FilterStore.h"

namespace {

using core::FilterSetup;
using core::IndexKind;

// A reconciled receipt from Smith, the transaction every matching case starts from.
Txn Receipt()
{
    // The amount 117.50 is 11750 pence; the amount cases compare against values around that
    // figure.
    return Txn{.number = "000007",
               .date = "15/Jan/2024",
               .ref = "INV42",
               .bank = "BANK1",
               .cust = "SMITH",
               .vat = "S",
               .cat = "SALE",
               .type = "RCP",
               .memo = "Window cleaning for March",
               .amount = 117.50,
               .reconciled = true};
}

// Every type letter accepted, nothing else on.
FilterSetup AllTypes()
{
    // Type letters are checked whether or not TypeOn is set, and blank types fail everything.
    // Without this string no matching case could pass.
    FilterSetup setup;
    setup.Types = "PRIBYZ";
    return setup;
}

class FilterMatch : public LedgerTest {};

// Each case changes its own copies of the base transaction and set-up through the two callbacks,
// then states the expected answer.
struct MatchCase {
    const char* name;
    std::function<void(Txn&)> changeTransaction;
    std::function<void(FilterSetup&)> changeSetup;
    int expected;
};

void NoChange(Txn&) {}

TEST_F(FilterMatch, EachCriterionOnAndOff)
{
    using core::FlagTrue;
    // Date bounds include both ends, a blank From passes every date and a blank To stops every
    // date. The reference is searched in the upper-cased record with the criterion as given, so
    // "inv" misses. Amount codes 1 to 6 stand for =, <>, >, >=, < and <=, and code 0 tests
    // nothing. A RecState other than -1 or 0 matches nothing. The memo search ignores case, while
    // customer codes are compared exactly.
    const MatchCase cases[] = {
        {"nothing on", NoChange, [](FilterSetup&) {}, -1},
        {"date inside the range", NoChange, [](FilterSetup& s) { s.DateOn = FlagTrue; s.FromDate = "20240115"; s.ToDate = "20240115"; }, -1},
        {"date before From", NoChange, [](FilterSetup& s) { s.DateOn = FlagTrue; s.FromDate = "20240116"; s.ToDate = "20241231"; }, 0},
        {"date after To", NoChange, [](FilterSetup& s) { s.DateOn = FlagTrue; s.FromDate = "20240101"; s.ToDate = "20240114"; }, 0},
        {"date off ignores the range", NoChange, [](FilterSetup& s) { s.FromDate = "20250101"; s.ToDate = "20250102"; }, -1},
        {"blank From lets every date pass", NoChange, [](FilterSetup& s) { s.DateOn = FlagTrue; s.FromDate = ""; s.ToDate = "20240115"; }, -1},
        {"blank To stops every date", NoChange, [](FilterSetup& s) { s.DateOn = FlagTrue; s.FromDate = "20240101"; s.ToDate = ""; }, 0},
        {"reference contained", NoChange, [](FilterSetup& s) { s.RefOn = FlagTrue; s.Reference = "NV4"; }, -1},
        {"reference not contained", NoChange, [](FilterSetup& s) { s.RefOn = FlagTrue; s.Reference = "CHQ"; }, 0},
        {"reference search is case-sensitive after upper-casing the record", NoChange, [](FilterSetup& s) { s.RefOn = FlagTrue; s.Reference = "inv"; }, 0},
        {"blank reference asked, reference present", NoChange, [](FilterSetup& s) { s.RefOn = FlagTrue; s.Reference = ""; }, 0},
        {"blank reference asked, reference blank", [](Txn& t) { t.ref = ""; }, [](FilterSetup& s) { s.RefOn = FlagTrue; s.Reference = ""; }, -1},
        {"reference off", NoChange, [](FilterSetup& s) { s.Reference = "CHQ"; }, -1},
        {"bank equal", NoChange, [](FilterSetup& s) { s.BankOn = FlagTrue; s.BankCode = "BANK1"; }, -1},
        {"bank different", NoChange, [](FilterSetup& s) { s.BankOn = FlagTrue; s.BankCode = "BANK2"; }, 0},
        {"bank off", NoChange, [](FilterSetup& s) { s.BankCode = "BANK2"; }, -1},
        {"customer equal", NoChange, [](FilterSetup& s) { s.CustOn = FlagTrue; s.CustCode = "SMITH"; }, -1},
        {"customer compared exactly", NoChange, [](FilterSetup& s) { s.CustOn = FlagTrue; s.CustCode = "smith"; }, 0},
        {"customer off", NoChange, [](FilterSetup& s) { s.CustCode = "JONES"; }, -1},
        {"VAT code equal", NoChange, [](FilterSetup& s) { s.VATOn = FlagTrue; s.VATCode = "S"; }, -1},
        {"VAT code different", NoChange, [](FilterSetup& s) { s.VATOn = FlagTrue; s.VATCode = "Z"; }, 0},
        {"VAT code off", NoChange, [](FilterSetup& s) { s.VATCode = "Z"; }, -1},
        {"split transaction only matches SPL", [](Txn& t) { t.vat = "SPL"; }, [](FilterSetup& s) { s.VATOn = FlagTrue; s.VATCode = "S"; }, 0},
        {"category equal", NoChange, [](FilterSetup& s) { s.CatOn = FlagTrue; s.CatCode = "SALE"; }, -1},
        {"category different", NoChange, [](FilterSetup& s) { s.CatOn = FlagTrue; s.CatCode = "FUEL"; }, 0},
        {"category off", NoChange, [](FilterSetup& s) { s.CatCode = "FUEL"; }, -1},
        {"amount =", NoChange, [](FilterSetup& s) { s.AmountOn = FlagTrue; s.AmountOp = 1; s.Amount = core::Money::FromPence(11750); }, -1},
        {"amount <>", NoChange, [](FilterSetup& s) { s.AmountOn = FlagTrue; s.AmountOp = 2; s.Amount = core::Money::FromPence(11750); }, 0},
        {"amount >", NoChange, [](FilterSetup& s) { s.AmountOn = FlagTrue; s.AmountOp = 3; s.Amount = core::Money::FromPence(11750); }, 0},
        {"amount >=", NoChange, [](FilterSetup& s) { s.AmountOn = FlagTrue; s.AmountOp = 4; s.Amount = core::Money::FromPence(11750); }, -1},
        {"amount <", NoChange, [](FilterSetup& s) { s.AmountOn = FlagTrue; s.AmountOp = 5; s.Amount = core::Money::FromPence(20000); }, -1},
        {"amount <=", NoChange, [](FilterSetup& s) { s.AmountOn = FlagTrue; s.AmountOp = 6; s.Amount = core::Money::FromPence(11749); }, 0},
        {"amount of a payment is compared unsigned", [](Txn& t) { t.type = "PAY"; }, [](FilterSetup& s) { s.AmountOn = FlagTrue; s.AmountOp = 3; s.Amount = core::Money::FromPence(0); }, -1},
        {"amount operator 0 tests nothing", NoChange, [](FilterSetup& s) { s.AmountOn = FlagTrue; s.AmountOp = 0; s.Amount = core::Money::FromPence(100); }, -1},
        {"amount off", NoChange, [](FilterSetup& s) { s.AmountOp = 1; s.Amount = core::Money::FromPence(100); }, -1},
        {"reconciled asked, reconciled", NoChange, [](FilterSetup& s) { s.RecOn = FlagTrue; s.RecState = -1; }, -1},
        {"unreconciled asked, reconciled", NoChange, [](FilterSetup& s) { s.RecOn = FlagTrue; s.RecState = 0; }, 0},
        {"unreconciled asked, unreconciled", [](Txn& t) { t.reconciled = false; }, [](FilterSetup& s) { s.RecOn = FlagTrue; s.RecState = 0; }, -1},
        {"a state other than -1 and 0 matches nothing", NoChange, [](FilterSetup& s) { s.RecOn = FlagTrue; s.RecState = 1; }, 0},
        {"reconciled off", NoChange, [](FilterSetup& s) { s.RecState = 0; }, -1},
        {"memo contains, case ignored", NoChange, [](FilterSetup& s) { s.CommentOn = FlagTrue; s.Comment = "CLEANING for"; }, -1},
        {"memo does not contain", NoChange, [](FilterSetup& s) { s.CommentOn = FlagTrue; s.Comment = "carpet"; }, 0},
        {"empty memo criterion passes", NoChange, [](FilterSetup& s) { s.CommentOn = FlagTrue; s.Comment = ""; }, -1},
        {"memo off", NoChange, [](FilterSetup& s) { s.Comment = "carpet"; }, -1},
        {"type letter missing", NoChange, [](FilterSetup& s) { s.Types = "PIBYZ"; }, 0},
        {"types apply with TypeOn off", NoChange, [](FilterSetup& s) { s.TypeOn = 0; s.Types = "P"; }, 0},
        {"blank types fail everything", NoChange, [](FilterSetup& s) { s.Types = ""; }, 0},
        {"a cleared set-up passes nothing", NoChange, [](FilterSetup& s) { s = FilterSetup{}; }, 0},
        {"deleted transaction still passes", [](Txn& t) { t.deleted = true; }, [](FilterSetup&) {}, -1},
    };
    // Fresh copies for every case keep one case's changes out of the next.
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        Txn txn = Receipt();
        c.changeTransaction(txn);
        FilterSetup setup = AllTypes();
        c.changeSetup(setup);
        // Query order never asks for an early stop, so the answer is only -1 or 0.
        EXPECT_EQ(core::IsTransactionInFilter(line(txn), IndexKind::Query, setup), c.expected);
    }
}

TEST_F(FilterMatch, TypeLettersOfPaidAndUnpaidInvoicesAndBills)
{
    struct LetterCase {
        const char* type;
        bool paid;
        const char* letter;
    };
    const LetterCase cases[] = {
        {"INV", false, "I"}, {"INV", true, "Y"}, {"BIL", false, "B"}, {"BIL", true, "Z"},
        {"PAY", true, "P"},  {"RCP", false, "R"}, {"XFR", false, "X"},
    };
    for (const LetterCase& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.paid ? " paid" : " unpaid"));
        EXPECT_EQ(core::FilterTypeLetter(c.type, c.paid), c.letter);
        Txn txn = Receipt();
        txn.type = c.type;
        txn.paid = c.paid;
        FilterSetup only;
        only.Types = c.letter;
        EXPECT_EQ(core::IsTransactionInFilter(line(txn), IndexKind::Query, only), -1);
        FilterSetup everyOther = AllTypes();
        std::string others = "PRIBYZ";
        // For X nothing is found, so everyOther keeps all six letters and still rejects the
        // transfer.
        if (const auto at = others.find(c.letter); at != std::string::npos)
            others.erase(at, 1);
        everyOther.Types = others;
        EXPECT_EQ(core::IsTransactionInFilter(line(txn), IndexKind::Query, everyOther), 0);
    }
}

TEST_F(FilterMatch, ADateOrderedScanIsToldToStopPastTheToDate)
{
    FilterSetup setup = AllTypes();
    setup.DateOn = core::FlagTrue;
    setup.FromDate = "20240101";
    setup.ToDate = "20240114";
    const std::string record = line(Receipt());
    // A record past the To date in a date-ordered scan tells the caller to stop. The same record
    // under Query is just a non-match.
    EXPECT_EQ(core::IsTransactionInFilter(record, IndexKind::Date, setup), core::FilterPastToDate);
    EXPECT_EQ(core::IsTransactionInFilter(record, IndexKind::Query, setup), 0);
    setup.FromDate = "20240116";
    setup.ToDate = "20241231";
    // A record before From only fails, because later records in date order may still fall inside
    // the range.
    EXPECT_EQ(core::IsTransactionInFilter(record, IndexKind::Date, setup), 0) << "before From never stops";
}

TEST_F(FilterMatch, ShortAndEmptyLinesAreReadOnlyAsFarAsTheyGo)
{
    FilterSetup setup = AllTypes();
    setup.CommentOn = core::FlagTrue;
    setup.Comment = "x";
    setup.RefOn = core::FlagTrue;
    // The three records are an empty line, a number and date with nothing else, and a line cut to
    // 45 characters. With comment and reference criteria on, each must come out as 0.
    for (const std::string& record : {std::string(), std::string("00000120240115"), line(Receipt()).substr(0, 45)}) {
        SCOPED_TRACE(record.size());
        EXPECT_EQ(core::IsTransactionInFilter(record, IndexKind::Date, setup), 0);
    }
}

struct DescriptionCase {
    const char* name;
    std::function<void(FilterSetup&)> setUp;
    std::string expected;
};

TEST(FilterDescription, ClausesWithTheirExactBlanks)
{
    using core::FlagTrue;
    // Every described filter starts with this line; clauses after the first are joined with " AND
    // ".
    const std::string head = "Select Transactions where \r\n";
    // The text keeps its blanks exactly. Types are listed in the order PAY, INV unpaid, INV paid,
    // RCP, BIL unpaid, BIL paid, whatever order the letters were set in. The comment is
    // upper-cased. 10000 pence prints as " 100" and -550 as "-5.5". An operator code of 0 prints
    // as "=". With no criterion on, the text is "Select All Transactions" even when type letters
    // are set.
    const DescriptionCase cases[] = {
        {"nothing on", [](FilterSetup& s) { s.Types = "PR"; }, "Select All Transactions"},
        {"types P and R", [](FilterSetup& s) { s.TypeOn = FlagTrue; s.Types = "PR"; },
         head + " Transaction Type is  'PAY'  OR  'RCP' \r\n"},
        {"every type in its order", [](FilterSetup& s) { s.TypeOn = FlagTrue; s.Types = "ZBYRIP"; },
         head + " Transaction Type is  'PAY'  OR  'INV' (UnPaid) OR  'INV' (Paid) OR  'RCP'  OR  'BIL' (UnPaid) OR  'BIL' (Paid)\r\n"},
        {"unpaid invoice alone", [](FilterSetup& s) { s.TypeOn = FlagTrue; s.Types = "I"; },
         head + " Transaction Type is  'INV' (UnPaid)\r\n"},
        {"date first, no AND before it",
         [](FilterSetup& s) { s.DateOn = FlagTrue; s.FromDate = "20240101"; s.ToDate = "20240331"; s.RecOn = FlagTrue; s.RecState = 0; },
         head + "Date between 01/Jan/2024 and 31/Mar/2024\r\n AND  transaction is unreconciled\r\n"},
        {"every clause",
         [](FilterSetup& s) {
             s.DateOn = FlagTrue; s.FromDate = "20240101"; s.ToDate = "20241231";
             s.RefOn = FlagTrue; s.Reference = "INV";
             s.BankOn = FlagTrue; s.BankCode = "BANK1";
             s.CustOn = FlagTrue; s.CustCode = "SMITH";
             s.VATOn = FlagTrue; s.VATCode = "S";
             s.CatOn = FlagTrue; s.CatCode = "SALE";
             s.TypeOn = FlagTrue; s.Types = "R";
             s.CommentOn = FlagTrue; s.Comment = "window";
             s.AmountOn = FlagTrue; s.AmountOp = 4; s.Amount = core::Money::FromPence(10000);
             s.RecOn = FlagTrue; s.RecState = -1;
         },
         head + "Date between 01/Jan/2024 and 31/Dec/2024\r\n"
                " AND  Reference like 'INV'\r\n"
                " AND  Bank Code = 'BANK1'\r\n"
                " AND  Customer Code = 'SMITH'\r\n"
                " AND  VAT Code = 'S'\r\n"
                " AND  Category = 'SALE'\r\n"
                " AND  Transaction Type is  'RCP' \r\n"
                " AND  Comment contains 'WINDOW'\r\n"
                " AND  Amount >=  100\r\n"
                " AND  transaction is reconciled\r\n"},
        {"first clause without AND, negative amount, unknown operator",
         [](FilterSetup& s) { s.AmountOn = FlagTrue; s.AmountOp = 0; s.Amount = core::Money::FromPence(-550); },
         head + " Amount = -5.5\r\n"},
    };
    for (const DescriptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        FilterSetup setup;
        c.setUp(setup);
        EXPECT_EQ(core::DescribeFilterSetup(setup), c.expected);
    }
}

TEST_F(FilterMatch, CustomisedMeansDescribedDifferentlyFromTheStoredSetUp)
{
    FilterSetup stored = AllTypes();
    stored.Name = "Cash";
    stored.TypeOn = core::FlagTrue;
    stored.Types = "PR";
    // The stored copy keeps the name "Cash", which is looked up below in several casings.
    ledger.Filters.AppendFilterSetup(stored);

    // A switched-off bank code, PaidA and VATOp all leave the description as it was, so the set-up
    // still counts as the stored one.
    FilterSetup same = stored;
    same.BankCode = "OTHER"; // a switched-off criterion is not described
    same.PaidA = core::FlagTrue;
    same.VATOp = 1;
    EXPECT_FALSE(core::IsFilterCustomised(book, same, "CASH"));

    FilterSetup changed = stored;
    changed.Types = "P";
    EXPECT_TRUE(core::IsFilterCustomised(book, changed, "Cash"));

    FilterSetup typeShownOn = stored;
    typeShownOn.TypeOn = core::FlagFalse;
    EXPECT_FALSE(core::IsFilterCustomised(book, typeShownOn, "Cash"))
        << "the type letters apply whatever the type criterion says";

    // Blank names and the two reserved names count as customised without any lookup, so no message
    // box appears.
    for (const char* alwaysCustomised : {"", "   ", "(CURRENT)", "(CUSTOMISED)"}) {
        SCOPED_TRACE(alwaysCustomised);
        EXPECT_TRUE(core::IsFilterCustomised(book, stored, alwaysCustomised));
    }
    EXPECT_TRUE(services.messageBoxes().empty());

    FilterSetup nothingOn = AllTypes();
    // A name that is not stored raises a not-found message, shown upper-cased and padded to 20.
    // The filter then counts as customised.
    services.answerMessageBox(platform::Answer::OK);
    EXPECT_TRUE(core::IsFilterCustomised(book, nothingOn, "Missing")) << "a name that is not stored differs";
    EXPECT_EQ(onlyBox().text, "Unable to find filter set-up 'MISSING             ' in the internal storage");
}

// Renaming the current filter is announced; like applying it, it leaves the book as saved.
TEST_F(FilterMatch, ACustomisedCurrentFilterIsRenamedAndAnnounced)
{
    ledger.Filters.CurrentFilter.Name = "Cash";
    // The book is marked unchanged and the heard list cleared first, so the checks below see only
    // what renaming did.
    book.MarkUnchanged();
    window.heard.clear();
    core::CustomiseCurrentFilter(book);
    EXPECT_EQ(ledger.Filters.CurrentFilter.Name.str(), "(CUSTOMISED)        ");
    EXPECT_EQ(window.heard, std::vector<core::BookChange>{core::BookChange::FilterCustomised});
    EXPECT_FALSE(book.Changed());
}

} // namespace
