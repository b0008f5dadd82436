#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/CompanyDetails.h"
#include "core/FilterSetup.h"
#include "core/IndexOperations.h"
#include "core/TemplateRecord.h"
#include "core/TransactionTable.h"
#include "core/TransactionIndex.h"

namespace core {
class Book;
}

namespace runtime {
class TextReader;
}

namespace datafile {

class DataFileWindow;

using RecordSummaries = runtime::LargeTable<core::RecordSummary>;
using TransactionLines = core::TransactionTable::Lines;

// Everything a data file holds, read in full before any of it goes into the book.
struct DataFileContents {
    core::CompanyDetails company;
    double transactionNumberCounter = 0;
    double invoiceNumberCounter = 0;
    std::optional<core::QueryOrder> order; // none when the file names neither order
    std::vector<std::string> bankLines;
    std::vector<std::string> vatLines;
    std::vector<std::string> customerLines;
    std::vector<std::string> categoryLines;
    std::vector<std::string> standingOrders;
    std::shared_ptr<const void> transactionText; // keeps the file as read, where the transactions lie
    TransactionLines transactions;
    RecordSummaries transactionSummaries; // of each transaction, where the indexes are kept
    std::size_t liveTransactions = 0;     // how many of those are live
    // The records, as the file holds them, that were made whole where their split tail was not;
    // the transactions hold them repaired.
    std::vector<std::string_view> repairedTransactions;
    core::IndexEntries dateIndex;
    core::IndexEntries queryIndex; // none where it repeats the date index:
    bool queryRepeatsDate = false; // the query index was stored as the date index's lines again
    int scrollMax = 0;
    int scrollValue = 0;
    core::FilterSetup currentFilter;
    core::FilterSetup previousFilter;
    std::vector<core::FilterSetup> namedFilters;
    std::array<core::TemplateRecord, 4> templates; // templates 1 to 4
};

// How a data file is read: the layout of its version (2, 3 or 2000), the messages of its first head
// and of a run-time error, and which parts are wanted. Index lines not kept are read and skipped;
// without templates reading ends after the filter set-ups. A version 2 or 3 file's transactions
// are left as the older records, to be converted.
struct DataFileLayout {
    int version = 2000;
    std::string_view headMessage;
    std::string_view errorPrefix;
    bool keepsIndexes = true;
    bool readsTemplates = true;
};

inline constexpr DataFileLayout CurrentLayout{
    2000, "Not a Quillbook Data File : Expected [Company Name V2000] section, found '",
    "Error while loading Ver 2000 file : ", true, true};

// Reads a data file of `layout` from its first line on. Nothing when it failed; every failure has
// been reported. A current record whose split tail is not the entries its count names is made
// whole (core::WithWholeSplitTail) and, once the file is read, told in the repair box.
std::optional<DataFileContents> ReadDataFileContents(runtime::TextReader& in, core::Book& book,
                                                     const DataFileLayout& layout);

// Reads a current-format file from its first line on. Nothing when it failed; every failure has
// been reported.
std::optional<DataFileContents> ReadCurrentDataFile(runtime::TextReader& in, core::Book& book);

// Replaces the book's contents with the file's: the lists, their mirrors and copies are emptied
// first and refilled, and the windows' copies are marked for refilling.
void PutContentsIntoBook(DataFileContents&& contents, core::Book& book, DataFileWindow& window);

} // namespace datafile
