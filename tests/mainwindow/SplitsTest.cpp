/*
 * Checks the splits window opened over transaction CHQ100 in a loaded company: listing its two
 * splits, and adding, changing, deleting and moving lines. It also covers VAT worked out line by
 * line, the limits on amounts, totals, codes and the number of splits, and the question asked when
 * the splits' total differs from the transaction's. Each test queues a script for the modal window
 * and the message-box answers it expects. It opens the window through the grid, the menu, the edit
 * box or by constructing it, then checks the list, the entry's split tail and the stored
 * transaction line. That line holds a 156-character fixed part followed by one 51-character record
 * per split.
 */
#include <functional>
#include <string>
#include <vector>

#include "CompanyTest.h"
#include "core/Money.h"
#include "core/CodeLines.h"
#include "core/CodeTableEdits.h"
#include "mainwindow/dialogs/Splits.h"
#include "platform/Events.h"
#include "runtime/Text.h"

namespace {

using mainwindow::Splits;
using Lines = std::vector<std::string>;

// Expected list lines of CHQ100's two splits; the tests read the code at column 43, the gross at
// 59 (11 wide) and the split number from 75.
const std::string PaperLine = "Paper                                40.00 STD        7.00       47.00     001";
const std::string StampsLine = "Stamps                               23.00 ZER        0.00       23.00     002";
// The same splits as stored: per split a 3-digit number, a 30-character memo, an 11-character
// gross and a 7-character code field, 51 characters in all.
const std::string ChequeTail = "001Paper                               47.00STD    002Stamps                              23.00ZER    ";

// The splits window of CHQ100, opened by Ctrl+double-click on its grid row.
class SplitsTest : public CompanyTest {
protected:
    // Opens CHQ100's splits; `script` acts in the window while it shows.
    void openCheque(std::function<void(Splits&)> script)
    {
        // Holding Ctrl while loadRow(1) selects the row opens its splits; Ctrl is released before
        // the check so later clicks are plain ones.
        services.onModal<Splits>("Splits", std::move(script));
        services.setKeyDown(platform::KeyControl);
        loadRow(1);
        services.setKeyDown(platform::KeyControl, false);
        // This ASSERT only returns from the helper, so a script left unused fails the test without
        // stopping its later checks.
        ASSERT_TRUE(services.allScriptsUsed());
    }
    static void fill(Splits& splits, const std::string& memo, const std::string& amount, const std::string& code)
    {
        splits.TxtMemo.userSetText(memo);
        splits.TxtAmount.userSetText(amount);
        splits.ComboVATCodes.userSetText(code);
    }
    static void add(Splits& splits, const std::string& memo, const std::string& amount, const std::string& code)
    {
        splits.CmdNew.userClick();
        fill(splits, memo, amount, code);
        splits.CmdUpdate.userClick();
    }
    // Chooses a line for editing, as a double-click does.
    static void choose(Splits& splits, int index)
    {
        splits.ListSplits.userSelect(index);
        splits.ListSplits.userDblClick();
    }
    static Lines listed(const Splits& splits)
    {
        Lines lines;
        for (int i = 0; i < splits.ListSplits.ListCount(); ++i)
            lines.push_back(splits.ListSplits.List(i));
        return lines;
    }
    static std::string numbers(const std::string& tail)
    {
        std::string result;
        // Takes the 3-character number at each 51-character record start and stops once fewer than
        // 3 characters remain, so ChequeTail gives 001 002 and an empty tail gives an empty
        // string.
        for (std::size_t at = 0; at + 3 <= tail.size(); at += 51)
            result += tail.substr(at, 3) + " ";
        return result;
    }
    // Everything after the stored line's 156-character fixed part is the split tail.
    std::string chequeTail() const { return storedLine(2).substr(156); }
    // The VAT code "S" at 20 %.
    void addStandardRate()
    {
        core::VatCodeRecord standard;
        standard.Code = "S";
        standard.Name = "Standard";
        standard.Rate = 20;
        const std::string line = core::FormatVatCodeLine(standard);
        // This ASSERT only leaves the helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
        // stop the test if the code was not added.
        ASSERT_TRUE(core::AddCodeLine(main.book.messages, main.book.codes.ListVATCodes, main.book.codes.ComboVAT, line,
                                      "S   Standard", 3));
    }
};

TEST_F(SplitsTest, ListsTheSplitsWithTheirTotalsAndOKWithoutChangeStoresNothing)
{
    const std::string before = storedLine(2);
    // Cleared here so the Changed check at the end shows whether OK marked the book.
    main.book.MarkUnchanged();
    openCheque([&](Splits& splits) {
        EXPECT_EQ(splits.Caption(), "Edit Transaction Splits");
        EXPECT_EQ(listed(splits), (Lines{PaperLine, StampsLine}));
        // Net 63.00 is 40.00 + 23.00; the 7.00 of VAT is Paper's alone, as Stamps carries 0.00.
        EXPECT_EQ(splits.LblNet.Caption(), "      63.00");
        EXPECT_EQ(splits.LblVat.Caption(), "       7.00");
        EXPECT_EQ(splits.LblTotal.Caption(), "      70.00");
        EXPECT_EQ(splits.LblTranTotal.Caption(), "      70.00");
        EXPECT_EQ(splits.FrameDetails.Caption(), "Split Details for Payment Ref <CHQ100>");
        EXPECT_EQ(splits.OriginalVatCode(), "SPL");
        EXPECT_EQ(splits.ComboVATCodes.ListCount(), 2);
        splits.CmdOK.userClick();
    });
    // OK without a change still writes the tail, count and VAT back to the entry, but leaves the
    // stored line and the changed flag as they were and asks nothing.
    EXPECT_EQ(access.splitTail(), ChequeTail);
    EXPECT_EQ(access.entry().SplitCount, 2);
    EXPECT_EQ(access.entry().VatAmount, core::Money::FromPence(700));
    EXPECT_EQ(storedLine(2), before);
    EXPECT_FALSE(main.book.Changed());
    EXPECT_TRUE(services.messageBoxes().empty());
}

TEST_F(SplitsTest, ANetAmountGetsItsVatAndTheChangedSplitsAreStoredWithTheNewTotal)
{
    openCheque([&](Splits& splits) {
        splits.CmdNew.userClick();
        // A trailing n makes 100 a net amount, so STD's 17.5 % adds 17.50 and the box shows the
        // 117.50 gross; the lowercase code is stored as STD.
        fill(splits, "Toner", "100n", "std");
        splits.CmdUpdate.userClick();
        EXPECT_EQ(splits.TxtAmount.Text(), "117.50");
        EXPECT_EQ(splits.ListSplits.List(2),
                  "Toner                               100.00 STD       17.50      117.50     003");
        EXPECT_EQ(splits.ListSplits.ListIndex(), 2);
        // 70.00 + 117.50 = 187.50 differs from the transaction's 70.00, so OK asks, and the Yes is
        // queued just before.
        EXPECT_EQ(splits.LblTotal.Caption(), "     187.50");
        services.answerMessageBox(platform::Answer::Yes);
        splits.CmdOK.userClick();
    });
    EXPECT_EQ(services.messageTexts(),
              Lines{"The value of these splits = \xA3" "187.50, but the total for the transaction = \xA3" "70.00. Do you "
                    "wish to update the transaction amount on the main screen to \xA3" "187.50 ?"});
    EXPECT_EQ(ui.TextAmount.Text(), "187.50");
    EXPECT_EQ(numbers(chequeTail()), "001 002 003 ");
    EXPECT_EQ(chequeTail().substr(102), "003Toner                              117.50STD    ");
    // Offset 116 holds the transaction amount, zero-padded to 11, and offset 152 the split count.
    EXPECT_EQ(storedLine(2).substr(116, 11), "00000187.50");
    EXPECT_EQ(storedLine(2).substr(152, 3), "003");
}

// Each line's VAT is rounded to the penny, half a penny up, and the transaction stores their sum:
// 39.69 and 5.43 at 20 % hold 6.615 and 0.905 of VAT.
TEST_F(SplitsTest, TheStoredVatIsTheSumOfTheLinesRoundedVat)
{
    ASSERT_NO_FATAL_FAILURE(addStandardRate());
    openCheque([&](Splits& splits) {
        add(splits, "Desk", "39.69", "S");
        add(splits, "Lamp", "5.43", "S");
        // 39.69 / 6 = 6.615 rounds up to 6.62, leaving 33.07 net; 5.43 / 6 = 0.905 gives 0.91 and
        // 4.52 net.
        EXPECT_EQ(splits.ListSplits.List(2), "Desk                                 33.07 S          6.62       39.69     003");
        EXPECT_EQ(splits.ListSplits.List(3), "Lamp                                  4.52 S          0.91        5.43     004");
        EXPECT_EQ(splits.LblNet.Caption(), "     100.59");
        // 7.00 + 6.62 + 0.91 = 14.53 of VAT, and 63.00 + 33.07 + 4.52 = 100.59 net, which add to
        // 115.12.
        EXPECT_EQ(splits.LblVat.Caption(), "      14.53");
        EXPECT_EQ(splits.LblTotal.Caption(), "     115.12");
        services.answerMessageBox(platform::Answer::Yes);
        splits.CmdOK.userClick();
    });
    EXPECT_EQ(access.entry().VatAmount, core::Money::FromPence(1453));
    // Offset 141 holds the VAT right-aligned in 11.
    EXPECT_EQ(storedLine(2).substr(141, 11), "      14.53");
    EXPECT_EQ(storedLine(2).substr(116, 11), "00000115.12");
}

TEST_F(SplitsTest, ADeletedNumberIsNotReusedAndMovingChangesOnlyTheOrder)
{
    // AutoSave off, so the change OK makes is still flagged for the check at the end.
    main.book.AutoSave = false;
    openCheque([&](Splits& splits) {
        add(splits, "Toner", "0", "");
        // A zero amount with no code leaves the net, code, VAT and gross columns blank: 5 letters
        // plus 70 spaces reach the number at column 75.
        EXPECT_EQ(splits.ListSplits.List(2), "Toner" + std::string(25 + 45, ' ') + "003");
        choose(splits, 1);
        EXPECT_EQ(splits.TxtMemo.Text(), "Stamps");
        EXPECT_EQ(splits.TxtAmount.Text(), "23.00");
        EXPECT_EQ(splits.ComboVATCodes.Text(), "ZER");
        splits.CmdDelete.userClick();
        // Delete clears the fields, and the amount box then shows 0.00.
        EXPECT_EQ(splits.TxtAmount.Text(), "0.00");
        add(splits, "Stamps again", "23", "ZER");
        // A new number is one above the highest in use: 002 was deleted but 003 remains, so the
        // next is 004, not 002.
        EXPECT_EQ(splits.ListSplits.List(2).substr(75), "004");
        splits.ListSplits.userSelect(2);
        // Moving 004 above 003 keeps both numbers; only the stored order changes, to 001 004 003.
        splits.CmdUpList.userClick();
        EXPECT_EQ(splits.ListSplits.ListIndex(), 1);
        splits.CmdOK.userClick();
    });
    EXPECT_EQ(numbers(chequeTail()), "001 004 003 ");
    // Toner's zero is stored as 0.00 in the third record's gross column, at 51 * 2 + 33.
    EXPECT_EQ(chequeTail().substr(51 * 2 + 33, 11), "       0.00");
    EXPECT_TRUE(main.book.Changed());
}

TEST_F(SplitsTest, TotalsThatDifferFromTheTransactionAskWhichAmountHolds)
{
    const std::string question = "The value of these splits = \xA3" "47.00, but the total for the transaction = \xA3"
                                 "70.00. Do you wish to update the transaction amount on the main screen to \xA3"
                                 "47.00 ?";
    openCheque([&](Splits& splits) {
        choose(splits, 1);
        // Deleting Stamps leaves Paper's 47.00 against the transaction's 70.00, so every OK asks
        // the same question.
        splits.CmdDelete.userClick();
        // Cancel keeps the window open and stores nothing; No then closes it with one split stored
        // and the amount left at 70.00.
        services.answerMessageBox(platform::Answer::Cancel);
        splits.CmdOK.userClick();
        EXPECT_TRUE(splits.Visible());
        EXPECT_EQ(access.splitTail(), ChequeTail);
        services.answerMessageBox(platform::Answer::No);
        splits.CmdOK.userClick();
    });
    EXPECT_EQ(services.messageTexts(), (Lines{question, question}));
    EXPECT_EQ(ui.TextAmount.Text(), "70.00");
    EXPECT_EQ(numbers(chequeTail()), "001 ");

    // The reopened window again shows 47.00 against 70.00, so the question comes at once on OK.
    openCheque([&](Splits& splits) {
        services.answerMessageBox(platform::Answer::Yes);
        splits.CmdOK.userClick();
    });
    // Only changed splits store the transaction: the new amount waits in the box for Change.
    EXPECT_EQ(ui.TextAmount.Text(), "47.00");
    EXPECT_EQ(storedLine(2).substr(116, 11), "00000070.00");
}

TEST_F(SplitsTest, DeletingEverySplitGivesTheTransactionItsVatCodeBack)
{
    loadRow(1);
    // As for a transaction first split from the edit box while it showed STD.
    ui.ComboVAT.setText("STD");
    services.onModal<Splits>("Splits", [&](Splits& splits) {
        EXPECT_EQ(splits.OriginalVatCode(), "STD");
        for (int i = 0; i < 2; ++i) {
            choose(splits, 0);
            splits.CmdDelete.userClick();
        }
        EXPECT_EQ(splits.LblTotal.Caption(), "       0.00");
        services.answerMessageBox(platform::Answer::No);
        splits.CmdOK.userClick();
    });
    // Opened from the menu this time, over the row loaded above.
    ui.ItemSplits.userClick();
    ASSERT_TRUE(services.allScriptsUsed());
    EXPECT_EQ(access.entry().SplitCount, 0);
    // With no splits left, the edit box's VAT combo gets STD back.
    EXPECT_EQ(ui.ComboVAT.Text().substr(0, 3), "STD");
    // The stored line drops to its fixed 156 characters, and the split count reads 000.
    EXPECT_EQ(storedLine(2).size(), 156u);
    EXPECT_EQ(storedLine(2).substr(152, 3), "000");
}

TEST_F(SplitsTest, RefusedEntriesChangeNothing)
{
    openCheque([&](Splits& splits) {
        // Each refusal shows one message, so its OK is queued before the action that raises it.
        services.answerMessageBox(platform::Answer::OK);
        add(splits, "Bad code", "10", "xyz");
        // A refused code keeps focus on the code box; the message shows the code uppercased.
        EXPECT_EQ(splits.ActiveControl(), &splits.ComboVATCodes);
        for (const char* amount : {"100000000", "-10000000"}) {
            services.answerMessageBox(platform::Answer::OK);
            add(splits, "Too much", amount, "");
            EXPECT_EQ(splits.ActiveControl(), &splits.TxtAmount);
        }
        EXPECT_EQ(splits.ListSplits.ListCount(), 2);
        // The largest the other splits' 70.00 leave room for.
        add(splits, "Largest", "99999929.99", "");
        // Accepted because 70.00 + 99999929.99 = 99999999.99, the highest total allowed.
        EXPECT_EQ(splits.ListSplits.List(2).substr(59, 11), "99999929.99");
        // Cancel drops the accepted line, so the entry and the stored tail keep their two splits.
        splits.CmdCancel.userClick();
    });
    EXPECT_EQ(services.messageTexts(),
              (Lines{"'XYZ' is not a valid VAT Code", "Split amounts must lie between -9999999.99 and 99999999.99",
                     "Split amounts must lie between -9999999.99 and 99999999.99"}));
    EXPECT_EQ(access.splitTail(), ChequeTail);
    EXPECT_EQ(chequeTail(), ChequeTail);
    EXPECT_EQ(access.entry().SplitCount, 2);
}

// The transaction takes the splits' totals into its own 11-character columns: a split that would
// bring a total past them is refused and the list stays as it was, and OK refuses a list whose
// totals are already past them (splits read from a file), rather than offer a cut total.
TEST_F(SplitsTest, TotalsTheTransactionCannotHoldAreRefused)
{
    const std::string refusal = "The totals of the splits must lie between -9999999.99 and 99999999.99";
    openCheque([&](Splits& splits) {
        // Each step types an amount for a new split (-1) or a chosen one and presses Update.
        const struct {
            const char* what;
            int chosen;
            const char* typed;
            const char* total; // the gross total shown after it
            bool refused;
        } steps[] = {
            {"a split added past the largest total", -1, "99,999,930.00", "      70.00", true},
            {"a split changed past the largest total", 1, "99,999,953.00", "      70.00", true},
            {"a split changed to reach the largest total", 1, "99,999,952.99", "99999999.99", false},
            {"a split changed to the lowest a split holds", 1, "-9,999,999.99", "-9999952.99", false},
            {"a split changed to reach the lowest total", 0, "-0.00", "-9999999.99", false},
            {"a split added past the lowest total", -1, "-0.01", "-9999999.99", true},
        };
        // Traced from 47.00 + 23.00 = 70.00 with ZER, so gross and net match: 70.00 + 99999930.00
        // and 47.00 + 99999953.00 each reach 100000000.00 and are refused; 47.00 + 99999952.99
        // hits the top total; split 1 at -9999999.99 then gives -9999952.99; split 0 at -0.00
        // gives -9999999.99; another -0.01 would pass the lowest.
        for (const auto& step : steps) {
            SCOPED_TRACE(step.what);
            // Snapshot taken so a refused step can be shown to leave every line as it was.
            const Lines before = listed(splits);
            if (step.chosen < 0)
                splits.CmdNew.userClick();
            else
                choose(splits, step.chosen);
            if (step.refused)
                services.answerMessageBox(platform::Answer::OK);
            fill(splits, "Big", step.typed, "ZER");
            splits.CmdUpdate.userClick();
            EXPECT_EQ(splits.LblTotal.Caption(), step.total);
            if (step.refused) {
                EXPECT_EQ(services.messageTexts().back(), refusal);
                EXPECT_EQ(splits.ActiveControl(), &splits.TxtAmount);
                EXPECT_EQ(listed(splits), before);
            }
        }
        splits.CmdCancel.userClick();
    });
    // Three refused steps give three messages, and Cancel discards the accepted ones.
    EXPECT_EQ(services.messageTexts().size(), 3u);

    // Splits read from a file whose totals are already past the columns.
    const std::string lowest = runtime::padRight("Lowest", 30) + "-9999999.99" + "ZER    ";
    // Two records at -9999999.99 total -19999999.98, below the lowest total; each has a number, a
    // 30-character memo, an 11-character amount and a 7-character code.
    access.setSplitTail("009" + lowest + "010" + lowest);
    services.onModal<Splits>("Splits", [&](Splits& splits) {
        services.answerMessageBox(platform::Answer::OK);
        splits.CmdOK.userClick();
        EXPECT_EQ(services.messageTexts().back(), refusal);
        EXPECT_TRUE(splits.Visible());
        splits.CmdCancel.userClick();
    });
    // The menu opens the window over the replaced tail; OK is refused and Cancel leaves the amount
    // box and the stored line untouched.
    ui.ItemSplits.userClick();
    EXPECT_EQ(services.messageTexts().size(), 4u);
    EXPECT_EQ(ui.TextAmount.Text(), "70.00");
    EXPECT_EQ(chequeTail(), ChequeTail);
}

// The split amount box reads what is typed whole, as the edit box does: "1,175.00" is 1175.00; text
// that is not an amount, and one wider than its column, is refused.
TEST_F(SplitsTest, ATypedAmountIsReadWholeAndOneWiderThanItsColumnIsRefused)
{
    const std::string refusal = "Split amounts must lie between -9999999.99 and 99999999.99";
    const struct {
        const char* typed;
        const char* gross; // the list line's gross column; empty when refused
        std::string message;
    } cases[] = {
        {"1,250.00", "    1250.00", ""},
        {"-1,250.00", "   -1250.00", ""},
        {"1250", "    1250.00", ""},
        {"", "           ", ""},
        {"abc", "", "'abc' is not a valid Amount"},
        {"12a", "", "'12a' is not a valid Amount"},
        {"12,34", "", "'12,34' is not a valid Amount"},
        {"abcN", "", "'abcN' is not a valid Amount"},
        {"99,999,929.99", "99999929.99", ""},
        {"-9,999,999.99", "-9999999.99", ""},
        {"1,175.00N", "    1175.00", ""},
        {"100N ", "     100.00", ""},
        {"1,234,567.89", " 1234567.89", ""},
        {"+99,999,929.99N", "99999929.99", ""},
        {"N", "", "'N' is not a valid Amount"},
        {"0,500", "", "'0,500' is not a valid Amount"},
        {"1234,567.00", "", "'1234,567.00' is not a valid Amount"},
        {"100,000,000.00", "", refusal},
        {"-10,000,000.00", "", refusal},
    };
    openCheque([&](Splits& splits) {
        // Accepted amounts are added as a third line and deleted again, so each case starts from
        // the two original splits; refused ones must leave the typed text, the focus and the list
        // unchanged.
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            const std::string gross = c.gross;
            // Commas must group whole thousands: 1,250.00 passes, but 12,34, 0,500 and 1234,567.00
            // do not; an empty box gives a blank gross; a lone N is refused.
            if (gross.empty())
                services.answerMessageBox(platform::Answer::OK);
            add(splits, "Item", c.typed, "ZER");
            if (gross.empty()) {
                EXPECT_EQ(services.messageTexts().back(), c.message);
                EXPECT_EQ(splits.TxtAmount.Text(), c.typed);
                EXPECT_EQ(splits.ActiveControl(), &splits.TxtAmount);
                EXPECT_EQ(splits.ListSplits.ListCount(), 2);
                continue;
            }
            ASSERT_EQ(splits.ListSplits.ListCount(), 3);
            EXPECT_EQ(splits.ListSplits.List(2).substr(59, 11), gross);
            splits.CmdDelete.userClick();
        }
        // Each trial line was deleted, leaving 002 the highest, so Desk is numbered 003.
        add(splits, "Desk", "1,175.00", "ZER");
        services.answerMessageBox(platform::Answer::No); // the totals differ: the transaction keeps its amount
        splits.CmdOK.userClick();
    });
    EXPECT_EQ(chequeTail().substr(102), "003" + runtime::padRight("Desk", 30) + "    1175.00ZER    ");
}

