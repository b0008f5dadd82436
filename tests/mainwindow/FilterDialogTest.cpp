/*
 * Tests the filter dialog and what follows from it in the main window: the grid, the menu ticks
 * and the set-up combo above the grid. SetUp loads the shared company book, which holds CHQ100 and
 * INV001, and adds four transactions so that each criterion has rows that pass and rows that fail.
 * The helpers open the dialog through a modal handler and a menu click, read the references the
 * grid shows, pick list entries by code and set the type boxes. Set-up names are kept 20
 * characters wide, so "Big April" appears padded with 11 spaces.
 */
#include "FilterDialogTest.h"

#include <utility>

#include "core/FilterStore.h"
#include "core/IndexOperations.h"
#include "core/ListSearch.h"
#include "core/QueryTotals.h"
#include "core/TransactionEdits.h"
#include "datafile/DataFile.h"
#include "datafile/MergeDataFile.h"
#include "runtime/Text.h"

using mainwindow::Filter;

namespace {

// One transaction for SetUp to add; each field is copied into core::TransactionFields, with the
// amount in pounds.
struct Added {
    const char* reference;
    const char* type;
    double amount;
    const char* date;
    const char* bank;
    const char* customer;
    const char* vat;
    const char* category;
    const char* memo;
    bool reconciled;
};

} // namespace

void FilterDialogTest::SetUp()
{
    cancelWizard();
    start();
    // Tall enough for every transaction on one page.
    main.Move(0, 0, 11520, 11000);
    // Its transactions CHQ100 and INV001 join the four added below, giving six rows in reference
    // order.
    ASSERT_TRUE(datafile::LoadDataFile(std::filesystem::path(QB_TEST_DATA) / "company.QBD", main.book, main));
    // The added rows split the criteria between them: two banks, the lowercase customer code
    // bolt02, two VAT codes, two categories, April and May dates, and one reconciled payment.
    const Added added[] = {
        {"DEP002", "RCP", 200.00, "15/Apr/2024", "CASH01", "bolt02", "ZER", "SALE", "Takings", false},
        {"BIL777", "BIL", 45.00, "20/Apr/2024", "BANK01", "bolt02", "STD", "STAT", "Paper order", false},
        {"INV002", "INV", 99.00, "02/May/2024", "BANK01", "ACME01", "STD", "SALE", "More work", false},
        {"CHQ101", "PAY", 117.50, "03/May/2024", "CASH01", "", "ZER", "STAT", "Stamps and paper", true},
    };
    for (const Added& a : added) {
        core::TransactionFields fields;
        fields.Reference = a.reference;
        fields.Type = a.type;
        fields.Amount = core::MoneyOfPounds(a.amount);
        fields.Date = a.date;
        fields.Bank = a.bank;
        fields.Customer = a.customer;
        fields.VAT = a.vat;
        fields.Category = a.category;
        fields.Memo = a.memo;
        fields.Reconciled = a.reconciled;
        ASSERT_TRUE(core::AddTransaction(main.book, fields, {}));
    }
}

void FilterDialogTest::withFullFilter(const std::function<void(Filter&)>& use)
{
    // The handler is registered before the click because the dialog is modal: it runs while the
    // dialog is shown.
    services.onModal<Filter>("Filter", [&](Filter& filter) { use(filter); });
    ui.FiltAllItem.userClick();
}

void FilterDialogTest::applyFull(const std::function<void(Filter&)>& set)
{
    withFullFilter([&](Filter& filter) {
        // All Off comes first, so each case sets only its own criteria on top of what All Off
        // leaves.
        filter.CmdAllOff.userClick();
        set(filter);
        filter.CmdFilter.userClick();
    });
}

std::vector<std::string> FilterDialogTest::gridRefs() const
{
    std::vector<std::string> refs;
    // Only one page of rows is read, which is why SetUp sizes the window to fit every row; the
    // empty reference cells of unused rows are skipped.
    for (int row = 1; row <= access.pageSize(); ++row)
        if (!ui.QRYGrid.TextMatrix(row, 3).empty())
            refs.push_back(ui.QRYGrid.TextMatrix(row, 3));
    return refs;
}

void FilterDialogTest::pick(platform::ComboBox& list, const std::string& code)
{
    // The match length is the code's own length, so "STD" finds an entry beginning with STD. A
    // missing code fails the assertion, which returns from this helper only and leaves the list as
    // it was.
    const int index = core::FindListItem(list.model(), code, static_cast<int>(code.size()));
    ASSERT_GE(index, 0) << code;
    list.setListIndex(index);
}

void FilterDialogTest::onlyTypes(Filter& filter, std::initializer_list<platform::CheckBox*> types)
{
    // All six type boxes are set, 1 if listed and 0 otherwise, so any box not named is turned off
    // whatever it held.
    for (platform::CheckBox* box : {&filter.ChkPay, &filter.ChkRcp, &filter.ChkInv, &filter.ChkBil, &filter.ChkPaidInv,
                                    &filter.ChkPaidBil})
        box->setValue(std::find(types.begin(), types.end(), box) != types.end() ? 1 : 0);
}

