#include <string>
#include <vector>

#include "CompanyTest.h"
#include "core/TransactionRecord.h"
#include "reports/ReportForm.h"
#include "runtime/Text.h"

namespace {

using platform::Answer;

// What would replace the edit box's entry.
enum class Replacing { DoubleClick, GridEnter, TypeButton, Paste, Open, Report, NamedFilter, Exit };

struct Case {
    Replacing replacing;
    const char* name;
    // The end of the question: "first", or what the command goes on to do.
    const char* before;
    bool storedEntry; // a stored transaction changed; otherwise a new one typed into
    Answer answer;
};

class EntryKeptTest : public CompanyTest, public testing::WithParamInterface<Case> {
protected:
    int transactionCount() const { return main.book.ledger.Transactions.UpperBound(); }
    bool memoStored(const std::string& memo) const
    {
        for (int record = 1; record <= transactionCount(); ++record)
            if (runtime::rtrim(core::ParseTransactionRecord(storedLine(record)).Fields.Memo) == memo)
                return true;
        return false;
    }
    // The command, with what it asks after the entry's question answered so.
    void run(Replacing replacing, Answer answer)
    {
        switch (replacing) {
        case Replacing::DoubleClick: loadRow(2); break;
        case Replacing::GridEnter:
            ui.QRYGrid.setFocus();
            ui.QRYGrid.userClickCell(2, 3);
            main.userKeyDown(platform::KeyReturn);
            main.userKeyUp(platform::KeyReturn);
            break;
        case Replacing::TypeButton: ui.CmdNewRcp.userClick(); break;
        case Replacing::Paste: ui.ItemPasteTran.userClick(); break;
        case Replacing::Open:
            // The book an update changed is offered for saving first, unless the update saved it; then
            // the Open dialog is cancelled.
            if (answer == Answer::Yes && !main.book.AutoSave)
                services.answerMessageBox(Answer::No);
            if (answer != Answer::Cancel)
                services.cancelFileDialog();
            ui.LoadItem.userClick();
            break;
        case Replacing::Report:
            if (answer != Answer::Cancel)
                services.onModal<reports::ReportForm>("ReportForm",
                                                      [](reports::ReportForm& chooser) { chooser.CmdCancel.userClick(); });
            ui.RepVATItem.userClick();
            break;
        case Replacing::NamedFilter:
            for (int i = 0; i < ui.ComboMainFilters.model().ListCount(); ++i)
                if (runtime::rtrim(ui.ComboMainFilters.model().List(i)) == "Big April")
                    ui.ComboMainFilters.userSelect(i);
            break;
        case Replacing::Exit:
            // The save question (after an update) or the backup question then stops the exit.
            if (answer != Answer::Cancel)
                services.answerMessageBox(Answer::Cancel);
            ui.CmdExit.userClick();
            break;
        }
    }
};

std::vector<Case> cases()
{
    const struct {
        Replacing replacing;
        const char* name;
        const char* before;
    } replacings[] = {
        {Replacing::DoubleClick, "DoubleClickOnAnotherRow", "first"},
        {Replacing::GridEnter, "EnterOnTheGrid", "first"},
        {Replacing::TypeButton, "ReceiptButton", "before starting a new Receipt"},
        {Replacing::Paste, "Paste", "before pasting"},
        {Replacing::Open, "FileOpen", "first"},
        {Replacing::Report, "Report", "first"},
        {Replacing::NamedFilter, "NamedFilter", "first"},
        {Replacing::Exit, "Exit", "before exit"},
    };
    std::vector<Case> all;
    for (const auto& r : replacings)
        for (const bool stored : {true, false})
            for (const Answer answer : {Answer::Yes, Answer::No, Answer::Cancel})
                all.push_back({r.replacing, r.name, r.before, stored, answer});
    return all;
}

// Whatever would replace an entry typed into (new) or changed (stored) and not updated first asks
// whether to update it: Yes stores it, No drops it, Cancel keeps it in the box and does nothing.
TEST_P(EntryKeptTest, IsAskedAbout)
{
    const Case& c = GetParam();
    // Something to paste: an invoice's copy, which clears no flag and so shows no message.
    ui.InvItem.userClick();
    ui.ItemCopyTran.userClick();
    const std::string memo = "Typed and not updated";
    if (c.storedEntry) {
        loadRow(1);
        ASSERT_GT(access.editedRecord().Number, 0);
    } else {
        ui.PayItem.userClick();
        ui.ComboBank.userSetText("BANK01");
    }
    ui.TextComment.setFocus();
    ui.TextComment.userSetText(memo);
    const int before = transactionCount();
    const int shownRecord = access.editedRecord().Number;
    const std::size_t messagesBefore = services.messageTexts().size();

    services.answerMessageBox(c.answer);
    run(c.replacing, c.answer);

    ASSERT_GT(services.messageTexts().size(), messagesBefore);
    EXPECT_EQ(services.messageTexts()[messagesBefore],
              std::string(c.storedEntry ? "The changed Payment" : "The new Payment") +
                  " has not been updated. Do you wish to update it " + c.before + "?");
    EXPECT_TRUE(services.allScriptsUsed());
    EXPECT_EQ(memoStored(memo), c.answer == Answer::Yes);
    EXPECT_EQ(transactionCount(), before + (c.answer == Answer::Yes && !c.storedEntry ? 1 : 0));
    if (c.answer == Answer::Cancel) {
        EXPECT_EQ(ui.TextComment.Text(), memo);
        EXPECT_TRUE(access.entryChanged());
        EXPECT_EQ(access.editedRecord().Number, shownRecord);
    } else if (c.answer == Answer::No) {
        EXPECT_NE(ui.TextComment.Text(), memo);
    }
}

std::string caseName(const testing::TestParamInfo<Case>& tested)
{
    const Answer answer = tested.param.answer;
    return std::string(tested.param.name) + (tested.param.storedEntry ? "Stored" : "New") +
           (answer == Answer::Yes ? "Yes" : answer == Answer::No ? "No" : "Cancel");
}

INSTANTIATE_TEST_SUITE_P(Each, EntryKeptTest, testing::ValuesIn(cases()), caseName);

} // namespace
