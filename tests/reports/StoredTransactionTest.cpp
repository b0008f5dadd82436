#include <gtest/gtest.h>

#include <string>

#include "core/TransactionRecord.h"
#include "reports/StoredTransaction.h"

namespace {

std::string LineWithMemo(const std::string& memo)
{
    std::string line(core::RecordFixedLength, ' ');
    line.replace(core::RecordColumns::Memo.start - 1, memo.size(), memo);
    return line;
}

// A row is built cell by cell in one text: a memo cell flattens the line breaks of its own
// characters only, and a break its end cuts in half still shows as a blank.
TEST(MemoCell, AddedToARowFlattensOnlyItsOwnCharacters)
{
    std::string row = "Kept\xFC\xFD\t";
    reports::AppendMemoCell(row, LineWithMemo("Ab\xFC\xFD" "cd"), 6);
    row += '\t';
    reports::AppendMemoCell(row, LineWithMemo("Abc\xFC\xFD" "de"), 4);
    EXPECT_EQ(row, "Kept\xFC\xFD\tAb  cd\tAbc ");
}

} // namespace