namespace {

using Refs = std::vector<std::string>;

// Turns the operator button round to `op`; it keeps its caption between showings.
void amount(Filter& f, const std::string& op, const std::string& value)
{
    f.OptAmtOn.userClick();
    // The cap of six clicks ends the loop if op is never shown; the assertion below then reports
    // it instead of looping forever.
    for (int clicks = 0; f.CmdAmtOp.Caption() != op && clicks < 6; ++clicks)
        f.CmdAmtOp.userClick();
    ASSERT_EQ(f.CmdAmtOp.Caption(), op);
    f.TextFiltAmount.setText(value);
}

TEST_F(FilterDialogTest, EachCriterionListsTheTransactionsThatPassIt)
{
    struct Case {
        const char* criteria;
        std::function<void(Filter&)> set;
        Refs grid;
    };
    // Expected references follow the grid's order. For example, amount > 100 keeps DEP002 at
    // 200.00 and CHQ101 and INV001 at 117.50, while INV002 at 99.00 and BIL777 at 45.00 fail.
    // INV002 passes only the invoice box, and INV001 passes only the paid-invoice box.
    const Case cases[] = {
        {"all off", [](Filter&) {}, {"BIL777", "CHQ100", "CHQ101", "DEP002", "INV001", "INV002"}},
        {"April",
         [](Filter& f) {
             f.OptDateOn.userClick();
             f.FromDate.setText("01/Apr/2024");
             f.ToDate.setText("30/Apr/2024");
         },
         {"BIL777", "CHQ100", "DEP002", "INV001"}},
        {"reference chq",
         [](Filter& f) {
             f.OptRefOn.userClick();
             f.TextRefNum.setText("chq");
         },
         {"CHQ100", "CHQ101"}},
        {"unpaid invoices", [](Filter& f) { onlyTypes(f, {&f.ChkInv}); }, {"INV002"}},
        {"paid invoices", [](Filter& f) { onlyTypes(f, {&f.ChkPaidInv}); }, {"INV001"}},
        {"unpaid bills", [](Filter& f) { onlyTypes(f, {&f.ChkBil}); }, {"BIL777"}},
        {"VAT STD",
         [](Filter& f) {
             f.OptVATOn.userClick();
             pick(f.ListFiltVAT, "STD");
         },
         {"BIL777", "INV001", "INV002"}},
        {"category STAT",
         [](Filter& f) {
             f.OptAnalOn.userClick();
             pick(f.ListFiltAnal, "STAT");
         },
         {"BIL777", "CHQ100", "CHQ101"}},
        {"comment PAPER, not a split's memo",
         [](Filter& f) {
             f.OptComOn.userClick();
             f.TextFiltComment.setText("PAPER");
         },
         {"BIL777", "CHQ101"}},
        {"amount = 117.50", [](Filter& f) { amount(f, "=", "117.50"); }, {"CHQ101", "INV001"}},
        {"amount > 100", [](Filter& f) { amount(f, ">", "100"); }, {"CHQ101", "DEP002", "INV001"}},
        {"amount < 50", [](Filter& f) { amount(f, "<", "50"); }, {"BIL777"}},
        {"reconciled",
         [](Filter& f) {
             f.OptRecOn.userClick();
             f.OptFiltRecon.userClick();
         },
         {"CHQ100", "CHQ101"}},
        {"unreconciled",
         [](Filter& f) {
             f.OptRecOn.userClick();
             f.OptFiltUnrecon.userClick();
         },
         {"BIL777", "DEP002", "INV001", "INV002"}},
        {"bank CASH01",
         [](Filter& f) {
             f.OptBankOn.userClick();
             pick(f.ListFiltBank, "CASH01");
         },
         {"CHQ101", "DEP002"}},
        {"customer bolt02 picked",
         [](Filter& f) {
             f.OptCustOn.userClick();
             pick(f.ListFiltCust, "bolt02");
         },
         {"BIL777", "DEP002"}},
        {"BANK01 in April, payments and receipts",
         [](Filter& f) {
             f.OptBankOn.userClick();
             pick(f.ListFiltBank, "BANK01");
             f.OptDateOn.userClick();
             f.FromDate.setText("01/Apr/2024");
             f.ToDate.setText("30/Apr/2024");
             onlyTypes(f, {&f.ChkPay, &f.ChkRcp});
         },
         {"CHQ100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.criteria);
        applyFull(c.set);
        EXPECT_EQ(gridRefs(), c.grid);
        // A filter that passes rows closes the dialog.
        EXPECT_FALSE(main.filter.Visible());
    }
    // No case raised a message, which is why no answers were queued.
    EXPECT_TRUE(services.messageTexts().empty());
}

TEST_F(FilterDialogTest, ATypedCodeIsUpperCasedAndAFilterPassingNothingKeepsTheDialogOpen)
{
    bool openAfterFilter = false;
    std::string typed;
    Refs shownWithTheMessage{"not asked"};
    // The callback runs while the message box is up, so it captures the grid as it stands at that
    // moment.
    services.answerMessageBox(platform::Answer::OK, [&] { shownWithTheMessage = gridRefs(); });
    withFullFilter([&](Filter& f) {
        f.CmdAllOff.userClick();
        f.OptCustOn.userClick();
        f.ListFiltCust.setFocus();
        // Typing into the focused combo upper-cases the text, and "BOLT02" then matches nothing,
        // since the stored code is lowercase bolt02, as the picked-code case shows.
        f.userType("bolt02");
        typed = f.ListFiltCust.Text();
        f.CmdFilter.userClick();
        // A filter that passes nothing keeps the dialog open, so it is cancelled here.
        openAfterFilter = f.Visible();
        f.CmdCancel.userClick();
    });
    EXPECT_EQ(typed, "BOLT02");
    EXPECT_TRUE(openAfterFilter);
    EXPECT_EQ(newMessages(0), std::vector<std::string>{"No records match the filter criteria..."});
    EXPECT_EQ(main.book.ledger.QueryIndex.UpperBound(), 0);
    EXPECT_TRUE(shownWithTheMessage.empty()) << "the grid shows the empty list the message tells of";
    EXPECT_TRUE(gridRefs().empty());
}

// The main window listens to the book: a filter the book applies is shown in the grid, with the
// edit box emptied and the totals of the rows shown, though the dialog never opened.
TEST_F(FilterDialogTest, TheGridFollowsAFilterAppliedWithoutTheDialog)
{
    // Double-clicking a row loads that transaction into the edit box, so the check below can see
    // the box emptied.
    ui.QRYGrid.userClickCell(1, 3);
    ui.QRYGrid.userDblClick();
    ASSERT_FALSE(ui.TextRef.Text().empty()) << "a transaction in the edit box";
    core::FilterStore& filters = main.book.ledger.Filters;
    // Types "R" lets through only DEP002 here, and its 200.00 becomes the receipts total.
    filters.CurrentFilter.Types = "R";
    EXPECT_EQ(core::ApplyCurrentFilter(main.book), 1);
    EXPECT_EQ(gridRefs(), Refs{"DEP002"});
    EXPECT_EQ(ui.TextRef.Text(), "");
    EXPECT_EQ(ui.LblRcpTotal.Caption(), core::FormatQueryTotal(main.book.ledger.Totals.Receipts()));
    EXPECT_EQ(main.book.ledger.Totals.Receipts(), core::MoneyOfPounds(200));
    EXPECT_FALSE(main.filter.Visible());
}

TEST_F(FilterDialogTest, ARecalledSetUpKeepsItsNameUntilACriterionChanges)
{
    withFullFilter([&](Filter& f) {
        // Big April is a set-up stored in the fixture book; recalling it gives the four April
        // rows.
        pick(f.ComboListFilters, "Big April");
        f.CmdFilter.userClick();
    });
    EXPECT_EQ(gridRefs(), (Refs{"BIL777", "CHQ100", "DEP002", "INV001"}));
    EXPECT_EQ(ui.ComboMainFilters.Text(), "Big April           ");
    EXPECT_TRUE(ui.FiltDateItem.Checked());

    withFullFilter([&](Filter& f) {
        // Changing the amount re-filters the rows: BIL777 at 45.00 drops out. The name becomes
        // "(CUSTOMISED)", padded to 20 characters in the store but unpadded in both combos.
        f.TextFiltAmount.setText("50");
        f.CmdFilter.userClick();
    });
    EXPECT_EQ(gridRefs(), (Refs{"CHQ100", "DEP002", "INV001"}));
    EXPECT_EQ(ui.ComboMainFilters.Text(), "(CUSTOMISED)");
    EXPECT_EQ(main.filter.ComboListFilters.Text(), "(CUSTOMISED)");
    EXPECT_EQ(main.book.ledger.Filters.CurrentFilter.Name.str(), "(CUSTOMISED)        ");
}

// The set-up names the combo above the grid offers, top down.
std::vector<std::string> offered(const platform::ComboBox& combo)
{
    std::vector<std::string> names;
    for (int i = 0; i < combo.ListCount(); ++i)
        names.push_back(combo.List(i));
    return names;
}

// Whatever Filter leaves in force, the combo above the grid names it and offers the stored set-ups,
// with or without rows to show; an empty list is reported before a name that is not stored.
TEST_F(FilterDialogTest, AfterFilterTheComboAboveTheGridNamesTheSetUpInForce)
{
    using Texts = std::vector<std::string>;
    // Sets a reference that no transaction has, so the filter passes nothing, and types a set-up
    // name into the dialog's combo.
    const auto nothingPasses = [](Filter& f, const char* name) {
        f.CmdAllOff.userClick();
        f.OptRefOn.userClick();
        f.TextRefNum.setText("ZZZ");
        f.ComboListFilters.setText(name);
    };
    const struct {
        const char* action;
        std::function<void(Filter&)> set;
        std::string shown;
        Texts names;
        Texts messages;
    } cases[] = {
        {"a stored set-up as stored", [](Filter& f) { pick(f.ComboListFilters, "Big April"); },
         "Big April           ", {"Big April           "}, {}},
        {"a stored set-up changed",
         [](Filter& f) {
             pick(f.ComboListFilters, "Big April");
             f.TextFiltAmount.setText("50");
         },
         "(CUSTOMISED)", {"Big April           "}, {}},
        {"a set-up saved and applied, passing nothing",
         [&](Filter& f) {
             nothingPasses(f, "Nothing");
             // Save is focused before the click; focusing Save is also what fills an empty name,
             // as the empty-name test shows.
             f.CmdSave.setFocus();
             f.CmdSave.userClick();
         },
         "Nothing             ", {"Big April           ", "Nothing             "},
         {"No records match the filter criteria..."}},
        {"a name not stored, passing nothing", [&](Filter& f) { nothingPasses(f, "Missing"); }, "(CUSTOMISED)",
         {"Big April           ", "Nothing             "},
         {"No records match the filter criteria...",
          "Unable to find filter set-up 'MISSING             ' in the internal storage"}},
    };
    // The rows run in order on one fixture, so "Nothing", saved in the third row, is still offered
    // in the fourth.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        const std::size_t before = services.messageTexts().size();
        // One OK answer is queued for each expected message.
        for (std::size_t i = 0; i < c.messages.size(); ++i)
            services.answerMessageBox(platform::Answer::OK);
        std::string dialogShows;
        withFullFilter([&](Filter& f) {
            c.set(f);
            f.CmdFilter.userClick();
            dialogShows = f.ComboListFilters.Text();
            // Cancel is needed only when the filter left the dialog open, which happens when
            // nothing passes.
            if (f.Visible())
                f.CmdCancel.userClick();
        });
        EXPECT_EQ(newMessages(before), c.messages);
        EXPECT_EQ(ui.ComboMainFilters.Text(), c.shown);
        EXPECT_EQ(offered(ui.ComboMainFilters), c.names);
        // The dialog's text and the stored name are compared without trailing spaces, since the
        // combo above the grid shows some names unpadded.
        EXPECT_EQ(runtime::rtrim(dialogShows), runtime::rtrim(c.shown));
        EXPECT_EQ(runtime::rtrim(main.book.ledger.Filters.CurrentFilter.Name.view()), runtime::rtrim(c.shown));
    }
}

// Set-ups saved, deleted or made in the dialog are offered above the grid once it closes; the combo
// still names the set-up in force.
TEST_F(FilterDialogTest, SetUpsSavedDeletedOrMadeInTheDialogAreOfferedAboveTheGrid)
{
    using Texts = std::vector<std::string>;
    const struct {
        const char* action;
        std::vector<platform::Answer> answers;
        std::function<void(Filter&)> act;
        Texts names;
    } cases[] = {
        {"nothing done", {}, [](Filter&) {}, {"Big April           "}},
        {"saved",
         {},
         [](Filter& f) {
             f.CmdAllOff.userClick();
             f.ComboListFilters.setText("Cheques");
             f.CmdSave.setFocus();
             f.CmdSave.userClick();
         },
         {"Big April           ", "Cheques             "}},
        {"deleted",
         {platform::Answer::Yes},
         [](Filter& f) {
             f.ComboListFilters.setText("Big April");
             f.CmdDelete.userClick();
         },
         {"Cheques             "}},
        {"the month's defaults made",
         {platform::Answer::Yes},
         [](Filter& f) { f.CmdDefaultFilters.userClick(); },
         {"Cheques             ", "Jun 2025 - Cash     ", "Jun 2025 - Owing/Due", "Jun 2025 - Trading P"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        // Each Yes either confirms a delete or agrees to create the month's defaults.
        for (const platform::Answer answer : c.answers)
            services.answerMessageBox(answer);
        withFullFilter([&](Filter& f) {
            c.act(f);
            f.CmdCancel.userClick();
        });
        // Cancel leaves "(CURRENT)" in force in every row, whatever set-ups changed. The rows
        // build on one another: Cheques, saved in one row, is still offered after Big April is
        // deleted in the next.
        EXPECT_EQ(ui.ComboMainFilters.Text(), "(CURRENT)           ");
        EXPECT_EQ(offered(ui.ComboMainFilters), c.names);
    }
    // Two messages in all: the delete confirmation and the defaults question.
    EXPECT_EQ(newMessages(0).size(), 2u);
}

TEST_F(FilterDialogTest, FramesAreGreenExactlyWhileTheirCriterionIsOn)
{
    const auto greenFrames = [](Filter& f) {
        std::vector<std::string> green;
        // A frame that is not green must show the off colour, so no frame can show a third colour.
        for (platform::Frame* frame : f.criterionFrames())
            if (frame->ForeColor() == mainwindow::CriterionOnColour)
                green.push_back(frame->Name());
            else
                EXPECT_EQ(frame->ForeColor(), mainwindow::CriterionOffColour) << frame->Name();
        return green;
    };
    using Names = std::vector<std::string>;
    withFullFilter([&](Filter& f) {
        f.OptBankOn.userClick();
        EXPECT_EQ(f.FrameBank.ForeColor(), mainwindow::CriterionOnColour);
        f.OptBankOff.userClick();
        EXPECT_EQ(f.FrameBank.ForeColor(), mainwindow::CriterionOffColour);

        pick(f.ComboListFilters, "Big April");
        // The type criterion is always shown on.
        EXPECT_EQ(greenFrames(f), (Names{"FrameDate", "FrameTypes", "FrameAmount"}));

        f.CmdAllOff.userClick();
        EXPECT_EQ(greenFrames(f), Names{"FrameTypes"}) << "All Off leaves the type criterion as it is";
        // All Off also clears the set-up name in the dialog.
        EXPECT_EQ(f.ComboListFilters.Text(), "");
    });
}

TEST_F(FilterDialogTest, DatesAreCheckedWhenLeftAndToMayNotPrecedeFrom)
{
    // Two OK answers: one for the invalid date and one for the reversed dates.
    services.answerMessageBox(platform::Answer::OK);
    services.answerMessageBox(platform::Answer::OK);
    std::vector<std::string> seen;
    bool openAfterFilter = false;
    withFullFilter([&](Filter& f) {
        f.FromDate.setFocus();
        // Leaving the box rewrites a numeric month with its short name.
        f.FromDate.setText("01/02/2003");
        f.ToDate.setFocus();
        seen.push_back(f.FromDate.Text());
        // An emptied To box takes the From date when it is left.
        f.ToDate.setText("");
        f.TextRefNum.setFocus();
        seen.push_back(f.ToDate.Text());
        f.ToDate.setFocus();
        // A day the month does not have is refused with a message, and the box is reset to today's
        // date.
        f.ToDate.setText("31/02/2024");
        f.TextRefNum.setFocus();
        seen.push_back(f.ToDate.Text());
        // The date criterion is off; the order is checked all the same.
        f.FromDate.setText("01/Jul/2025");
        f.CmdFilter.userClick();
        openAfterFilter = f.Visible();
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"01/Feb/2003", "01/Feb/2003", "15/Jun/2025"}));
    const std::vector<std::string> messages = newMessages(0);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].rfind("'31/02/2024' is not a valid date - resetting to today's date.", 0), 0u);
    EXPECT_EQ(messages[1], "To Date is before From Date...");
    EXPECT_TRUE(openAfterFilter);
}

TEST_F(FilterDialogTest, ADateWrittenOutIsReadWholeInItsOwnYear)
{
    std::vector<std::string> seen;
    withFullFilter([&](Filter& f) {
        for (platform::TextBox* box : {&f.FromDate, &f.ToDate}) {
            box->setFocus();
            // Typed as a user would; on leaving, each box keeps the whole written date, day, month
            // and year.
            box->userSetText("15 March 2025");
            f.TextRefNum.setFocus();
            seen.push_back(box->Text());
        }
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"15/Mar/2025", "15/Mar/2025"}));
    EXPECT_TRUE(newMessages(0).empty());
}

