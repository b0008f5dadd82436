/*
 * Tests the round trip of a filter setup through WriteFilterSetupBlock and ReadFilterSetupBlock,
 * and checks the exact bytes written. Those are CRLF-ended lines, a name padded to twenty
 * characters, and numbers with a place for their sign. Hand-built blocks are also fed to the
 * reader. They are padded to FilterSetupBlockLineCount lines with " 0", so only the lines under
 * test vary.
 */
#include <gtest/gtest.h>

#include "support/FileBytes.h"
#include "support/TempFolder.h"
#include "datafile/FilterSetupBlock.h"

using namespace datafile;

namespace {

// Opens a reader on the file and parses one block from its start, as a data file read would.
core::FilterSetup readBlock(const std::filesystem::path& path)
{
    runtime::TextReader in(path);
    return ReadFilterSetupBlock(in);
}

} // namespace

TEST(FilterSetupBlock, WritesFixedTextsAsHeldAndNumbersSigned)
{
    TempFolder folder;
    core::FilterSetup setup;
    setup.Name = "Big";
    setup.DateOn = core::FlagTrue;
    setup.FromDate = "20240401";
    setup.AmountOp = core::OperatorCode(core::AmountOperator::Greater);
    setup.Amount = core::Money::FromPence(-50);
    const auto path = folder / "block.txt";
    {
        runtime::TextWriter out(path);
        WriteFilterSetupBlock(out, setup);
        out.close();
    }
    const std::string bytes = readBytes(path);
    // The name is padded with blanks to twenty characters before its CRLF: three letters and
    // seventeen blanks make the first 22 bytes.
    EXPECT_EQ(bytes.substr(0, 22), "Big                 \r\n");
    // The true date flag is written as -1. ToDate, never set, comes out as eight NUL bytes, as the
    // setup holds it, rather than as blanks.
    EXPECT_NE(bytes.find("\r\n-1\r\n20240401\r\n" + std::string(8, '\0') + "\r\n"), std::string::npos);
    // A positive number keeps a leading blank where a minus sign would go, as the operator code "
    // 3" shows. Minus fifty pence is written -.5, with no leading zero and no trailing zero.
    EXPECT_NE(bytes.find("\r\n 3\r\n-.5\r\n"), std::string::npos);
    EXPECT_EQ(readBlock(path), setup);
}

TEST(FilterSetupBlock, SixCharacterDatesGetTheirCentury)
{
    TempFolder folder;
    const auto path = folder / "block.txt";
    std::string bytes = std::string(20, ' ') + "\r\n-1\r\n990101\r\n051231\r\n";
    // The name, the flag and the two dates fill the first four lines. Every later line up to the
    // block's count is " 0".
    for (int i = 4; i < FilterSetupBlockLineCount; ++i)
        bytes += " 0\r\n";
    writeBytes(path, bytes);
    const auto setup = readBlock(path);
    EXPECT_EQ(setup.FromDate.str(), "19990101");
    EXPECT_EQ(setup.ToDate.str(), "20051231");
}

TEST(FilterSetupBlock, ADamagedNameIsReadAsBlankAndAClearedOneIsKept)
{
    TempFolder folder;
    const auto path = folder / "block.txt";
    // An all-NUL name is kept as a cleared name. A name mixing text with NULs, or holding a
    // control byte, a tab or DEL, reads as twenty blanks. A byte above 127 counts as text, so that
    // name is kept and padded to twenty.
    const struct {
        std::string line;
        std::string name;
    } cases[] = {
        {std::string(20, '\0'), std::string(20, '\0')},
        {"Sales" + std::string(15, '\0'), std::string(20, ' ')},
        {std::string("Cash") + '\x01' + "book", std::string(20, ' ')},
        {"Tab\there", std::string(20, ' ')},
        {"Old\x7F", std::string(20, ' ')},
        {"Caf\xE9 sales", "Caf\xE9 sales" + std::string(10, ' ')},
    };
    // Each case writes its own file, with the name line followed by " 0" lines, so only the name
    // differs between cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        std::string bytes = c.line + "\r\n";
        for (int i = 1; i < FilterSetupBlockLineCount; ++i)
            bytes += " 0\r\n";
        writeBytes(path, bytes);
        EXPECT_EQ(readBlock(path).Name.str(), c.name);
    }
}
