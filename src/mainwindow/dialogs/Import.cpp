/*
 * Runs one window in two modes: importing chosen parts of a Coinjar file, or archiving a date
 * range of transactions to a file. ShowToImport and ShowToArchive set mode_ and show the window.
 * Form_Load then shows the matching frame and names CmdImport for the mode; it either reads the
 * Coinjar file's first two lines or fills the dates from the current filter. CmdImport dispatches
 * on mode_ to RunImport or RunArchive, and on success each shows the book afresh through the host
 * and unloads the window.
 */
#include "mainwindow/dialogs/Import.h"

#include "core/Book.h"
#include "core/DateBox.h"
#include "core/DateText.h"
#include "datafile/Archive.h"
#include "datafile/CoinjarImport.h"
#include "mainwindow/dialogs/BookViewHost.h"
#include "runtime/Error.h"
#include "runtime/PathText.h"
#include "runtime/Text.h"

namespace mainwindow {

namespace {

constexpr const char* ImportCaption = "&Import";
constexpr const char* ArchiveCaption = "&Archive";

// A filter's stored date as shown; a date the filter leaves unset (blanks, or the zero characters
// of a set-up never filled) shows nothing.
std::string shownFilterDate(std::string_view ymd)
{
    // Any digit marks the date as set, so a stored date of only spaces shows as an empty box.
    const bool set = ymd.find_first_of("0123456789") != std::string_view::npos;
    return set ? core::FormatYmdAsDisplayDate(ymd) : "";
}

} // namespace

Import::Import(core::Book& book, const std::filesystem::path& importFilePath,
               const std::filesystem::path& archiveFilePath, core::DatePicker& calendar, BookViewHost& bookView)
    : Form(book.services(), "Import"), book_(book), importFilePath_(importFilePath),
      archiveFilePath_(archiveFilePath), calendar_(calendar), bookView_(bookView)
{
    setCaption("Import CJ File");
    Move(2400, 2000, 6000, 3400);
    designImport();
    designDates();
    CmdImport.Move(4560, 240, 1215, 375);
    CmdImport.setCaption(ImportCaption);
    CmdImport.Click = [this] { CmdImport_Click(); };
    CmdDone.Move(4560, 720, 1215, 375);
    CmdDone.setCaption("&Cancel");
    CmdDone.setCancel(true);
    CmdDone.Click = [this] { CmdDone_Click(); };
    endDesign();
}

void Import::designImport()
{
    FrameImport.Move(120, 120, 4200, 2700);
    FrameImport.setCaption("Import...");
    platform::CheckBox* boxes[] = {&ChkAccounts, &ChkCust, &ChkAnal, &ChkVAT, &ChkTrans};
    const char* captions[] = {"Bank Accounts", "Customers", "Categories", "VAT Codes", "Transactions"};
    // Box n sits at 300 + n * 360, so the fifth (n = 4) is at 1740, above the file label at 2160.
    for (int box = 0; box < 5; ++box) {
        boxes[box]->Move(240, 300 + box * 360, 2400, 300);
        boxes[box]->setCaption(captions[box]);
    }
    LabelCJFile.Move(240, 2160, 900, 240);
    LabelCJFile.setCaption("CJ File");
    LbLCJFile.Move(1200, 2160, 2880, 240);
    LbLCJFile.setUseMnemonic(false); // a line of the file, shown as it is
}

void Import::designDates()
{
    FrameDatesBetween.Move(120, 120, 4200, 2700);
    FrameDatesBetween.setCaption("Dates");
    LabelFrom.Move(240, 420, 900, 240);
    LabelFrom.setCaption("From");
    TextArchiveFrom.Move(1200, 360, 1500, 315);
    LabelTo.Move(240, 900, 900, 240);
    LabelTo.setCaption("To");
    TextArchiveTo.Move(1200, 840, 1500, 315);
    LabelFileName.Move(240, 1440, 900, 240);
    LabelFileName.setCaption("File Name");
    LblArchiveFile.Move(1200, 1440, 2880, 720);
    LblArchiveFile.setUseMnemonic(false); // a path, shown as it is
    core::WireDateBox(book_, TextArchiveFrom, &calendar_);
    core::WireDateBox(book_, TextArchiveTo, &calendar_);
}

void Import::ShowToImport(bool modal)
{
    // Form_Load reads mode_, so the mode is set before the window is shown.
    mode_ = Mode::Import;
    Show(modal);
}

void Import::ShowToArchive(bool modal)
{
    mode_ = Mode::Archive;
    Show(modal);
}

void Import::Form_Load()
{
    // Enter in the date boxes archives the range typed, as Enter presses every dialog's main
    // button; the import, which has no boxes, stays as it was.
    CmdImport.setDefault(mode_ == Mode::Archive);
    if (mode_ == Mode::Import) {
        setCaption("Import CJ File");
        FrameDatesBetween.setVisible(false);
        FrameImport.setVisible(true);
        CmdImport.setCaption(ImportCaption);
        for (platform::CheckBox* box : {&ChkAccounts, &ChkCust, &ChkAnal, &ChkVAT, &ChkTrans})
            box->setValue(0);
        // Cleared first, so a file that fails to open leaves an empty version, which RunImport
        // rejects as unknown.
        CoinjarVersionLine.clear();
        LbLCJFile.setCaption("");
        try {
            datafile::CoinjarFile file(importFilePath_);
            // The first line is kept as the version and the second is shown beside the CJ File
            // label.
            CoinjarVersionLine = file.readLine();
            LbLCJFile.setCaption(std::string(file.readLine()));
        } catch (const runtime::Error& error) {
            book_.messages.ShowErrorBox("Import error : " + error.description());
        }
    } else if (mode_ == Mode::Archive) {
        setCaption("Archive");
        FrameImport.setVisible(false);
        FrameDatesBetween.setVisible(true);
        CmdImport.setCaption(ArchiveCaption);
        const core::FilterSetup& filter = book_.ledger.Filters.CurrentFilter;
        TextArchiveFrom.setText(shownFilterDate(filter.FromDate.view()));
        TextArchiveTo.setText(shownFilterDate(filter.ToDate.view()));
        LblArchiveFile.setCaption(runtime::textOfPath(archiveFilePath_));
    }
}

void Import::CmdImport_Click()
{
    if (mode_ == Mode::Import)
        RunImport();
    else if (mode_ == Mode::Archive)
        RunArchive();
}

void Import::CmdDone_Click()
{
    Unload();
}

void Import::RunImport()
{
    const datafile::CoinjarChoices choices{ChkAccounts.Value() == 1, ChkCust.Value() == 1, ChkAnal.Value() == 1,
                                           ChkVAT.Value() == 1, ChkTrans.Value() == 1};
    // Trailing blanks are trimmed before the comparison; only "CJ4" and "CJ4/3" are recognised,
    // and the error shows the untrimmed line.
    const std::string version = runtime::rtrim(CoinjarVersionLine);
    bool imported = false;
    if (version == "CJ4") {
        imported = datafile::ImportCoinjar4File(book_, importFilePath_, choices);
    } else if (version == "CJ4/3") {
        imported = datafile::ImportCoinjar43File(book_, importFilePath_, choices);
    } else {
        book_.messages.ShowErrorBox("Unknown Coinjar Version - " + CoinjarVersionLine);
        return;
    }
    // A failed import keeps the window open for another try.
    if (!imported) {
        book_.messages.ShowErrorBox("Import Failed");
        return;
    }
    bookView_.ShowBookAfresh(GridStart::Kept);
    Unload();
}

void Import::RunArchive()
{
    // Enter presses Archive from a date box before it is left: its date is checked as leaving does.
    if (!core::CheckDateBoxes(book_.messages, {&TextArchiveFrom, &TextArchiveTo}))
        return;
    const std::string fromKey = datafile::ArchiveDateKey(TextArchiveFrom.Text());
    const std::string toKey = datafile::ArchiveDateKey(TextArchiveTo.Text());
    // The keys are compared as strings, so the form ArchiveDateKey gives them decides the order.
    if (toKey < fromKey) {
        book_.messages.Refuse("To Date is before From Date...", TextArchiveTo);
        return;
    }
    const std::string path = runtime::textOfPath(archiveFilePath_);
    std::error_code error;
    // If the existence check itself fails, the file counts as absent and the archive goes ahead
    // without asking.
    if (std::filesystem::exists(archiveFilePath_, error) &&
        book_.messages.AskYesNo("Are you sure you wish to overwrite File '" + path + "' ?") != platform::Answer::Yes)
        return;
    if (!datafile::ArchiveTransactions(archiveFilePath_, TextArchiveFrom.Text(), TextArchiveTo.Text(), book_)) {
        book_.messages.ShowErrorBox("Archive Failed");
        return;
    }
    // Only a successful archive refreshes the grid and closes the window.
    bookView_.ShowBookAfresh(GridStart::Kept);
    Unload();
}

} // namespace mainwindow
