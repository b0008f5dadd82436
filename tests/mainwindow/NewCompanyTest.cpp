/*
 * Tests the company-details dialog in both of its modes, reached from the main window's New
 * Company and Edit Company menu items. Creating replaces the book with an empty one, set up from
 * the dialog's category option and filter boxes. Editing renames the company but leaves its
 * transactions, categories and file path as they were. Each test scripts the modal dialog with
 * onNewCompany before clicking the menu item, because the script runs only when the dialog is
 * shown. It also queues a cancel for the Save As that follows a create. bookState() joins the
 * book's key fields and the window caption into one string, so comparing it before and after shows
 * whether a refused or cancelled command changed anything.
 */
#include <functional>
#include <string>
#include <vector>

#include "MainTest.h"
#include "platform/Events.h"
#include "runtime/PathText.h"
#include "runtime/Text.h"
#include "support/FileBytes.h"

namespace {

using mainwindow::NewCompany;

// The main window on a saved company of three transactions, making a new company or editing the
// details through its menus.
class NewCompanyTest : public MainTest {
protected:
    // Writes a company with three transactions, points the settings at it and starts the main
    // window; AutoSave is turned off so edits stay in memory unless a test turns it back on.
    NewCompanyTest()
    {
        company = writeCompany("Shop.QBD", 3);
        writeSettings(fullSettings(company));
        start();
        main.book.AutoSave = false;
    }

    void onNewCompany(std::function<void(NewCompany&)> script)
    {
        services.onModal<NewCompany>("NewCompany", std::move(script));
    }
    // Creates a company named `name` with the category option and filter boxes given; the Save As
    // that follows is cancelled.
    void create(const std::string& name, int categories, bool defaultFilters = true, bool vatFilters = true)
    {
        onNewCompany([=](NewCompany& window) {
            window.TextCoName.setText(name);
            // The categories argument picks the option button: 0 gives only the transfer line, 1
            // the standard list and 2 the business list.
            window.Categories[categories].userClick();
            window.ChkDefaultFilters.setValue(defaultFilters ? 1 : 0);
            window.ChkVatFilters.setValue(vatFilters ? 1 : 0);
            window.CmdOK.userClick();
        });
        // The cancel is queued before the click because the Save As dialog appears while the click
        // is still running.
        services.cancelFileDialog();
        ui.NewCoItem.userClick();
    }
    std::vector<std::string> categoryLines() const
    {
        std::vector<std::string> lines;
        for (int i = 0; i < main.book.codes.ListAnalCodes.ListCount(); ++i)
            lines.push_back(main.book.codes.ListAnalCodes.List(i));
        return lines;
    }
    // What the book holds, to compare before and after a command that must change nothing.
    std::string bookState() const
    {
        const core::Book& book = main.book;
        // The fields are joined with "|", so a change in any one of them changes the whole string.
        return runtime::rtrim(book.company.CompanyName.view()) + "|" + book.company.InceptionDate.str() + "|" +
               std::to_string(book.ledger.Transactions.UpperBound()) + "|" +
               std::to_string(book.codes.ListAnalCodes.ListCount()) + "|" +
               std::to_string(book.ledger.Filters.Count()) + "|" + std::to_string(book.Changed()) + "|" +
               runtime::textOfPath(book.CurrentDataFilePath) + "|" + main.Caption();
    }