// A VAT code typed from the keyboard is the code it names, whatever its case and length.
TEST_F(SplitsTest, AVatCodeTypedInEitherCaseIsAccepted)
{
    ASSERT_NO_FATAL_FAILURE(addStandardRate());
    const struct {
        const char* typed;
        const char* stored; // the code in the list line; empty when refused
    } cases[] = {{"s", "S  "}, {"S", "S  "}, {"std", "STD"}, {"Zer", "ZER"}, {"x", ""}, {"st", ""}};
    openCheque([&](Splits& splits) {
        // Codes are matched whole, ignoring case: s gives S padded to 3 and std gives STD, but st
        // is refused rather than taken as STD's start.
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            const std::string stored = c.stored;
            if (stored.empty())
                services.answerMessageBox(platform::Answer::OK);
            add(splits, "Item", "120N", c.typed);
            if (stored.empty()) {
                EXPECT_EQ(splits.ListSplits.ListCount(), 2);
                EXPECT_EQ(splits.ActiveControl(), &splits.ComboVATCodes);
                continue;
            }
            ASSERT_EQ(splits.ListSplits.ListCount(), 3);
            EXPECT_EQ(splits.ListSplits.List(2).substr(43, 3), stored);
            splits.CmdDelete.userClick();
        }
        add(splits, "Chair", "120N", "s");
        // 120.00 net at S's 20 % gives 24.00 of VAT and 144.00 gross.
        EXPECT_EQ(splits.ListSplits.List(2),
                  "Chair                               120.00 S         24.00      144.00     003");
        splits.CmdCancel.userClick();
    });
    // Only the two refused codes raise messages, each uppercased.
    EXPECT_EQ(services.messageTexts(), (Lines{"'X' is not a valid VAT Code", "'ST' is not a valid VAT Code"}));
}