TEST_F(FilterDialogTest, SavingRecallingAndDeletingNamedSetUps)
{
    services.answerMessageBox(platform::Answer::OK);  // "(previous)" refused
    services.answerMessageBox(platform::Answer::OK);  // unknown name
    services.answerMessageBox(platform::Answer::Yes); // delete confirmed
    core::FilterStore& filters = main.book.ledger.Filters;
    withFullFilter([&](Filter& f) {
        f.CmdAllOff.userClick();
        f.OptRefOn.userClick();
        f.TextRefNum.setText("CHQ");
        f.ComboListFilters.setText("Cheques");
        f.CmdSave.setFocus();
        // Stores a set-up named Cheques that filters on reference CHQ.
        f.CmdSave.userClick();

        f.ComboListFilters.setText("(previous)");
        f.CmdDelete.userClick();
        f.ComboListFilters.setText("Nowhere");
        f.CmdDelete.userClick();
        // A lower-case name still finds the stored set-up, and messages show names upper-cased.
        f.ComboListFilters.setText("cheques");
        f.CmdDelete.userClick();
    });
    EXPECT_EQ(newMessages(0), (std::vector<std::string>{"You may not delete the '(Previous)' system filter",
                                                        "Filter set-up 'NOWHERE' does not exist",
                                                        "Delete filter set-up 'CHEQUES' ?"}));
    // Find returns 0 for a name that is not stored, as for Odd in the amount test.
    EXPECT_EQ(filters.Find("Cheques"), 0);
    EXPECT_EQ(core::FindListItem(filters.Names, "CHEQUES", 7), -1);
    // Deleting a set-up counts as a change to the book.
    EXPECT_TRUE(main.book.Changed());
}