    std::filesystem::path company;
};

TEST_F(NewCompanyTest, CreateEmptiesTheBookAndSetsUpTheNewCompany)
{
    onNewCompany([](NewCompany& window) {
        EXPECT_EQ(window.Caption(), "Quillbook - New Company");
        EXPECT_EQ(window.CmdOK.Caption(), "&Create");
        // Option 2 and both filter boxes start selected.
        EXPECT_TRUE(window.Categories[2].Value());
        EXPECT_EQ(window.ChkVatFilters.Value(), 1);
        EXPECT_EQ(window.ChkDefaultFilters.Value(), 1);
        EXPECT_EQ(window.TextCoDate.Text(), "15/Jun/2025");
        window.TextCoName.setText("New Co");
        window.TextCoAddress.setText("1 High St\r\nTruro");
        window.TextCoPhone.setText("01872 000");
        window.CmdOK.userClick();
    });
    services.cancelFileDialog();

    ui.NewCoItem.userClick();

    const core::Book& book = main.book;
    EXPECT_EQ(runtime::rtrim(book.company.CompanyName.view()), "New Co");
    EXPECT_EQ(book.company.CompanyAddress, "1 High St\r\nTruro");
    EXPECT_EQ(book.company.InceptionDate.str(), "15/Jun/2025");
    EXPECT_EQ(main.Caption(), "Quillbook 2000-32 : New Co");
    // The new book has no transactions, and the grid's first row is empty.
    EXPECT_EQ(book.ledger.Transactions.UpperBound(), 0);
    EXPECT_EQ(ui.QRYGrid.TextMatrix(1, 6), "");
    // The new company has no file yet and counts as changed.
    EXPECT_TRUE(book.CurrentDataFilePath.empty());
    EXPECT_TRUE(book.Changed());
    // The new company is offered a file at once.
    ASSERT_EQ(services.fileDialogs().size(), 1u);
    EXPECT_EQ(services.fileDialogs()[0].title, "Quillbook : Save File As...");

    EXPECT_EQ(book.counters.TransactionNumberCounter, 0);
    EXPECT_EQ(book.counters.InvoiceNumberCounter, 20250000);
    core::SequenceCounters counters = book.counters;
    // The next invoice number is taken from a copy so the book's own counter stays as it was set;
    // numbering starts at 000001.
    EXPECT_EQ(counters.TakeNextInvoiceNumber(), "000001");

    const core::FilterStore& filters = book.ledger.Filters;
    EXPECT_EQ(filters.CurrentFilter.Name.str(), "All Off             ");
    EXPECT_EQ(filters.CurrentFilter.Types.str(), "PBIRYZ");
    EXPECT_EQ(filters.PreviousFilter, filters.CurrentFilter);
    // Three of the month, four VAT quarters and "All Off".
    EXPECT_EQ(filters.Count(), 8);
    // At is 1-based here, so At(8) is the last filter, All Off.
    EXPECT_EQ(filters.At(8).Name.str(), "All Off             ");
    EXPECT_EQ(ui.ComboMainFilters.Text(), "All Off             ");
    EXPECT_EQ(ui.ComboMainFilters.ListCount(), 8) << "every set-up is offered above the grid";
    // The last-used codes are blanked to their widths of six and four characters.
    EXPECT_EQ(book.codes.LastUsed.Bank.str(), "      ");
    EXPECT_EQ(book.codes.LastUsed.Category.str(), "    ");
    EXPECT_EQ(services.messageBoxes().size(), 0u);
}

TEST_F(NewCompanyTest, EachCategoryOptionGivesItsLines)
{
    create("No Categories", 0);
    // Even with no categories the transfer line is stored, and the combo shows it with its
    // trailing blanks trimmed.
    EXPECT_EQ(categoryLines(), std::vector<std::string>{"XFR  Transfers          "});
    EXPECT_EQ(ui.ComboAnal.List(0), "XFR  Transfers");

    // Without this, the next create would first ask about saving the changed book, and no answer
    // is queued for that question.
    main.book.MarkUnchanged(); // as after a save
    create("Standard", 1);
    std::vector<std::string> lines = categoryLines();
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines[0], "CAR  Car Expenses        ");
    EXPECT_EQ(lines[1], "CARD Credit Card Charges ");
    EXPECT_EQ(lines[9], "INTP Interest Paid Out   ");
    EXPECT_EQ(lines[19], "WATR Water Rates         ");
    EXPECT_EQ(lines[20], "XFR  Transfers          ");

    main.book.MarkUnchanged(); // as after a save
    create("Business", 2);
    lines = categoryLines();
    ASSERT_EQ(lines.size(), 38u);
    EXPECT_EQ(lines[0], "ANPR Adverts - Newspaper ");
    EXPECT_EQ(lines[5], "CHP  Car - Hire Purchase ");
    EXPECT_EQ(lines[14], "INTP Interest PAID OUT   ");
    EXPECT_EQ(lines[16], "MAGS Magazines/Newspapers");
    EXPECT_EQ(lines[36], "WAGE Wages - Payroll     ");
    EXPECT_EQ(lines[37], "XFR  Transfers          ");
    for (const std::string& line : lines)
        EXPECT_EQ(line.size(), line.starts_with("XFR") ? 24u : 25u) << line;
    EXPECT_EQ(ui.ComboAnal.ListCount(), 38);
}

TEST_F(NewCompanyTest, WithBothFilterBoxesClearedOnlyAllOffIsStored)
{
    create("Plain", 0, false, false);

    // With both boxes cleared, neither the month nor the VAT-quarter filters are stored.
    ASSERT_EQ(main.book.ledger.Filters.Count(), 1);
    EXPECT_EQ(main.book.ledger.Filters.At(1).Name.str(), "All Off             ");
    EXPECT_EQ(main.book.ledger.Filters.Names.ListCount(), 2); // with "(PREVIOUS)"
}

