/*
 * Checks that after each kind of change to the book's code tables, the main window's
 * receiving-bank combo and the filter dialog's four lists hold the same items as the matching
 * mirror combos in main.book.codes. SetUp copies the sample company into the test folder and turns
 * AutoSave off. The changes run in order in one test, each on the book the previous change left,
 * so the expected bank counts follow that sequence.
 */
#include <functional>
#include <string>
#include <vector>

#include "MainTest.h"
#include "datafile/CoinjarImport.h"
#include "datafile/MergeDataFile.h"
#include "datafile/TextImport.h"
#include "mainwindow/dialogs/Filter.h"
#include "support/FileBytes.h"

namespace {

using core::CodeKind;

// The main window's receiving-bank list and the filter dialog's four code lists are copies of the
// book's tables: whatever changes a table, each copy then holds what the table's mirror holds, the
// open company's codes and no other's.
class CodeTableCopiesTest : public MainTest {
protected:
    void SetUp() override
    {
        std::filesystem::copy_file(std::filesystem::path(QB_TEST_DATA) / "company.QBD", company);
        cancelWizard();
        start();
        main.book.AutoSave = false;
    }

    static std::vector<std::string> items(const platform::ListModel& list)
    {
        std::vector<std::string> texts;
        for (int item = 0; item < list.ListCount(); ++item)
            texts.push_back(list.List(item));
        return texts;
    }

    void expectCopiesFollowTheBook()
    {
        const core::CodeTables& codes = main.book.codes;
        mainwindow::Filter& filter = main.filter;
        // Both bank copies follow the single ComboBank mirror.
        EXPECT_EQ(items(ui.ComboToBank.model()), items(codes.ComboBank));
        EXPECT_EQ(items(filter.ListFiltBank.model()), items(codes.ComboBank));
        EXPECT_EQ(items(filter.ListFiltVAT.model()), items(codes.ComboVAT));
        EXPECT_EQ(items(filter.ListFiltCust.model()), items(codes.ComboCustomer));
        EXPECT_EQ(items(filter.ListFiltAnal.model()), items(codes.ComboAnal));
    }

    // The changed book is let go unsaved.
    void createCompany()
    {
        // The No answers the question about saving the changed book. The script names the new
        // company and clicks Categories[1] before OK, and the file dialog that follows is
        // cancelled.
        services.answerMessageBox(platform::Answer::No);
        services.onModal<mainwindow::NewCompany>("NewCompany", [](mainwindow::NewCompany& window) {
            window.TextCoName.setText("New Co");
            window.Categories[1].userClick();
            window.CmdOK.userClick();
        });
        services.cancelFileDialog();
        ui.NewCoItem.userClick();
    }

    const std::filesystem::path company = folder / "company.QBD";
};

TEST_F(CodeTableCopiesTest, EveryChangeToATableReachesItsCopies)
{
    const std::filesystem::path codesOnly = folder / "codes.CJ3";
    // The file holds one account code and one class code. The account raises the loaded company's
    // 2 banks to 3.
    writeBytes(codesOnly, "CJ4/3\r\nCodes\r\nAccount codes:\r\n-\r\n-\r\n-\r\n-\r\n"
                          "z    Building society                         10.00\r\n\r\n"
                          "Class codes:\r\n-\r\n-\r\n-\r\n-\r\nPE   Pets\r\n\r\n");
    // A category read, then a count line that is no number: the whole import is taken back.
    const std::filesystem::path broken = folder / "broken.CJ4";
    writeBytes(broken, "CJ4\r\nBroken\r\n1\r\nNEW\r\nNew category\r\n1\r\nNB\r\nNew bank\r\n5\r\n");
    const struct {
        const char* change;
        std::function<void()> run;
        // The counts chain: 2 after opening, 3 after the import, still 3 after the failed import,
        // 0 for a new company, 2 after merging the sample, and 2 after the text imports.
        std::size_t banks; // the bank list afterwards
    } changes[] = {
        {"a company opened", [&] { ASSERT_TRUE(datafile::LoadDataFile(company, main.book, main)); }, 2},
        {"codes imported",
         [&] { ASSERT_TRUE(datafile::ImportCoinjar43File(main.book, codesOnly, {true, false, true, false, false})); }, 3},
        {"an import taken back",
         [&] {
             // The OK answers the box the failed import raises.
             services.answerMessageBox(platform::Answer::OK);
             ASSERT_FALSE(datafile::ImportCoinjar4File(main.book, broken, {true, false, true, true, false}));
         },
         3},
        {"a company made new", [&] { createCompany(); }, 0},
        {"a company merged", [&] { ASSERT_TRUE(datafile::MergeDataFile(company, main.book, main)); }, 2},
        {"customers and categories read from text files",
         [&] {
             ASSERT_TRUE(datafile::ImportCustomers(main.book, {{"NEWCO", "New Co", "", "", ""}}));
             ASSERT_TRUE(datafile::ImportCategories(main.book, {{"TOYS", "Toys"}}));
         },
         2},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        c.run();
        EXPECT_EQ(main.book.codes.ComboBank.ListCount(), static_cast<int>(c.banks));
        expectCopiesFollowTheBook();
        EXPECT_TRUE(services.allScriptsUsed());
    }
}

} // namespace