// A set-up keeps its name to 20 characters: the name box takes no more, so what is saved is the
// name as the box shows it.
TEST_F(FilterDialogTest, TheNameBoxTakesNoLongerNameThanASetUpKeeps)
{
    withFullFilter([&](Filter& f) {
        f.CmdAllOff.userClick();
        f.OptRefOn.userClick();
        f.TextRefNum.setText("CHQ");
        // Of the 28 characters typed, the box keeps the first 20.
        f.ComboListFilters.userSetText("Quarterly Review Filter 2026");
        EXPECT_EQ(f.ComboListFilters.Text(), "Quarterly Review Fil");
        f.CmdSave.setFocus();
        f.CmdSave.userClick();
    });
    // A non-zero Find shows the set-up was stored under the shortened name, without any message.
    EXPECT_NE(main.book.ledger.Filters.Find("Quarterly Review Fil"), 0);
    EXPECT_TRUE(newMessages(0).empty());
}

TEST_F(FilterDialogTest, SaveWithAnEmptyNameTakesTheCurrentSetUpsNameAndDefaultsNameTheMonth)
{
    // No declines the defaults question, so no set-ups are made.
    services.answerMessageBox(platform::Answer::No);
    std::string nameOnSave;
    withFullFilter([&](Filter& f) {
        f.ComboListFilters.setText("");
        // Focusing Save fills the empty name with the current set-up's padded name.
        f.CmdSave.setFocus();
        nameOnSave = f.ComboListFilters.Text();
        f.CmdDefaultFilters.userClick();
    });
    EXPECT_EQ(nameOnSave, "(CURRENT)           ");
    EXPECT_EQ(newMessages(0), std::vector<std::string>{"Create Default Filters for the month of June '2025?"});
}