TEST_F(NewCompanyTest, ABlankNameIsRefusedAndTheWindowStaysOpen)
{
    const std::string before = bookState();
    // The OK answers the refusal message; the script then checks that the dialog is still up and
    // closes it with Done.
    services.answerMessageBox(platform::Answer::OK);
    bool stillShown = false;
    onNewCompany([&](NewCompany& window) {
        window.TextCoName.setText("   ");
        window.CmdOK.userClick();
        stillShown = window.Visible();
        window.CmdDone.userClick();
    });

    ui.NewCoItem.userClick();

    EXPECT_TRUE(stillShown);
    EXPECT_EQ(services.messageTexts(), std::vector<std::string>{"Company Name required"});
    EXPECT_EQ(bookState(), before);
}

TEST_F(NewCompanyTest, CancelLeavesTheBookAsItWasInBothModes)
{
    const std::string before = bookState();
    // Done closes the dialog in both modes without storing anything, and no Save As is offered.
    onNewCompany([](NewCompany& window) {
        window.TextCoName.setText("Other");
        window.CmdDone.userClick();
    });
    ui.NewCoItem.userClick();
    onNewCompany([](NewCompany& window) {
        window.TextCoName.setText("Other");
        window.CmdDone.userClick();
    });
    ui.CoEditItem.userClick();

    EXPECT_EQ(bookState(), before);
    EXPECT_TRUE(services.fileDialogs().empty());
    // Both scripts ran, so each dialog really opened.
    EXPECT_TRUE(services.allScriptsUsed());
}

TEST_F(NewCompanyTest, ChangeStoresTheDetailsOnlyAndMarksTheBookChanged)
{
    // The stored address has trailing blanks that the box shows trimmed; the inception date is set
    // so the box has a known value.
    main.book.company.CompanyAddress = "1 High St  ";
    main.book.company.InceptionDate = "01/Jan/2020";
    const int categories = main.book.codes.ListAnalCodes.ListCount();
    onNewCompany([](NewCompany& window) {
        EXPECT_EQ(window.Caption(), "Edit Company Details");
        EXPECT_EQ(window.CmdOK.Caption(), "&Change");
        // The category options and filter boxes are hidden while editing.
        EXPECT_FALSE(window.frmeCategories.Visible());
        EXPECT_FALSE(window.ChkDefaultFilters.Visible());
        EXPECT_FALSE(window.ChkVatFilters.Visible());
        EXPECT_EQ(window.TextCoName.Text(), "Test Company");
        EXPECT_EQ(window.TextCoAddress.Text(), "1 High St");
        EXPECT_EQ(window.TextCoDate.Text(), "01/Jan/2020");
        window.TextCoName.setText("Renamed Ltd");
        window.CmdOK.userClick();
    });

    ui.CoEditItem.userClick();

    EXPECT_EQ(runtime::rtrim(main.book.company.CompanyName.view()), "Renamed Ltd");
    EXPECT_EQ(main.Caption(), "Quillbook 2000-32 : Renamed Ltd");
    EXPECT_EQ(main.book.ledger.Transactions.UpperBound(), 3);
    EXPECT_EQ(main.book.codes.ListAnalCodes.ListCount(), categories);
    EXPECT_TRUE(main.book.Changed());
    // Unlike a create, editing keeps the book's file path.
    EXPECT_EQ(main.book.CurrentDataFilePath, company);
}

