#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Money.h"

namespace core {

class Book;

// A transaction is stored as one fixed-width line: a 156-character fixed part, then the split tail.
// Columns are 1-based.
struct RecordColumn {
    int start;
    int width;
};

namespace RecordColumns {
inline constexpr RecordColumn Number{1, 6};
inline constexpr RecordColumn Date{7, 8}; // "yyyymmdd"
inline constexpr RecordColumn Reference{15, 6};
inline constexpr RecordColumn Bank{21, 6};
inline constexpr RecordColumn Customer{27, 6};
inline constexpr RecordColumn VAT{33, 3};
inline constexpr RecordColumn Category{36, 4};
inline constexpr RecordColumn Type{40, 3};
inline constexpr RecordColumn Memo{43, 74};
inline constexpr RecordColumn Amount{117, 11}; // unsigned "00000000.00"; the type gives the sign
inline constexpr RecordColumn Reconciled{128, 1};
inline constexpr RecordColumn Paid{129, 1};
inline constexpr RecordColumn Deleted{130, 1};
inline constexpr RecordColumn AmountPaid{131, 11}; // "00000000.00"
inline constexpr RecordColumn VATAmount{142, 11};  // signed "#######0.00" right-aligned
inline constexpr RecordColumn SplitCount{153, 3};  // "000"
inline constexpr RecordColumn EEC{156, 1};
} // namespace RecordColumns

inline constexpr int RecordFixedLength = 156;
// The older data files stored the date as "yymmdd", so every later column lies two places earlier.
inline constexpr int OlderRecordFixedLength = 154;

// The fields of one transaction that are no text.
struct TransactionAmountsAndFlags {
    Money Amount;
    bool Reconciled = false;
    bool Paid = false;
    bool Deleted = false;
    Money AmountPaid;
    Money VATAmount;
    std::int16_t SplitCount = 0;
    bool EEC = false;
};

// The fields of one transaction, its texts held as `Text`.
template <class Text> struct TransactionFieldsOf : TransactionAmountsAndFlags {
    Text Number;    // 6
    Text Date;      // 11
    Text Reference; // 6
    Text Bank;      // 6
    Text Customer;  // 6
    Text VAT;       // 3
    Text Category;  // 4
    Text Type;      // 3: "PAY", "RCP", "XFR", "INV", "BIL"
    Text Memo;      // 74
};

// One transaction unpacked for editing. Text fields are stored blank-padded (or cut) to their
// widths; Date holds the shown form "dd/Mmm/yyyy".
struct TransactionFields : TransactionFieldsOf<std::string> {};

// The same with views of texts kept elsewhere, of any length: each is cut or blank-padded to its
// column as the record is written, so a record is assembled from text read whole (an imported
// file) without a copy of each field first.
struct TransactionFieldViews : TransactionFieldsOf<std::string_view> {};
// The fields of the views, each text cut or blank-padded to its width.
TransactionFields FixedWidthFields(const TransactionFieldViews& views);

// The record of `fields` with `splitTail` appended (whatever SplitCount says: a new transaction
// has an empty tail, a parsed and changed one the tail its parse returned). A negative Amount is
// made positive in the caller's fields. When a value does not fit its columns (an amount of
// 100,000,000 or more, a negative amount paid, a VAT amount outside -9,999,999.99 to
// 99,999,999.99, a split count outside 0-999, a number of seven digits, a date that does not read)
// the fixed part is reported as over-long and nothing is returned: the caller must not store it.
std::optional<std::string> AssembleTransactionRecord(Book& book, TransactionFields& fields, std::string_view splitTail);
// The same record appended to `text`, for records gathered by the thousand: false, with `text` as
// it was, where AssembleTransactionRecord gives nothing.
bool AppendTransactionRecord(Book& book, TransactionFields& fields, std::string_view splitTail, std::string& text);
// The same from views; a negative Amount is written as it would be made positive.
bool AppendTransactionRecord(Book& book, const TransactionFieldViews& fields, std::string_view splitTail,
                             std::string& text);

// Marks an over-long record of a converted file, so the converter can find it by its first byte.
inline constexpr char OverLongRecordMarker = '\xBB';

// The same for the converters of older data files: an over-long record is reported likewise and
// returned with OverLongRecordMarker ("»", byte 187) in front, so the converter can recognise,
// drop and log it.
std::string AssembleTransactionRecordMarked(Book& book, TransactionFields& fields, std::string_view splitTail);

// A record unpacked: its fields and its split tail (empty when its split count is 0), which
// assembling it again takes back.
struct ParsedTransaction {
    TransactionFields Fields;
    std::string SplitTail;
};

// The fields and split tail of a record. Missing columns read as blanks or zero.
ParsedTransaction ParseTransactionRecord(std::string_view line);

// The same for a record of the older data files, whose tail stops four characters before the
// line's end. A line too short for that has lost its splits: its tail is empty whatever its count
// says, and its converter repairs it (WholeSplitTail.h).
ParsedTransaction ParseOldTransactionRecord(std::string_view line);

// What ParseTransactionRecord and AssembleTransactionRecord together make of a stored record,
// made by copying when its fixed part is already in the form assembly writes (every amount and the
// split count written as assembly writes them, every flag "Y" or blank, a real date of a four-digit
// year): only the tail rule of the parse then applies. A non-empty `number` (at most 6 characters)
// takes the place of the record's own. Nothing for any other line: the caller parses and
// assembles it, which also reports what does not fit. For records handled by the thousand.
std::optional<std::string> RecordInStoredForm(std::string_view line, std::string_view number = {});
// The same for a record of the older data files (ParseOldTransactionRecord, then
// AssembleTransactionRecordMarked), appended to `text`, for a converter that gathers its records
// in one text: its date takes its century. False, with nothing appended, where RecordInStoredForm
// would give nothing, and also for a line whose split tail needs the repair.
bool AppendOldRecordInStoredForm(std::string& text, std::string_view line);

} // namespace core