TEST_F(FilterDialogTest, TheOneColumnWindowSitsUnderTheMouseAndKeepsOnTheScreen)
{
    services.setScreenSize(15360, 11520);
    main.Move(300, 600);
    struct Case {
        double mouseX;
        double left;
    };
    // For mouse X 1000 the expected left is 300 + 120 + 1000 = 1420, right under the mouse. For
    // 14000 it is 2385 less, 12035, which keeps the window on the set screen width.
    for (const Case c : {Case{1000, 300 + 120 + 1000}, Case{14000, 300 + 120 + 14000 - 2385}}) {
        double left = 0;
        double top = 0;
        services.onModal<Filter>("Filter", [&](Filter& f) {
            left = f.Left();
            top = f.Top();
            f.CmdCancel.userClick();
        });
        access.setGridMouseX(c.mouseX);
        ui.FiltBankItem.userClick();
        EXPECT_EQ(left, c.left) << c.mouseX;
        // Only the left follows the mouse; the top comes from the window's top of 600 and the
        // grid's top.
        EXPECT_EQ(top, 600 + ui.QRYGrid.Top() + 1275);
    }
}

// The amount box reads a typed amount whole, as the grid shows it ("1,150.00").
TEST_F(FilterDialogTest, ATypedAmountIsReadWholeByEveryOperator)
{
    // CHQ102 at 1150 is the only amount over a thousand, so only its typed amount carries a
    // grouping comma.
    core::TransactionFields fields;
    fields.Reference = "CHQ102";
    fields.Type = "PAY";
    fields.Amount = core::MoneyOfPounds(1150);
    fields.Date = "04/May/2024";
    fields.Bank = "BANK01";
    ASSERT_TRUE(core::AddTransaction(main.book, fields, {}));
    const struct {
        const char* op;
        const char* typed;
        Refs grid;
    } cases[] = {
        {"=", "1,150.00", {"CHQ102"}},
        {"=", "1150", {"CHQ102"}},
        {">", "1,000.00", {"CHQ102"}},
        {"<", "1,150.00", {"BIL777", "CHQ100", "CHQ101", "DEP002", "INV001", "INV002"}},
        {">=", "-1,250.00", {"BIL777", "CHQ100", "CHQ101", "CHQ102", "DEP002", "INV001", "INV002"}},
        {"<", "abc", {}}, // not an amount: refused, the dialog stays open
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.op) + " " + c.typed);
        // The case expecting no rows is the refused one, and its error box is answered OK.
        if (c.grid.empty())
            services.answerMessageBox(platform::Answer::OK);
        withFullFilter([&](Filter& f) {
            f.CmdAllOff.userClick();
            // The operator is set with an empty amount, and the text is then typed as a user would
            // type it.
            amount(f, c.op, "");
            f.TextFiltAmount.userSetText(c.typed);
            f.CmdFilter.userClick();
            if (f.Visible())
                f.CmdCancel.userClick();
        });
        if (!c.grid.empty()) {
            EXPECT_EQ(gridRefs(), c.grid);
        }
    }
    EXPECT_EQ(services.messageTexts(), std::vector<std::string>{"'abc' is not a valid Amount"});

    // Re-applies = 1,150.00 so that Explain describes it; the explanation shows the amount as
    // 1150, without the comma.
    applyFull([](Filter& f) {
        amount(f, "=", "");
        f.TextFiltAmount.userSetText("1,150.00");
    });
    services.answerMessageBox(platform::Answer::OK);
    ui.FiltExplainItem.userClick();
    EXPECT_NE(services.messageTexts().back().find("Amount =  1150"), std::string::npos) << services.messageTexts().back();
}

