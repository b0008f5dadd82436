/*
 * Tests the mapping in both directions between the filter dialog's control values and a stored
 * FilterSetup. ReadFilterSetupFromValues and ReadFilterSetupFromForm fill a set-up from the
 * controls; ShowFilterSetupOnForm fills the controls from a set-up and announces the filter to the
 * window. TotalsShownBy decides from the ticked types which totals labels stay visible.
 * FakeFilterForm keeps the controls as a plain FilterFormValues, so a test can set controls
 * directly and inspect what was shown. The expected set-up fields show the conventions: -1 for on,
 * 0 for off, yyyymmdd dates, and fixed-width text that is padded with spaces or cut short.
 */
#include "LedgerTest.h"

#include "core/FilterForm.h"

namespace {

using core::FilterFormValues;
using core::FilterSetup;

// The filter dialog as a plain holder of its control settings.
class FakeFilterForm : public core::FilterForm {
public:
    // Values and setValues are the only link between the mapping code and this fake; both go
    // through the public field.
    FilterFormValues Values() const override { return values; }
    void setValues(const FilterFormValues& newValues) override { values = newValues; }
    FilterFormValues values;
};

// Every criterion is on, and several texts are longer than their set-up fields so that cutting
// shows up. For example, "chq1234" becomes "CHQ123" (upper-cased, six wide), and the comment is
// cut to 20 characters. From a code list item only the leading code is kept: "S  Standard" gives
// "S  ", and "FUELFuel and oil" gives "FUEL".
FilterFormValues EveryCriterionOn()
{
    FilterFormValues v;
    v.OptDateOn = true;
    v.FromDate = "01/Jan/2024";
    v.ToDate = "31/Mar/2024";
    v.OptRefOn = true;
    v.TextRefNum = "chq1234";
    v.OptTypeOn = true;
    // Payments with paid bills gives the type letters "PZ".
    v.ChkPay = v.ChkPaidBil = true;
    v.OptVATOn = true;
    v.ListFiltVAT = "S  Standard";
    v.OptRecOn = true;
    v.OptFiltRecon = true;
    v.OptBankOn = true;
    v.ListFiltBank = "BANK1  Current account";
    v.OptCustOn = true;
    v.ListFiltCust = "SMITH Smith & Co";
    v.OptAnalOn = true;
    v.ListFiltAnal = "FUELFuel and oil";
    v.OptAmtOn = true;
    // LessOrEqual is stored as operator code 6.
    v.CmdAmtOp = core::AmountOperator::LessOrEqual;
    v.TextFiltAmount = "250.75";
    v.OptComOn = true;
    v.TextFiltComment = "Diesel for the van and more";
    v.ComboListFilters = "Fuel bills";
    return v;
}

class FilterFormMapping : public LedgerTest {
protected:
    FakeFilterForm form;
};

TEST_F(FilterFormMapping, ReadingTakesEachControlIntoItsField)
{
    FilterSetup setup;
    // These three are preset to show which fields reading leaves alone and which it overwrites.
    setup.RefOp = 9;
    setup.TypeOp = 8;
    setup.PaidB = core::FlagTrue;
    core::ReadFilterSetupFromValues(EveryCriterionOn(), setup);

    EXPECT_EQ(setup.DateOn, -1);
    // Display dates are stored as yyyymmdd.
    EXPECT_EQ(setup.FromDate.str(), "20240101");
    EXPECT_EQ(setup.ToDate.str(), "20240331");
    EXPECT_EQ(setup.RefOn, -1);
    EXPECT_EQ(setup.Reference.str(), "CHQ123");
    EXPECT_EQ(setup.TypeOn, -1);
    EXPECT_EQ(setup.Types.str(), "PZ    ");
    EXPECT_EQ(setup.VATOn, -1);
    EXPECT_EQ(setup.VATCode.str(), "S  ");
    EXPECT_EQ(setup.RecOn, -1);
    EXPECT_EQ(setup.RecState, -1);
    EXPECT_EQ(setup.BankCode.str(), "BANK1 ");
    EXPECT_EQ(setup.CustCode.str(), "SMITH ");
    EXPECT_EQ(setup.CatCode.str(), "FUEL");
    EXPECT_EQ(setup.CatOn, -1);
    EXPECT_EQ(setup.AmountOn, -1);
    EXPECT_EQ(setup.AmountOp, 6);
    EXPECT_EQ(setup.Amount, core::Money::FromPence(25075));
    EXPECT_EQ(setup.CommentOn, -1);
    EXPECT_EQ(setup.Comment.str(), "Diesel for the van a");
    EXPECT_EQ(setup.Name.str(), "Fuel bills          ");
    EXPECT_EQ(setup.BankOp, 1);
    EXPECT_EQ(setup.CustOp, 1);
    EXPECT_EQ(setup.VATOp, 1);
    EXPECT_EQ(setup.CatOp, 1);
    // RefOp and TypeOp keep their preset values 9 and 8, since nothing on the dialog maps to them.
    EXPECT_EQ(setup.RefOp, 9) << "the dialog has no control for it";
    EXPECT_EQ(setup.TypeOp, 8);
    EXPECT_EQ(setup.PaidA, 0) << "P with Z alone";
    EXPECT_EQ(setup.PaidB, -1) << "kept unless PaidA is set";

    // A default FilterFormValues switches everything off. It also blanks the dates to eight spaces
    // and the types to six, and resets the operator to code 1 (=).
    FilterFormValues off;
    core::ReadFilterSetupFromValues(off, setup);
    EXPECT_EQ(setup.DateOn, 0);
    EXPECT_EQ(setup.FromDate.str(), "        ");
    EXPECT_EQ(setup.Types.str(), "      ");
    EXPECT_EQ(setup.AmountOp, 1);
}

// A hidden amount box may hold text that is no amount (the dialog checks only the boxes it shows):
// the set-up keeps the amount it had rather than take another figure.
TEST_F(FilterFormMapping, AnAmountIsReadWholeAndTextThatIsNoneKeepsTheSetUpsAmount)
{
    const struct {
        const char* typed;
        std::int64_t pence;
    } cases[] = {{"1,150.00", 115000}, {" 250.75", 25075}, {"-3", -300}, {"", 0}, {"12a", 4250}, {"12,34", 4250}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        FilterFormValues v = EveryCriterionOn();
        v.TextFiltAmount = c.typed;
        FilterSetup setup;
        setup.Amount = core::Money::FromPence(4250);
        core::ReadFilterSetupFromValues(v, setup);
        EXPECT_EQ(setup.Amount, core::Money::FromPence(c.pence));
    }
}

TEST_F(FilterFormMapping, PaidFlagsFollowTheTickedTypes)
{
    struct PaidCase {
        bool pay, rcp, inv, bil, paidInv, paidBil;
        const char* types;
        int paidA;
        int paidB;
    };
    const PaidCase cases[] = {
        {true, false, false, false, false, true, "PZ    ", 0, -1},
        {true, false, false, true, false, false, "PB    ", -1, 0},
        {false, true, true, false, false, false, "RI    ", -1, 0},
        {true, true, true, true, true, true, "PRIBYZ", -1, 0},
        {false, false, false, false, true, true, "YZ    ", 0, -1},
    };
    for (const PaidCase& c : cases) {
        SCOPED_TRACE(c.types);
        FilterFormValues v;
        v.ChkPay = c.pay;
        v.ChkRcp = c.rcp;
        v.ChkInv = c.inv;
        v.ChkBil = c.bil;
        v.ChkPaidInv = c.paidInv;
        v.ChkPaidBil = c.paidBil;
        FilterSetup setup;
        // Both flags are preset on, so a PaidB that reading keeps shows as -1.
        setup.PaidA = core::FlagTrue;
        setup.PaidB = core::FlagTrue;
        core::ReadFilterSetupFromValues(v, setup);
        EXPECT_EQ(setup.Types.str(), c.types);
        EXPECT_EQ(setup.PaidA, c.paidA);
        EXPECT_EQ(setup.PaidB, c.paidB);
    }
}

TEST_F(FilterFormMapping, ShowingASetUpAndReadingItBackGivesItAgain)
{
    FilterSetup original;
    core::ReadFilterSetupFromValues(EveryCriterionOn(), original);
    // Showing turns the type criterion on, as the next test shows, so it is set here for the round
    // trip to compare equal.
    original.TypeOn = core::FlagTrue;

    // The name box holds the reserved previous name, so showing replaces it with the set-up's own
    // name.
    form.values.ComboListFilters = "(previous)";
    core::ShowFilterSetupOnForm(book, form, original);
    const FilterFormValues& shown = form.values;
    EXPECT_EQ(shown.FromDate, "01/Jan/2024");
    EXPECT_EQ(shown.ToDate, "31/Mar/2024");
    EXPECT_EQ(shown.TextRefNum, "CHQ123");
    EXPECT_EQ(shown.ListFiltBank, "BANK1 ");
    EXPECT_EQ(shown.CmdAmtOp, core::AmountOperator::LessOrEqual);
    // A positive amount is shown with a leading space, and reading strips it again.
    EXPECT_EQ(shown.TextFiltAmount, " 250.75");
    EXPECT_EQ(shown.TextFiltComment, "Diesel for the van a");
    EXPECT_EQ(shown.ComboListFilters, "Fuel bills") << "a (PREVIOUS) name box takes the set-up's name";

    FilterSetup readBack;
    core::ReadFilterSetupFromForm(book, form, readBack);
    // The dialog has no controls for these two, so they are copied over before the whole-struct
    // comparison.
    readBack.RefOp = original.RefOp;
    readBack.TypeOp = original.TypeOp;
    EXPECT_EQ(readBack, original);
}

TEST_F(FilterFormMapping, ShowingSetsTheTypeCriterionOnAndKeepsAChosenName)
{
    FilterSetup setup;
    setup.Types = "RY";
    setup.Name = "Receipts";
    setup.AmountOp = 0;
    setup.Amount = core::Money::FromPence(-300);
    setup.RecState = 0;
    form.values.ComboListFilters = "Mine";
    form.values.ChkPay = true;
    // The set-up has types "RY", a cleared date, operator code 0 and -300 pence. A preset ChkPay
    // shows that every type box is overwritten, not merged with what was there.
    core::ShowFilterSetupOnForm(book, form, setup);
    const FilterFormValues& shown = form.values;
    EXPECT_TRUE(shown.OptTypeOn);
    EXPECT_FALSE(shown.ChkPay);
    EXPECT_TRUE(shown.ChkRcp);
    EXPECT_TRUE(shown.ChkPaidInv);
    EXPECT_FALSE(shown.ChkPaidBil);
    EXPECT_FALSE(shown.OptFiltRecon);
    EXPECT_EQ(shown.FromDate, "") << "a cleared date shows blank";
    EXPECT_EQ(shown.CmdAmtOp, core::AmountOperator::Equal) << "a code outside the table shows as =";
    EXPECT_EQ(shown.TextFiltAmount, "-3");
    // A name box that holds an ordinary name keeps it; only the previous placeholder is replaced.
    EXPECT_EQ(shown.ComboListFilters, "Mine");
}

TEST_F(FilterFormMapping, ReadingOrShowingASetUpAnnouncesTheFilter)
{
    FilterSetup elsewhere;
    // Each read and each show raises the window's filter-change count by one.
    core::ReadFilterSetupFromForm(book, form, elsewhere);
    EXPECT_EQ(window.filterChanges, 1);
    core::ShowFilterSetupOnForm(book, form, elsewhere);
    EXPECT_EQ(window.filterChanges, 2);
    EXPECT_EQ(window.rowsChanged, 0) << "the rows are the caller's to change";
}

TEST_F(FilterFormMapping, TotalsHideWhenPaidOnesAreTickedWithTheirType)
{
    struct TotalsCase {
        bool pay, paidBil, rcp, paidInv;
        bool paymentsShown, receiptsShown;
    };
    // The payments total hides only when both Pay and Paid Bills are ticked. The receipts total
    // hides only when both Receipts and Paid Invoices are ticked. Each side is judged on its own.
    const TotalsCase cases[] = {
        {true, true, false, false, false, true},
        {true, false, true, true, true, false},
        {false, true, false, true, true, true},
        {true, true, true, true, false, false},
    };
    for (const TotalsCase& c : cases) {
        // The trace joins the four ticks as digits, for example 1100.
        SCOPED_TRACE(testing::Message() << c.pay << c.paidBil << c.rcp << c.paidInv);
        form.values.ChkPay = c.pay;
        form.values.ChkPaidBil = c.paidBil;
        form.values.ChkRcp = c.rcp;
        form.values.ChkPaidInv = c.paidInv;
        const core::ShownTotals shown = core::TotalsShownBy(form);
        EXPECT_EQ(shown.payments, c.paymentsShown);
        EXPECT_EQ(shown.receipts, c.receiptsShown);
    }
}

} // namespace