TEST_F(SplitsTest, AThirtyFirstSplitIsRefusedByNewAndByUpdate)
{
    std::string tail;
    // Builds MaxSplits records of 51 characters: a zero-padded number, 30 x's, 1.00 right-aligned
    // in 11, then 7 blank code characters.
    for (int i = 1; i <= Splits::MaxSplits; ++i)
        tail += std::string(i < 10 ? "00" : "0") + std::to_string(i) + std::string(30, 'x') + "       1.00   " + "    ";
    access.setSplitTail(tail);
    services.onModal<Splits>("Splits", [&](Splits& splits) {
        EXPECT_EQ(splits.ListSplits.ListCount(), 30);
        // New is refused at once on a full list, so one OK is queued for it and one for Update.
        services.answerMessageBox(platform::Answer::OK);
        splits.CmdNew.userClick();
        // No split is chosen after loading, so Update would add one.
        fill(splits, "One more", "1", "");
        services.answerMessageBox(platform::Answer::OK);
        splits.CmdUpdate.userClick();
        EXPECT_EQ(splits.ListSplits.ListCount(), 30);
        splits.CmdCancel.userClick();
    });
    // Opened directly with the main window as host, a zero transaction total and no original code;
    // the script queued above runs inside Show.
    Splits window(main.book, main, core::Money(), "");
    window.Show(true);
    EXPECT_EQ(services.messageTexts(), (Lines{"A transaction can have no more than 30 splits",
                                              "A transaction can have no more than 30 splits"}));
    // Both refusals leave the entry's tail exactly as it was set.
    EXPECT_EQ(access.splitTail(), tail);
}