// An amount criterion that is not an amount is refused by Filter and by Save: the set-ups stay as
// they were and the focus goes back to the box.
TEST_F(FilterDialogTest, AnAmountThatIsNotOneIsRefusedAndNothingIsStored)
{
    core::FilterStore& filters = main.book.ledger.Filters;
    const std::string before = filters.CurrentFilter.Name.str();
    // Recorded so the test can show that both refusals leave the current set-up untouched.
    const core::Money amountBefore = filters.CurrentFilter.Amount;
    services.answerMessageBox(platform::Answer::OK);
    services.answerMessageBox(platform::Answer::OK);
    withFullFilter([&](Filter& f) {
        f.CmdAllOff.userClick();
        amount(f, "=", "12a");
        f.CmdFilter.userClick();
        EXPECT_TRUE(f.Visible());
        // After the refusal the focus returns to the amount box.
        EXPECT_EQ(f.ActiveControl(), &f.TextFiltAmount);
        // A comma in the wrong place is refused too, this time by Save.
        f.TextFiltAmount.setText("12,34");
        f.ComboListFilters.setText("Odd");
        f.CmdSave.setFocus();
        f.CmdSave.userClick();
        EXPECT_EQ(f.ActiveControl(), &f.TextFiltAmount);
        f.CmdCancel.userClick();
    });
    EXPECT_EQ(services.messageTexts(),
              (std::vector<std::string>{"'12a' is not a valid Amount", "'12,34' is not a valid Amount"}));
    EXPECT_EQ(filters.CurrentFilter.Name.str(), before);
    EXPECT_EQ(filters.CurrentFilter.Amount, amountBefore);
    // No set-up named Odd was stored.
    EXPECT_EQ(filters.Find("Odd"), 0);
}

