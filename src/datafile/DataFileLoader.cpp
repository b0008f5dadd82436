/*
 * Loads a data file into the book. `openDataFile` reads the file whole and notes its identity and
 * its first line. `loadOpenedFile` checks that head and finds the version. It hands versions 2 and
 * 3 to their converters, or reads a current file fully into `DataFileContents`, which
 * `PutContentsIntoBook` then moves into the book, so a read that fails changes nothing. After a
 * successful load the book is marked unchanged, takes the path, has a current file's indexes
 * rebuilt from its table, and is shown; a repaired record then marks it changed again.
 */
#include "core/Book.h"
#include "core/BusyPointer.h"
#include "core/CodeTableEdits.h"
#include "core/DataFiles.h"
#include "core/IndexOperations.h"
#include "datafile/CodeMirrorText.h"
#include "datafile/DataFile.h"
#include "datafile/DataFileContents.h"
#include "datafile/DataFileWindow.h"
#include "datafile/OlderDataFile.h"
#include "runtime/FileIdentity.h"
#include "runtime/TextFile.h"
#include "runtime/Text.h"

namespace datafile {

namespace {

// Each line goes into `table`, and its mirror text into `mirror`, at the same position, so the two
// lists keep the same count and order.
void fillTable(platform::ListModel& table, platform::ListModel& mirror, const std::vector<std::string>& lines,
               std::string (*mirrorText)(const std::string&))
{
    for (const std::string& line : lines) {
        table.AddItem(line);
        mirror.AddItem(mirrorText(line));
    }
}

// The file read whole, once, what it was when it was read, and its first line: which kind of file
// this is.
struct OpenedFile {
    runtime::TextReader reader;
    std::optional<runtime::FileIdentity> identity;
    std::string firstLine;
};

// Any exception while identifying or reading the file is shown and answers nothing; the book is
// not touched.
std::optional<OpenedFile> openDataFile(const std::filesystem::path& path, core::Book& book)
{
    try {
        // Taken before the read: a change made while it reads then shows at the next save.
        std::optional<runtime::FileIdentity> identity = runtime::IdentityOfFile(path);
        runtime::TextReader reader(path);
        // As much as a message quotes: a file of one endless line is not copied whole.
        std::string firstLine = runtime::QuotedExcerpt(reader.peekLineView());
        return OpenedFile{std::move(reader), identity, std::move(firstLine)};
    } catch (const std::exception& error) {
        book.messages.ShowErrorBox(std::string("Error while attempting to determine Version of QB data file : ")
                                   + error.what());
        return std::nullopt;
    }
}

} // namespace

// The code lists are emptied and the change of rows announced before anything is refilled, so no
// window shows old rows beside new ones.
void PutContentsIntoBook(DataFileContents&& c, core::Book& book, DataFileWindow& window)
{
    core::ClearAllCodeLists(book);
    book.changes.Announce(core::BookChange::Rows);
    window.ResetGridRow();

    book.company = std::move(c.company);
    SetMainCaption(book, window);
    book.counters.TransactionNumberCounter = c.transactionNumberCounter;
    book.counters.InvoiceNumberCounter = c.invoiceNumberCounter;
    // A file that names neither order leaves the book's sort order as it was.
    if (c.order)
        book.ledger.SortOrder = *c.order;

    core::CodeTables& codes = book.codes;
    fillTable(codes.ListBankAccounts, codes.ComboBank, c.bankLines, BankMirrorText);
    fillTable(codes.ListVATCodes, codes.ComboVAT, c.vatLines, VatMirrorText);
    fillTable(codes.ListCustCodes, codes.ComboCustomer, c.customerLines, CustomerMirrorText);
    fillTable(codes.ListAnalCodes, codes.ComboAnal, c.categoryLines, CategoryMirrorText);
    // The four tables are announced once, after all are filled; the standing orders have no
    // mirror.
    core::AnnounceEveryCodeTable(book);
    for (const std::string& line : c.standingOrders)
        codes.ListSTOs.AddItem(line);

    core::Ledger& ledger = book.ledger;
    // The table takes the kept file text along with its lines, since the lines are views into that
    // text.
    ledger.Transactions.AdoptLines(std::move(c.transactionText), std::move(c.transactions));
    ledger.DateIndex.Assign(std::move(c.dateIndex));
    // A query index stored as the date index's lines again becomes a copy of the date index just
    // assigned.
    if (c.queryRepeatsDate)
        ledger.QueryIndex = ledger.DateIndex;
    else
        ledger.QueryIndex.Assign(std::move(c.queryIndex));
    window.setQueryScroll(c.scrollMax, c.scrollValue);

    ledger.Filters.CurrentFilter = c.currentFilter;
    ledger.Filters.PreviousFilter = c.previousFilter;
    // The list is cleared first so that loading never adds to the filter set-ups of the previous
    // book; each name goes into `Names` in the same order.
    ledger.Filters.ClearFilterSetupList();
    for (const core::FilterSetup& setup : c.namedFilters) {
        ledger.Filters.AppendFilterSetup(setup);
        ledger.Filters.Names.AddItem(setup.Name.str());
    }

    // The file's templates 1 to 4 sit at 0 to 3 in the contents and at 1 to 4 in the book.
    for (std::size_t i = 0; i < c.templates.size(); ++i)
        book.Templates[i + 1] = std::move(c.templates[i]);
}

namespace {

// Loads the opened file (the rest of LoadDataFile).
bool loadOpenedFile(const std::filesystem::path& path, OpenedFile& opened, core::Book& book, DataFileWindow& window)
{
    const std::string& firstLine = opened.firstLine;
    // Only the first four characters are compared, letter case ignored, so any "[Company Name ..."
    // head passes here.
    if (runtime::ucase(runtime::left(firstLine, 4)) != "[COM") {
        book.messages.ShowErrorBox("Not a Quillbook Data File : Expected [Company Name] section, found '" + firstLine
                                   + "'  - Aborting Load");
        return false;
    }
    const int version = core::GetDataFileVersion(firstLine);
    // Version 0 stands for a head whose version could not be read.
    if (version == 0) {
        book.messages.ShowErrorBox("Error : Unable to determine Version of Data File. Load Unsuccessful");
        return false;
    }
    const bool older = version == 2 || version == 3;
    RecordSummaries summaries;
    core::IndexesAsRead indexesAsRead;
    bool repaired = false;
    // A converter loads the book itself; the summaries and indexes stay empty, as its indexes are
    // built from its table.
    if (older) {
        const bool converted = version == 2 ? ConvertDataFileV2(path, opened.reader, opened.identity, book, window)
                                            : ConvertDataFileV3(path, opened.reader, opened.identity, book, window);
        if (!converted)
            return false;
    } else {
        std::optional<DataFileContents> contents = ReadCurrentDataFile(opened.reader, book);
        if (!contents)
            return false;
        // Taken before `contents` is moved into the book.
        repaired = !contents->repairedTransactions.empty();
        // Moved out before `PutContentsIntoBook` consumes `contents`, so they are still at hand
        // when `RepairIndexes` runs below.
        summaries = std::move(contents->transactionSummaries);
        indexesAsRead = {summaries, contents->liveTransactions};
        PutContentsIntoBook(std::move(*contents), book, window);
        // Without an identity no file is noted, so the next save has nothing to compare against.
        book.LastSeenDataFile.reset();
        if (opened.identity)
            book.LastSeenDataFile = core::DataFileOnDisk{path, *opened.identity};
    }
    // Reached only after a successful read or conversion: the book now matches the file.
    book.MarkUnchanged();
    window.setSaveItemEnabled(true);
    book.CurrentDataFilePath = path;
    // Indexes written by another program may disagree with the table; they are rebuilt rather than
    // trusted. A converted book's were built from its table.
    if (!older)
        core::RepairIndexes(book, indexesAsRead);
    // Set so the filtered view is rebuilt for the new transactions.
    book.ledger.Filters.FiltersChanged = true;
    window.ShowLoadedBook();
    // A record made whole as it was read differs from the file: the next save writes the repair.
    if (repaired)
        book.MarkChanged(core::BookChange::Transactions);
    return true;
}

} // namespace

bool LoadDataFile(const std::filesystem::path& path, core::Book& book, DataFileWindow& window)
{
    core::BusyPointer busy(book.services());
    std::optional<OpenedFile> file = openDataFile(path, book);
    // `loadOpenedFile` runs only when the file could be opened.
    return file && loadOpenedFile(path, *file, book, window);
}

bool LoadFileToOpen(std::filesystem::path& fileToOpen, core::Book& book, DataFileWindow& window)
{
    core::BusyPointer busy(book.services());
    std::optional<OpenedFile> file = openDataFile(fileToOpen, book);
    // Only a file that could not be opened is forgotten; one that opened but failed to load keeps
    // its name.
    if (!file) {
        fileToOpen.clear();
        return false;
    }
    return loadOpenedFile(fileToOpen, *file, book, window);
}

void SetMainCaption(core::Book& book, DataFileWindow& window)
{
    // The caption reads as the product title, " : ", then the company name without its trailing
    // blanks.
    window.setCaption(std::string(core::ProductTitle) + " : " + runtime::rtrim(book.company.CompanyName.view()));
}

} // namespace datafile