TEST_F(SplitsTest, NumbersAboveNineHundredAndNinetyNineTakeTheLowestFreeOne)
{
    // A lone split numbered 999 leaves no higher number, so the next one takes the lowest free
    // number, 001.
    access.setSplitTail("999Last                                 1.00       ");
    access.entry().SplitCount = 1;
    services.onModal<Splits>("Splits", [&](Splits& splits) {
        add(splits, "Next", "1", "");
        EXPECT_EQ(splits.ListSplits.List(1).substr(75), "001");
        splits.CmdCancel.userClick();
    });
    Splits window(main.book, main, core::Money(), "");
    window.Show(true);
}

TEST_F(SplitsTest, TheMenuItemAndADoubleClickOnTheEditBoxOpenTheSplitsToo)
{
    loadRow(1);
    // Both the Splits menu item and a double-click on the edit box frame open the window over row
    // 1's two splits.
    for (const std::function<void()>& open : std::vector<std::function<void()>>{
             [&] { ui.ItemSplits.userClick(); }, [&] { ui.FrameEditBox.userDblClick(); }}) {
        int lines = 0;
        services.onModal<Splits>("Splits", [&](Splits& splits) {
            lines = splits.ListSplits.ListCount();
            splits.CmdCancel.userClick();
        });
        open();
        EXPECT_EQ(lines, 2);
    }
    EXPECT_TRUE(services.allScriptsUsed());
    EXPECT_TRUE(services.messageBoxes().empty());
}