// Enter checks the date as leaving does: a date, written out in full too, is stored as leaving would
// show it; text that is no date is refused, the box shows today's date and nothing is stored until
// Enter is pressed again.
TEST_F(NewCompanyTest, EnterFromTheDateBoxChecksTheDateAsLeavingDoes)
{
    // With the focus in the date box, Enter runs the date check before storing, and a written-out
    // date is stored as 15/Sep/2024 with no message.
    onNewCompany([&](NewCompany& window) {
        window.TextCoDate.setFocus();
        window.TextCoDate.userSetText("15 September 2024");
        window.userKeyDown(platform::KeyReturn);
    });
    ui.CoEditItem.userClick();
    EXPECT_EQ(main.book.company.InceptionDate.str(), "15/Sep/2024");
    EXPECT_TRUE(services.messageBoxes().empty());

    // This time the text is no date. The first Enter resets the box to today and leaves the dialog
    // open, and the second Enter stores that date.
    services.answerMessageBox(platform::Answer::OK);
    onNewCompany([&](NewCompany& window) {
        window.TextCoDate.setFocus();
        window.TextCoDate.userSetText("rubbish");
        window.userKeyDown(platform::KeyReturn);
        EXPECT_TRUE(window.Visible()) << "nothing stored yet";
        EXPECT_EQ(window.TextCoDate.Text(), "15/Jun/2025");
        EXPECT_EQ(window.ActiveControl(), &window.TextCoDate);
        EXPECT_EQ(main.book.company.InceptionDate.str(), "15/Sep/2024");
        window.userKeyDown(platform::KeyReturn);
    });
    ui.CoEditItem.userClick();
    EXPECT_EQ(main.book.company.InceptionDate.str(), "15/Jun/2025");
    ASSERT_EQ(services.messageTexts().size(), 1u);
    EXPECT_TRUE(services.messageTexts()[0].starts_with("'rubbish' is not a valid date - resetting"));
}

TEST_F(NewCompanyTest, ChangedDetailsAreSavedAtOnceWithAutoSave)
{
    // With AutoSave on, Change writes the book to its file at once. The book is then no longer
    // marked changed, and the file's bytes hold the new name.
    main.book.AutoSave = true;
    onNewCompany([](NewCompany& window) {
        window.TextCoName.setText("Saved Ltd");
        window.CmdOK.userClick();
    });

    ui.CoEditItem.userClick();

    EXPECT_FALSE(main.book.Changed());
    EXPECT_NE(readBytes(company).find("Saved Ltd"), std::string::npos);
}

TEST_F(NewCompanyTest, AChangedBookIsOfferedASaveFirst)
{
    // Marking the transactions changed makes New Company ask about saving first.
    main.book.MarkChanged(core::BookChange::Transactions);
    const std::string before = bookState();

    // Cancel stops.
    services.answerMessageBox(platform::Answer::Cancel);
    ui.NewCoItem.userClick();
    EXPECT_EQ(services.messageTexts().back(),
              "Current file '" + runtime::textOfPath(company) + "' has changed. Save before creating new company?");
    EXPECT_EQ(bookState(), before);

    // No: the new company replaces the book without saving it.
    services.answerMessageBox(platform::Answer::No);
    create("Fresh", 0);
    EXPECT_EQ(runtime::rtrim(main.book.company.CompanyName.view()), "Fresh");
}

TEST_F(NewCompanyTest, AFailedSaveAsBeforeANewCompanyKeepsTheChangedBook)
{
    // With no file path, answering Yes leads to Save As. Cancelling that keeps the book as it was,
    // and the dialog never opens.
    main.book.CurrentDataFilePath.clear();
    main.book.MarkChanged(core::BookChange::Transactions);
    const std::string before = bookState();
    services.answerMessageBox(platform::Answer::Yes);
    services.cancelFileDialog();

    ui.NewCoItem.userClick();

    EXPECT_EQ(bookState(), before);
    EXPECT_TRUE(services.modalForms().empty());
}

TEST_F(NewCompanyTest, TheInceptionDateIsTidiedWhenLeft)
{
    struct Case {
        const char* typed;
        const char* shown;
        std::size_t messages;
    };
    // A blank date stays blank with no message, while rubbish is replaced by today's date with one
    // message, so an OK is queued only for that case.
    const Case cases[] = {{"3/2/2024", "03/Feb/2024", 0}, {"", "", 0}, {"rubbish", "15/Jun/2025", 1}};
    for (const Case& c : cases) {
        std::string shown;
        onNewCompany([&](NewCompany& window) {
            window.TextCoDate.setFocus();
            window.TextCoDate.userSetText(c.typed);
            // Moving the focus to the name box is what runs the date check.
            window.TextCoName.setFocus();
            shown = window.TextCoDate.Text();
            window.CmdDone.userClick();
        });
        // Messages are counted for each case against the running total.
        const std::size_t before = services.messageBoxes().size();
        if (c.messages)
            services.answerMessageBox(platform::Answer::OK);
        ui.NewCoItem.userClick();
        EXPECT_EQ(shown, c.shown) << c.typed;
        EXPECT_EQ(services.messageBoxes().size() - before, c.messages) << c.typed;
    }
    EXPECT_TRUE(services.messageTexts().back().starts_with("'rubbish' is not a valid date - resetting to today's date."));
}

} // namespace
