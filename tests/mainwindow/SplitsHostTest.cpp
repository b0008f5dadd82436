/*
 * Checks the splits window against a fake SplitsHost, with no main window. The window reads the
 * entry's kind, reference and split tail through the host. It writes the amount, VAT, split count,
 * tail and VAT code back only through the host's setters. The fixture puts the VAT code STD at
 * 17.5 % into the book first. Each test then scripts the modal window, queues its one message-box
 * answer, and constructs and shows the dialog itself.
 */
#include <optional>
#include <string>

#include "core/CodeLines.h"
#include "core/CodeTableEdits.h"
#include "core/LedgerTest.h"
#include "mainwindow/codes/CodeRecords.h"
#include "mainwindow/dialogs/Splits.h"
#include "mainwindow/dialogs/SplitsHost.h"

namespace {

// The edit box as the splits window sees it: the values it reads, and what it wrote back.
class FakeSplitsHost : public mainwindow::SplitsHost {
public:
    // Fixed values read by the window; the caption checked below is built from this kind name and
    // reference.
    std::string EntryKindName() const override { return "Payment"; }
    std::string EntryReference() const override { return "CHQ7"; }
    void setEntryAmount(core::Money money) override { amount = money; }
    const std::string& EntrySplitTail() const override { return splitTail; }
    void setEntrySplitTail(const std::string& tail) override { splitTail = tail; }
    void setEntryVatAmount(core::Money money) override { vatAmount = money; }
    void setEntrySplitCount(int count) override { splitCount = count; }
    void setEntryVatCode(const std::string& code) override { vatCode = code; }

    // The setters only record: amount stays empty unless setEntryAmount runs, and splitCount -1
    // and the vatCode text show a setter that never ran.
    std::optional<core::Money> amount;
    std::string splitTail;
    std::optional<core::Money> vatAmount;
    int splitCount = -1;
    std::string vatCode = "(untouched)";
};

// The splits window over a book and a fake edit box, without a main window.
class SplitsHostTest : public LedgerTest {
protected:
    // Adds STD at 17.5 % to the book's VAT list and combo, with its mirror text and code width,
    // before any window opens.
    SplitsHostTest()
    {
        core::VatCodeRecord record;
        record.Code = "STD";
        record.Name = "Standard";
        record.Rate = 17.5;
        const std::string line = core::FormatVatCodeLine(record);
        EXPECT_TRUE(core::AddCodeLine(book.messages, book.codes.ListVATCodes, book.codes.ComboVAT, line,
                                      mainwindow::MirrorText(core::CodeKind::Vat, line),
                                      core::CodeWidth(core::CodeKind::Vat)));
    }

    FakeSplitsHost host;
};

TEST_F(SplitsHostTest, ReadsTheEntryAndWritesTheSplitsTotalsBackThroughItsHost)
{
    // AutoSave on and the book already marked changed, so closing with OK leads to one save,
    // counted by the fixture's window.
    book.AutoSave = true;
    book.MarkChanged(core::BookChange::Transactions);
    services.onModal<mainwindow::Splits>("Splits", [](mainwindow::Splits& splits) {
        EXPECT_EQ(splits.FrameDetails.Caption(), "Split Details for Payment Ref <CHQ7>");
        // 70.00 is the 7000 pence passed to the constructor below.
        EXPECT_EQ(splits.LblTranTotal.Caption(), "      70.00");
        splits.CmdNew.userClick();
        splits.TxtMemo.userSetText("Paper");
        splits.TxtAmount.userSetText("47");
        // 47.00 gross at 17.5 % holds 7.00 of VAT, since 47.00 / 1.175 = 40.00 net.
        splits.ComboVATCodes.userSetText("STD");
        splits.CmdUpdate.userClick();
        splits.CmdOK.userClick();
    });
    // "Update the transaction amount on the main screen to 47.00?"
    services.answerMessageBox(platform::Answer::Yes);
    mainwindow::Splits dialog(book, host, core::Money::FromPence(7000), "");
    dialog.Show(true);

    ASSERT_TRUE(services.allScriptsUsed());
    // One 51-character record: number 001, memo padded to 30, gross right-aligned in 11, code
    // padded to 7.
    EXPECT_EQ(host.splitTail, "001Paper                               47.00STD    ");
    EXPECT_EQ(host.amount, core::Money::FromPence(4700));
    EXPECT_EQ(host.vatAmount, core::Money::FromPence(700));
    EXPECT_EQ(host.splitCount, 1);
    // While splits remain, the entry's own VAT code is left alone.
    EXPECT_EQ(host.vatCode, "(untouched)");
    EXPECT_EQ(window.saves, 1);
}

TEST_F(SplitsHostTest, WithoutSplitsTheEntryGetsItsOriginalVatCodeBack)
{
    book.AutoSave = false;
    // The host starts with one stored split, which the window lists on opening.
    host.splitTail = "001Paper                               47.00STD    ";
    services.onModal<mainwindow::Splits>("Splits", [](mainwindow::Splits& splits) {
        splits.ListSplits.userSelect(0);
        splits.ListSplits.userDblClick();
        splits.CmdDelete.userClick();
        splits.CmdOK.userClick();
    });
    // "Update the transaction amount on the main screen to 0.00?": No keeps it.
    services.answerMessageBox(platform::Answer::No);
    // STD is passed as the entry's original VAT code; deleting every split writes it back through
    // setEntryVatCode.
    mainwindow::Splits dialog(book, host, core::Money::FromPence(4700), "STD");
    dialog.Show(true);

    ASSERT_TRUE(services.allScriptsUsed());
    EXPECT_EQ(host.splitTail, "");
    // No to the amount question means setEntryAmount never runs, so the optional stays empty.
    EXPECT_EQ(host.amount, std::nullopt);
    EXPECT_EQ(host.splitCount, 0);
    EXPECT_EQ(host.vatCode, "STD");
    EXPECT_EQ(window.saves, 0);
}

} // namespace
