/*
 * Builds the fixture that the main-window tests share. The constructor fixes the clock and points
 * the program and Windows folders at the temporary folder. The helpers write company data files
 * and settings files into that folder before a test starts the window. Other helpers read back the
 * grid's rows and the texts of the message boxes shown.
 */
#include "MainTest.h"

#include "core/FilterStore.h"
#include "core/TransactionEdits.h"
#include "datafile/DataFile.h"
#include "datafile/FakeDataFileWindow.h"
#include "runtime/Date.h"
#include "runtime/Format.h"
#include "support/FileBytes.h"

MainTest::MainTest()
{
    // Fixing the clock keeps any date the window fills in from today the same on every run.
    services.setNow(*runtime::Date::fromYmd(2025, 6, 15));
    services.setProgramFolder(folder.path());
    services.setWindowsFolder(folder.path());
    // The report viewer beside the program, as it is installed.
    writeBytes(folder / "datapeek", "");
}

void MainTest::cancelWizard(platform::ScriptedServices& scripted)
{
    // Queues a scripted answer for the next modal Start window: Cancel is clicked rather than the
    // wizard being finished.
    scripted.onModal<mainwindow::Start>("Start", [](mainwindow::Start& wizard) { wizard.btnCancel.userClick(); });
}

std::filesystem::path MainTest::writeCompany(const std::string& name, int count)
{
    // The book is built over its own services, so nothing it shows while being filled is recorded
    // among the fixture's messages.
    platform::ScriptedServices quiet;
    core::Book book(quiet);
    FakeDataFileWindow window;
    // The fake window both hears the book's changes and is the window handed to SaveDataFile
    // below.
    book.changes.Subscribe(window);
    book.company.CompanyName = "Test Company";
    core::FilterStore& filters = book.ledger.Filters;
    filters.CurrentFilter.Name = "All Off";
    filters.CurrentFilter.Types = "PRIBYZ";
    core::StoreFilterSetup(book, filters.CurrentFilter);
    core::FilterSetup nothing;
    nothing.Name = "Nothing";
    core::StoreFilterSetup(book, nothing);
    const char* types[] = {"PAY", "RCP", "INV", "BIL"};
    const runtime::Date first = *runtime::Date::fromYmd(2025, 1, 1);
    // With count 3, record 0 is dated 01/Jan/2025 with type PAY, reference 000003 and ten pounds.
    // Record 2 is dated 03/Jan/2025 with type INV, reference 000001 and twelve pounds.
    for (int i = 0; i < count; ++i) {
        core::TransactionFields fields;
        fields.Date = runtime::format(runtime::Date(first.days() + i), "dd/Mmm/yyyy");
        fields.Type = types[i % 4];
        fields.Reference = runtime::format(count - i, "000000");
        fields.Bank = "BANK1";
        fields.VAT = "S";
        fields.Category = "SALE";
        fields.Memo = "Item " + std::to_string(i + 1);
        fields.Amount = core::MoneyOfPounds(10 + i);
        core::AddTransaction(book, fields, {});
    }
    const std::filesystem::path path = folder / name;
    // A failed save is recorded as a test failure, but the path is returned all the same.
    EXPECT_TRUE(datafile::SaveDataFile(path, book, window));
    return path;
}

void MainTest::writeSettings(const std::vector<std::string>& lines)
{
    std::string bytes;
    // The last line also ends with CR LF.
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    writeBytes(settingsFile(), bytes);
}

std::vector<std::string> MainTest::fullSettings(const std::filesystem::path& lastFile)
{
    return {"[Last File Name Section]", lastFile.string(), "[Fonts Section]", "COURIER NEW", "10", "000120", "000240",
            "[Grid Settings Section]", "000350", "000001", "000900", "000650", "000400", "000375", "002500", "001335",
            "001335", "000390", "000390", "000690", "000690", "000600", "000010", "[System Editor Section]", "DATAPEEK",
            "000000", "000600", "012000", "000700", "008400"};
}

std::string MainTest::gridRow(int row) const
{
    std::string text;
    // A TAB goes before every column but the first, so a row has GridColumnCount - 1 TABs.
    for (int col = 0; col < mainwindow::GridColumnCount; ++col)
        text += (col ? "\t" : "") + ui.QRYGrid.TextMatrix(row, col);
    return text;
}

std::vector<std::string> MainTest::gridPage() const
{
    std::vector<std::string> page;
    // Row 0, the heading, is skipped, so the page holds Rows() - 1 strings.
    for (int row = 1; row < ui.QRYGrid.Rows(); ++row)
        page.push_back(gridRow(row));
    return page;
}

std::vector<std::string> MainTest::newMessages(std::size_t before) const
{
    const std::vector<std::string> texts = services.messageTexts();
    // `before` must not exceed the number of messages shown so far; the texts from that index on
    // are copied.
    return {texts.begin() + static_cast<long>(before), texts.end()};
}
