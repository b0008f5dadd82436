#include <string>
#include <vector>

#include "EntryTest.h"
#include "core/AmountBox.h"
#include "core/MoneyFormat.h"
#include "mainwindow/dialogs/Splits.h"
#include "support/PrintedTexts.h"

namespace {

// Every path that reads a typed amount (Update, the quick invoice, the splits window) stores or
// prints it, or refuses it with the range its column holds: no other figure is shown or stored, and
// no error escapes the click. VAT code S is 17.5 %, so 85,106,382.97 net is 99,999,999.99 gross.
class AmountRangeTest : public EntryTest {
protected:
    void SetUp() override
    {
        EntryTest::SetUp();
        core::TemplateObject& gross = main.book.Templates[core::SimpleInvoice].Objects[0];
        gross.Text = "~TG";
        gross.FontName = "Arial";
        gross.FontSize = "10";
        gross.Visible = 'Y';
        gross.Width = 2000;
    }
    // A new transaction of the item's type on B1 with the VAT code and amount typed.
    void open(platform::Menu& item, const std::string& vat, const std::string& amount)
    {
        openDropping(item);
        enter(ui.ComboBank, "B1");
        enter(ui.ComboVAT, vat);
        enter(ui.TextAmount, amount);
    }
    static core::Money figureOf(const std::string& text)
    {
        const std::optional<core::NetOrGrossAmount> amount = core::ReadNetOrGrossAmount(text);
        EXPECT_TRUE(amount.has_value()) << text;
        return amount ? amount->figure : core::Money();
    }
};

TEST_F(AmountRangeTest, EveryPathStoresTheAmountTypedOrRefusesItWithItsRange)
{
    const std::string range = "Amount must be between -99,999,999.99 and 99,999,999.99";
    const std::string splitRange = "Split amounts must lie between -9999999.99 and 99999999.99";
    const struct {
        const char* typed;
        const char* vat;
        const char* stored; // the amount column; nullptr when refused
    } cases[] = {
        {"1,020.16N", "S", "00001198.69"},
        {"99,999,999.99", "", "99999999.99"},
        {"85,106,382.97N", "S", "99999999.99"},
        {"100,000,000.00", "", nullptr},
        {"85,106,382.98N", "S", nullptr},
        {"9999999999999", "", nullptr},
        {"9999999999999N", "S", nullptr},
        {"99999999999999", "", nullptr},
        {"99999999999999N", "S", nullptr},
        {"99999999999999N", "Z", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const bool refused = c.stored == nullptr;

        // Update.
        const int before = transactionCount();
        open(ui.PayItem, c.vat, c.typed);
        if (refused)
            expectErrorBox();
        store();
        if (refused) {
            EXPECT_EQ(lastMessage(), range);
            // The figure typed, perhaps written out with its pence on leaving the box.
            EXPECT_EQ(figureOf(ui.TextAmount.Text()), figureOf(c.typed)) << ui.TextAmount.Text();
            EXPECT_EQ(transactionCount(), before);
        } else {
            ASSERT_EQ(transactionCount(), before + 1);
            EXPECT_EQ(line(before + 1).substr(116, 11), c.stored);
        }

        // The quick invoice prints the gross Update would store.
        open(ui.InvItem, c.vat, c.typed);
        const std::size_t printed = services.recordingPrinter().documents().size();
        if (refused)
            expectErrorBox();
        else
            services.answerPrinterDialog();
        ui.ItemQuickSimpleInv.Click();
        if (refused) {
            EXPECT_EQ(lastMessage(), range);
            EXPECT_TRUE(printedTexts(services.recordingPrinter(), printed).empty());
        } else {
            const std::string shown = core::FormatAmountGrouped(core::MoneyOfText(c.stored));
            EXPECT_EQ(printedTexts(services.recordingPrinter(), printed), std::vector<std::string>{shown});
        }

        // The splits window's own amount box, on a payment of 10.00.
        open(ui.PayItem, "", "10.00");
        services.onModal<mainwindow::Splits>("Splits", [&](mainwindow::Splits& splits) {
            splits.CmdNew.userClick();
            splits.TxtMemo.userSetText("Item");
            splits.TxtAmount.userSetText(c.typed);
            splits.ComboVATCodes.userSetText(c.vat);
            if (refused)
                expectErrorBox();
            splits.CmdUpdate.userClick();
            if (refused) {
                EXPECT_EQ(lastMessage(), splitRange);
                EXPECT_EQ(splits.TxtAmount.Text(), c.typed);
                EXPECT_TRUE(splits.Entries().empty());
            } else {
                ASSERT_EQ(splits.Entries().size(), 1u);
                EXPECT_EQ(core::FormatAmountZeroFilled(splits.Entries()[0].Amount), c.stored);
            }
            splits.CmdCancel.userClick();
        });
        ui.ItemSplits.userClick();
        EXPECT_TRUE(services.allScriptsUsed());
    }
}

} // namespace
