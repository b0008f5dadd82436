#pragma once

#include <filesystem>
#include <string>

namespace core {
class Book;
}

// Moving a date range of transactions out of the book into an archive file, and back. An archive is
// Windows-1252 text with CR LF: a head line, a line naming the range, then one stored transaction
// record per line. Reconciled amounts move into (and back out of) the bank accounts' start
// balances. Either run is whole or leaves the book (and any older file) as it was.
namespace datafile {

// A date field's text as a key "yyyymmdd"; a text that is no date comes back as it is.
std::string ArchiveDateKey(const std::string& text);

// Archives the live transactions dated fromText to toText (shown dates; an empty From starts at the
// first). True when the file is written and the book packed; false after "Archive error : ...",
// after the range message when a start balance would no longer keep to its column, or after
// "Abandoning Archive - transaction 000057 is not a whole record '...'" when a record of the range
// is one a restore would refuse. A refused archive writes nothing and leaves the book as it was.
bool ArchiveTransactions(const std::filesystem::path& path, const std::string& fromText, const std::string& toText,
                         core::Book& book);

// Adds every record of an archive back and takes back its balance changes, under a filter that
// passes every transaction, then puts the filter in force back and rebuilds the query index under
// it; PreviousFilter then holds that filter too. Empty lines are passed over; a line that is not
// one whole record (a file cut short), or a start balance that would no longer keep to its column,
// refuses the restore before anything is added. False after its message: the book is as it was,
// its transactions, balances, counters, codes and both filters, so its next save writes the same
// bytes. Showing the book afterwards is left to the caller, whatever the outcome.
bool RestoreArchiveFile(const std::filesystem::path& path, core::Book& book);

} // namespace datafile