// The splits open over the edit box's amount as Update reads it: a net amount's figure, a gross
// amount, a blank box's 0. Text that is no amount is refused and the splits stay closed.
TEST_F(SplitsTest, TheSplitsOpenOverTheEditBoxAmountAsUpdateReadsIt)
{
    const struct {
        const char* typed;
        const char* total; // the window's transaction total; empty when refused
    } cases[] = {
        {"1,175.00N", "    1175.00"}, {"100n ", "     100.00"}, {"-50N", "     -50.00"},
        {"1,250", "    1250.00"},     {"", "       0.00"},      {"12aN", ""},
        {"N", ""},                    {"12,34", ""},
    };
    loadRow(1);
    // The window opens over the figure as typed, net marker or not: 1,175.00N shows 1175.00, 100n
    // with a space 100.00, an empty box 0.00; refused text shows one message, opens no window and
    // returns focus to the amount box.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::string total = c.total;
        std::string shown;
        if (total.empty())
            services.answerMessageBox(platform::Answer::OK);
        else
            services.onModal<Splits>("Splits", [&](Splits& splits) {
                shown = splits.LblTranTotal.Caption();
                splits.CmdCancel.userClick();
            });
        // Set without user input, so only the menu click below reads it.
        ui.TextAmount.setText(c.typed);
        ui.ItemSplits.userClick();
        ASSERT_TRUE(services.allScriptsUsed());
        EXPECT_EQ(shown, total);
        EXPECT_EQ(ui.TextAmount.Text(), c.typed) << "opening the splits leaves the box as typed";
        if (total.empty()) {
            EXPECT_EQ(services.messageTexts().back(), "'" + std::string(c.typed) + "' is not a valid Amount");
            EXPECT_EQ(main.ActiveControl(), &ui.TextAmount);
        }
    }
}

} // namespace