// A set-up whose name was never set holds characters of code 0; a book saved so shows it blank,
// and filtering from it names no set-up it cannot find.
TEST_F(FilterDialogTest, ANeverNamedCurrentSetUpShowsBlankAndFiltersWithoutAComplaint)
{
    main.book.ledger.Filters.CurrentFilter.Name = core::FixedText<20>{};
    const auto path = folder / "Cleared.QBD";
    // Saving and loading passes the unset name through the data file, as a saved book would hold
    // it.
    ASSERT_TRUE(datafile::SaveDataFile(path, main.book, main));
    ASSERT_TRUE(datafile::LoadDataFile(path, main.book, main));
    EXPECT_EQ(ui.ComboMainFilters.Text(), "");

    const std::size_t before = services.messageTexts().size();
    services.onModal<Filter>("Filter", [](Filter& f) { f.CmdFilter.userClick(); });
    // The date menu opens the one-criterion window. Filter there must not raise the "Unable to
    // find filter set-up" message for the blank name.
    ui.FiltDateItem.userClick();
    EXPECT_EQ(newMessages(before), std::vector<std::string>{});
    // No NUL character reaches the combo's text.
    EXPECT_EQ(ui.ComboMainFilters.Text().find('\0'), std::string::npos);
}

TEST_F(FilterDialogTest, ExplainDescribesTheCurrentSetUp)
{
    services.answerMessageBox(platform::Answer::OK);
    ui.FiltExplainItem.userClick();
    const std::vector<std::string> texts = newMessages(0);
    ASSERT_EQ(texts.size(), 1u);
    // The explanation begins with the current set-up's padded name, followed by two carriage
    // returns.
    EXPECT_EQ(texts[0].rfind("Filter : (CURRENT)           \r\rSelect", 0), 0u) << texts[0];
}

} // namespace

// Enter in a box of either layout applies the filter, as Filter does, and the dialog closes.
TEST_F(FilterDialogTest, EnterInABoxAppliesTheFilterInBothLayouts)
{
    const struct {
        const char* layout;
        platform::Menu& item;
    } cases[] = {{"whole window", ui.FiltAllItem}, {"one criterion", ui.FiltRefNumItem}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        bool shownAfterEnter = true;
        services.onModal<Filter>("Filter", [&](Filter& f) {
            f.OptRefOn.userClick();
            f.TextRefNum.setText("chq");
            // Focus is put in the reference box, so Enter arrives from a box and not from a
            // button.
            f.setFocus(f.TextRefNum);
            f.userKeyDown(platform::KeyReturn);
            shownAfterEnter = f.Visible();
        });
        c.item.userClick();
        EXPECT_FALSE(shownAfterEnter);
        EXPECT_EQ(gridRefs(), (Refs{"CHQ100", "CHQ101"}));
        // All Off with Filter brings back the full list before the next layout.
        withFullFilter([](Filter& f) {
            f.CmdAllOff.userClick();
            f.CmdFilter.userClick();
        });
    }
}

// The one-criterion window checks only the criterion it shows: reversed dates and an unreadable
// amount left in the hidden frames (typed, then Cancel) neither stop it nor move the focus.
TEST_F(FilterDialogTest, TheOneCriterionWindowChecksOnlyWhatItShows)
{
    // The first showing leaves reversed dates and an unreadable amount in the boxes and is then
    // cancelled; they stay there for the next showing.
    services.onModal<Filter>("Filter", [&](Filter& f) {
        f.FromDate.setText("31/Dec/2025");
        f.ToDate.setText("01/Jan/2025");
        f.TextFiltAmount.setText("12a");
        f.CmdCancel.userClick();
    });
    ui.FiltDateItem.userClick();
    bool shownAfterEnter = true;
    services.onModal<Filter>("Filter", [&](Filter& f) {
        f.OptRecOn.userClick();
        f.OptFiltRecon.userClick();
        f.setFocus(f.OptFiltRecon);
        // Enter applies only the reconciled criterion: there is no message, and the two reconciled
        // cheques are listed.
        f.userKeyDown(platform::KeyReturn);
        shownAfterEnter = f.Visible();
    });
    ui.FiltReconItem.userClick();
    EXPECT_FALSE(shownAfterEnter);
    EXPECT_TRUE(services.messageTexts().empty());
    EXPECT_EQ(gridRefs(), (Refs{"CHQ100", "CHQ101"}));
}

TEST_F(FilterDialogTest, TheMenusTickTheBooksSortOrderAndTheSetUpChosenAboveTheGrid)
{
    EXPECT_TRUE(ui.ByRefItem.Checked()) << "the loaded book is listed by reference";
    EXPECT_FALSE(ui.ByDateItem.Checked());

    const platform::ListModel& names = ui.ComboMainFilters.model();
    int bigApril = -1;
    for (int i = 0; i < names.ListCount(); ++i) {
        // Names are padded to 20 characters, so each one is trimmed before comparing.
        if (runtime::rtrim(names.List(i)) == "Big April")
            bigApril = i;
    }
    ASSERT_GE(bigApril, 0);
    const std::vector<std::string> offeredBefore = offered(ui.ComboMainFilters);
    ui.ComboMainFilters.userSelect(bigApril);
    EXPECT_EQ(ui.ComboMainFilters.Text(), "Big April           ");
    // Choosing a set-up above the grid applies it without changing what the combo offers.
    EXPECT_EQ(offered(ui.ComboMainFilters), offeredBefore);

    // "Big April" filters by date and amount.
    const std::pair<const platform::Menu*, bool> ticks[] = {
        {&ui.FiltDateItem, true},    {&ui.FiltTypeItem, false},   {&ui.FiltAmountItem, true},
        {&ui.FiltRefNumItem, false}, {&ui.FiltBankItem, false},   {&ui.FiltCustItem, false},
        {&ui.FiltVATItem, false},    {&ui.FiltAnalItem, false},   {&ui.FiltCommentItem, false},
        {&ui.FiltReconItem, false},
    };
    // Each filter menu item is ticked only for a criterion the chosen set-up uses.
    for (const auto& [item, ticked] : ticks)
        EXPECT_EQ(item->Checked(), ticked) << item->Name();
}

// The set-ups a merged file adds are offered above the grid at once.
TEST_F(FilterDialogTest, SetUpsAMergeAddsAreOfferedAboveTheGrid)
{
    // Four codes in the merged file are already in the book, and each raises one box, answered OK.
    for (int i = 0; i < 4; ++i)
        services.answerMessageBox(platform::Answer::OK); // codes the book already has
    ASSERT_TRUE(datafile::MergeDataFile(std::filesystem::path(QB_TEST_DATA) / "older" / "merge.QBD", main.book, main));
    // May, added by the merge, is offered at once, and the set-up in force stays "(CURRENT)".
    EXPECT_EQ(offered(ui.ComboMainFilters), (std::vector<std::string>{"Big April           ", "May                 "}));
    EXPECT_EQ(ui.ComboMainFilters.Text(), "(CURRENT)           ");
}
