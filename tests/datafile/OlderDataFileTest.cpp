/*
 * Tests opening data files of the two older versions. LoadDataFile converts them, showing a box
 * for each record it repairs or reports before it goes on. It keeps a copy of the old bytes beside
 * the file, under the first free name with the old version's extension, and saves the converted
 * book over the original. Each run is appended to QBERRORS.TXT in the working folder. Failures
 * before the converted file is in place must leave the old file, the loaded book and its path as
 * they were; faults after it must not undo the conversion. KeepCopyOfOldFile and DropCopyOfOldFile
 * are also tested directly for naming, linking against writing, reuse of a leftover copy, and
 * permissions.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "FakeDataFileWindow.h"
#include "core/BookTest.h"
#include "datafile/DataFile.h"
#include "datafile/OldFileCopy.h"
#include "runtime/FileFaults.h"
#include "runtime/FileIdentity.h"
#include "runtime/PathText.h"
#include "runtime/Text.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

namespace {

const std::filesystem::path Older = std::filesystem::path(QB_TEST_DATA) / "older";
const std::filesystem::path Company = std::filesystem::path(QB_TEST_DATA) / "company.QBD";

// The rule of eighty hyphens that opens and closes each conversion run in the log.
const std::string Hyphens(80, '-');

class OlderDataFileTest : public BookTest {
protected:
    // The clock is fixed so the log's time stamps can be compared exactly. The window's folder is
    // the temporary folder, where the log is written.
    OlderDataFileTest()
    {
        book.changes.Subscribe(window);
        window.folder = folder.path();
        services.setNow(*runtime::Date::fromYmd(2025, 6, 15));
    }

    // A copy of the fixture in the test's folder, as the user would open it.
    std::filesystem::path copyOf(const std::string& name)
    {
        // The conversion saves over the file and keeps its copy beside it, so working on a copy in
        // the temporary folder leaves the fixture untouched.
        const auto path = folder / name;
        writeBytes(path, readBytes(Older / name));
        return path;
    }

    bool load(const std::filesystem::path& path) { return datafile::LoadDataFile(path, book, window); }
    void answerBoxes(int count)
    {
        for (int i = 0; i < count; ++i)
            services.answerMessageBox(platform::Answer::OK);
    }
    // The whole log, with every run appended so far.
    std::string log() const { return readBytes(folder / "QBERRORS.TXT"); }

    TempFolder folder;
    FakeDataFileWindow window;
};

// Returns the text of the box at the given position, or empty when fewer boxes were shown, so a
// short count fails the comparison instead of reading past the end.
std::string boxText(const platform::ScriptedServices& services, std::size_t at)
{
    return at < services.messageBoxes().size() ? services.messageBoxes()[at].box.text : "";
}

TEST_F(OlderDataFileTest, Version2ConvertsSavesOverItselfAndKeepsTheOldFile)
{
    const auto path = copyOf("v2.QBD");
    const std::string oldBytes = readBytes(path);
    // Three OK answers are queued, one for each box the v2 load shows.
    answerBoxes(3); // the split repair, then the two plain boxes
    ASSERT_TRUE(load(path));

    ASSERT_EQ(services.messageBoxes().size(), 3u);
    EXPECT_EQ(services.messageBoxes()[0].box.title, "Transaction Split Error") << "the 156-character line lost its splits";
    const platform::MessageBox& converting = services.messageBoxes()[1].box;
    EXPECT_EQ(converting.text, "Converting your data to Year 2000 format\rThis may take some time.......\r\r"
                               "Press ENTER to begin the conversion");
    EXPECT_EQ(converting.title, "Quillbook 2000-32");
    EXPECT_EQ(converting.icon, platform::Icon::None);
    EXPECT_EQ(boxText(services, 2), "Your data has been converted for Year 2000 compatablilty.\r"
                                    "Your old file has been saved with the extension .QB2");
    // No program is started, since the log is shown to the user only when records are dropped.
    EXPECT_TRUE(services.startedPrograms().empty()) << "no record was dropped";

    // The copy takes the lower-case extension .qb2, though the box names .QB2, and it holds the
    // old bytes unchanged.
    EXPECT_EQ(readBytes(folder / "v2.qb2"), oldBytes);
    EXPECT_EQ(readBytes(path).substr(0, 22), "[Company Name V2000]\r\n");

    ASSERT_EQ(book.ledger.Transactions.UpperBound(), 4);
    // The first record's old six-digit date now has its century, as eight digits after the
    // six-digit record number.
    EXPECT_EQ(book.ledger.Transactions.Line(1).substr(0, 20), "00000119991231CHQ1  ");
    EXPECT_EQ(book.ledger.Transactions.Line(2).substr(6, 8), "20050102");
    // A split record is its 156-character base followed by two split entries of 51 characters
    // each.
    EXPECT_EQ(book.ledger.Transactions.Line(3).size(), 156u + 2 * 51) << "the split tail carries over without the four blanks";
    const std::string repaired(book.ledger.Transactions.Line(4));
    // Characters 152 to 154 hold the split count, which is zero in the repaired record.
    EXPECT_EQ(repaired.substr(152, 3), "000") << "the repaired record counts no split it lost";
    EXPECT_EQ(repaired.size(), 156u);
    EXPECT_EQ(book.ledger.DateIndex.UpperBound(), 4);
    EXPECT_EQ(book.counters.TransactionNumberCounter, 30);
    EXPECT_EQ(book.counters.InvoiceNumberCounter, 9);
    ASSERT_EQ(book.codes.ListSTOs.ListCount(), 1);
    // Each standing order is 154 characters long once converted.
    EXPECT_EQ(book.codes.ListSTOs.List(0).size(), 154u);
    EXPECT_EQ(book.codes.ListSTOs.List(0).substr(0, 21), "15 RENT01            ") << "10 blanks after the tenth character";
    EXPECT_EQ(book.company.CompanyAddress, "");
    EXPECT_EQ(book.company.CompanyPhone, "");
    EXPECT_EQ(book.company.LoadCounter, 0) << "not the previous company's counter";
    ASSERT_EQ(book.ledger.Filters.Count(), 1);
    EXPECT_EQ(book.ledger.Filters.At(1).FromDate.str(), "19991231");
    EXPECT_EQ(book.ledger.Filters.At(1).ToDate.str(), "20050101");
    // Just after the conversion's save, the book is unchanged and its current path is the
    // converted file.
    EXPECT_FALSE(book.Changed());
    EXPECT_EQ(book.CurrentDataFilePath, path);

    // The logged original is the old 156-character record found by its leading number 000004.
    const std::string lostSplits = oldBytes.substr(oldBytes.find("000004050104"), 156);
    // A run is the rule, a heading with the path and time, each error with its original and
    // repaired record, then the finishing line and the rule again.
    const std::string expectedLog = Hyphens + "\r\nConverting QB2 file: " + runtime::textOfPath(path)
                                    + " : 15/06/2025 00:00:00\r\n\r\nQB2 File Conversion error - Original record:\r\n"
                                    + lostSplits + "\r\nRepaired Record:\r\n" + repaired
                                    + "\r\n\r\nErrors found. Conversion finished at 15/06/2025 00:00:00\r\n" + Hyphens
                                    + "\r\n";
    EXPECT_EQ(log(), expectedLog);

    // The converted file opens as a current one, with nothing to convert.
    const std::size_t boxesBefore = services.messageBoxes().size();
    // Loading the saved file again shows no box and leaves the log as it was, since the file is
    // already current.
    ASSERT_TRUE(load(path));
    EXPECT_EQ(services.messageBoxes().size(), boxesBefore);
    EXPECT_EQ(book.ledger.Transactions.Line(1).substr(0, 20), "00000119991231CHQ1  ");
    EXPECT_EQ(log(), expectedLog);
}

// An older split record whose line ends with its last entry, without the four characters that
// followed the tail, converts with that entry's filler cut off: the record gets it back after the
// repair box, and the log tells of it instead of "No errors found".
TEST_F(OlderDataFileTest, ASplitTailCutShortByTheConversionIsRepairedAndLogged)
{
    const auto path = copyOf("v2.QBD");
    std::string oldBytes = readBytes(path);
    // The last split entry ends twelve characters after the start of its amount text. The four
    // characters after it are erased.
    const std::size_t lastEntryEnd = oldBytes.find("23.00ZER    ") + 12;
    oldBytes.erase(lastEntryEnd, 4);
    writeBytes(path, oldBytes);
    // The box and the log quote the line as read, from its start to the cut end.
    const std::size_t lineStart = oldBytes.rfind("\r\n", lastEntryEnd - 1) + 2;
    const std::string cut = oldBytes.substr(lineStart, lastEntryEnd - lineStart);
    // Four boxes: the repair of the cut record, the repair of the record that lost its splits,
    // then the two plain boxes.
    answerBoxes(4);

    ASSERT_TRUE(load(path));

    ASSERT_EQ(services.messageBoxes().size(), 4u);
    EXPECT_EQ(services.messageBoxes()[0].box.title, "Transaction Split Error");
    EXPECT_EQ(boxText(services, 0), "Transaction Split Error in the following Record - Please make a note of the "
                                    "Record:\n\nPress OK to REPAIR the record.\n\n"
                                        + cut);
    EXPECT_EQ(services.messageBoxes()[1].box.title, "Transaction Split Error") << "the record that lost its splits";
    const std::string repaired(book.ledger.Transactions.Line(3));
    EXPECT_EQ(repaired.size(), 156u + 2 * 51);
    // The second split entry, from 44 characters in, ends as "ZER" and four blanks again, so its
    // filler is back.
    EXPECT_EQ(repaired.substr(156 + 51 + 44), "ZER    ");
    EXPECT_EQ(readBytes(path), readBytes(Older / "v2-converted.QBD")) << "as the file whose line kept its four characters";
    EXPECT_TRUE(services.startedPrograms().empty()) << "no record was dropped";

    const std::string text = log();
    EXPECT_NE(text.find("QB2 File Conversion error - Original record:\r\n" + cut + "\r\nRepaired Record:\r\n" + repaired
                        + "\r\n\r\n"),
              std::string::npos);
    EXPECT_EQ(text.find("No errors found"), std::string::npos);
    EXPECT_EQ(text.find("Notes on parts of the record structure:"), std::string::npos) << "nothing was removed";
    EXPECT_NE(text.find("Errors found. Conversion finished at 15/06/2025 00:00:00\r\n" + Hyphens + "\r\n"),
              std::string::npos);
}

TEST_F(OlderDataFileTest, Version3DropsBadRecordsLogsThemAndShowsTheLog)
{
    const auto path = copyOf("v3.QBD");
    const std::string oldBytes = readBytes(path);
    // Five boxes: two about records, the converting box, the success box and the dropped-records
    // box.
    answerBoxes(5);
    ASSERT_TRUE(load(path));

    const std::vector<std::string> texts = services.messageTexts();
    ASSERT_EQ(texts.size(), 5u);
    // The first box reports the length of a record assembled from the old file.
    EXPECT_EQ(texts[0].substr(0, 40), "Assembled field is  159 bytes long:- [00");
    EXPECT_EQ(texts[3], "Your data has been converted for Year 2000 compatablilty.\r"
                        "Your old file has been saved with the extension .QB3");
    const std::string logPath = runtime::textOfPath(folder / "QBERRORS.TXT");
    EXPECT_EQ(texts[4], "Errors were encountered during the conversion of the file. It is unlikely that the bad record(s) "
                        "were visible in your QB3 Accounts.\r\rThe bad record(s) have been removed and have been placed "
                        "in the file '"
                            + logPath + "'.\r\rPlease check that your QBMAIN accounts balance with your QB3 accounts.");
    EXPECT_EQ(services.messageBoxes()[4].box.icon, platform::Icon::Exclamation);
    // The dropped-records box carries the exclamation icon. A program is then started once, with a
    // command line naming the log's path.
    ASSERT_EQ(services.startedPrograms().size(), 1u);
    EXPECT_EQ(services.startedPrograms()[0].commandLine, "Notepad.exe " + logPath);

    ASSERT_EQ(book.ledger.Transactions.UpperBound(), 3) << "the good record after the bad ones takes their place";
    EXPECT_EQ(book.ledger.Transactions.Line(3).substr(0, 6), "000015");
    // The address keeps its line breaks as CRLF. The load counter and the template text come from
    // the v3 file, not from a new book.
    EXPECT_EQ(book.company.CompanyAddress, "1 High Street\r\nLeeds\r\nLS1 1AA");
    EXPECT_EQ(book.company.LoadCounter, 42);
    EXPECT_EQ(book.Templates[core::SimpleInvoice].Objects[1].Text, "~TG\r\n~AD");
    EXPECT_EQ(readBytes(folder / "v3.qb3"), oldBytes);

    const std::string text = log();
    // The log quotes each dropped record as read and as converted, and ends the run with notes on
    // the record layout before the finishing line.
    EXPECT_NE(text.find("QB3 File Conversion error - Original record:\r\n00001399AB31"), std::string::npos);
    EXPECT_NE(text.find("Converted Record:\r\n000013"), std::string::npos);
    EXPECT_NE(text.find("Characters in positions 7 to 14 are the date - QBMAIN (Converted Records)\r\n"
                        "Errors found. Conversion finished at 15/06/2025 00:00:00\r\n"
                        + Hyphens + "\r\n"),
              std::string::npos);
}

TEST_F(OlderDataFileTest, TwoConversionsLeaveTwoRunsInTheLog)
{
    const auto first = copyOf("v2.QBD");
    answerBoxes(3);
    ASSERT_TRUE(load(first));
    const std::string afterOne = log();
    const auto second = folder / "again.QBD";
    writeBytes(second, readBytes(Older / "v2.QBD"));
    answerBoxes(3);
    ASSERT_TRUE(load(second));
    // The second run is appended after the first and leaves the earlier text byte for byte.
    EXPECT_EQ(log().substr(0, afterOne.size()), afterOne);
    EXPECT_NE(log().find("Converting QB2 file: " + runtime::textOfPath(second)), std::string::npos);
}

TEST_F(OlderDataFileTest, AFailedConversionLeavesBookAndOldFileAsTheyWere)
{
    // A current file is loaded first, so each failure can be checked against the book and path it
    // must leave.
    ASSERT_TRUE(datafile::LoadDataFile(Company, book, window));
    const std::string nameBefore = book.company.CompanyName.str();

    const std::string v3 = readBytes(Older / "v3.QBD");
    const std::string v2 = readBytes(Older / "v2.QBD");
    {
        // A wrong statistics head.
        const auto path = folder / "wrong.QBD";
        std::string bytes = v3;
        // The replacement head has the same length, so the rest of the file is unchanged.
        bytes.replace(bytes.find("[Statistics]"), 12, "[Stuff]     ");
        writeBytes(path, bytes);
        answerBoxes(1);
        EXPECT_FALSE(load(path));
        EXPECT_EQ(boxText(services, services.messageBoxes().size() - 1),
                  "Expected [Statistics] section, found '[Stuff]     '  - Aborting Load");
        EXPECT_EQ(readBytes(path), bytes);
        // The file is byte-for-byte as written and no copy is left beside it.
        EXPECT_FALSE(std::filesystem::exists(folder / "wrong.qb3"));
    }
    {
        // A file cut short.
        const auto path = folder / "cut.QBD";
        // The file ends before its filter settings, so the reader runs out of input.
        writeBytes(path, v2.substr(0, v2.find("[Filter Settings]")));
        answerBoxes(1);
        EXPECT_FALSE(load(path));
        EXPECT_EQ(boxText(services, services.messageBoxes().size() - 1),
                  "Error while loading Ver 2 file : Input past end of file");
    }
    {
        // The save fails (the converted file is larger than the copy): no success box, the old file
        // and the book stay.
        const auto path = folder / "big.QBD";
        writeBytes(path, v2);
        answerBoxes(3);
        {
            // The limit is scoped so it is lifted before the checks read files. Ten bytes of room
            // let the copy be made but not the larger converted file.
            const FileSizeLimit limit(v2.size() + 10);
            EXPECT_FALSE(load(path));
        }
        const std::string last = boxText(services, services.messageBoxes().size() - 1);
        EXPECT_EQ(last.substr(0, 13), "Save error : ");
        EXPECT_EQ(readBytes(path), v2);
        EXPECT_FALSE(std::filesystem::exists(folder / "big.qb2")) << "the copy made for the failed save is gone";
    }
    // After all three failures, the book still holds the company file and its path.
    EXPECT_EQ(book.company.CompanyName.str(), nameBefore);
    EXPECT_EQ(book.ledger.Transactions.UpperBound(), 3);
    EXPECT_EQ(book.CurrentDataFilePath, Company);
}

// Another program writes to the old file while the conversion's first box waits: its change is in
// neither the converted book nor the copy of the bytes read, so the file is written over only when
// the user says so, as any save over a changed file.
TEST_F(OlderDataFileTest, AnOldFileChangedWhileTheConversionWaitsIsWrittenOverOnlyWhenTheUserSaysSo)
{
    const std::string v2 = readBytes(Older / "v2.QBD");
    const std::string appended = "A LINE ANOTHER PROGRAM ADDED\r\n";
    // Runs once refusing the overwrite and once accepting it, each on a file of its own.
    for (const platform::Answer answer : {platform::Answer::No, platform::Answer::Yes}) {
        SCOPED_TRACE(answer == platform::Answer::Yes ? "overwritten" : "kept");
        const auto path = folder / (answer == platform::Answer::Yes ? "yes.QBD" : "no.QBD");
        writeBytes(path, v2);
        services.answerMessageBox(platform::Answer::OK); // the split repair
        // Answering the converting box also appends a line to the old file, so the save finds the
        // file changed since it was read.
        services.answerMessageBox(platform::Answer::OK, [&] { writeBytes(path, v2 + appended); });
        // Answers the overwrite question that follows the converting box.
        services.answerMessageBox(answer);
        if (answer == platform::Answer::Yes)
            services.answerMessageBox(platform::Answer::OK); // the conversion's end
        const std::size_t before = services.messageBoxes().size();
        EXPECT_EQ(load(path), answer == platform::Answer::Yes);
        // The overwrite question is the third box of this load, after the repair box and the
        // converting box.
        EXPECT_EQ(boxText(services, before + 2), "The file '" + runtime::textOfPath(path)
                                                     + "' has been changed by another program since it was loaded "
                                                       "or saved here. Do you wish to overwrite it?");
        if (answer == platform::Answer::No) {
            EXPECT_EQ(readBytes(path), v2 + appended);
            // Refusing ends the load. The file keeps the appended line, no further box is shown,
            // and the book does not switch to the file.
            EXPECT_EQ(services.messageBoxes().size(), before + 3) << "nothing was converted, and nothing more said";
            EXPECT_NE(book.CurrentDataFilePath, path);
        } else {
            EXPECT_EQ(readBytes(path).substr(0, 22), "[Company Name V2000]\r\n");
            EXPECT_EQ(book.CurrentDataFilePath, path);
        }
    }
    // Every queued answer was taken in both runs, so no box was shown or skipped beyond those
    // expected.
    EXPECT_TRUE(services.allScriptsUsed());
}

TEST_F(OlderDataFileTest, TheCopyKeepsTheOldBytesAfterTheConvertedFileIsSavedOverTheOriginal)
{
    const auto path = copyOf("v3.QBD");
    const std::string oldBytes = readBytes(path);
    // A file already under the copy's first name is kept. The copy takes the numbered name, and
    // the success box names it in full rather than by its extension.
    writeBytes(folder / "v3.qb3", "an earlier copy\r\n");
    answerBoxes(5);
    ASSERT_TRUE(load(path));

    EXPECT_EQ(readBytes(folder / "v3.qb3"), "an earlier copy\r\n") << "an earlier copy is never replaced";
    EXPECT_EQ(readBytes(folder / "v3.1.qb3"), oldBytes);
    EXPECT_EQ(boxText(services, 3), "Your data has been converted for Year 2000 compatablilty.\r"
                                    "Your old file has been saved as '"
                                        + runtime::textOfPath(folder / "v3.1.qb3") + "'");
    EXPECT_EQ(readBytes(path), readBytes(Older / "v3-converted.QBD"));
}

TEST_F(OlderDataFileTest, ConvertedFilesEqualTheirCurrentFormByteForByte)
{
    // The v2 book keeps the templates a new book holds; v3 brings its own.
    const struct {
        const char* old;
        const char* current;
        int boxes;
    } cases[] = {{"v2.QBD", "v2-converted.QBD", 3}, {"v3.QBD", "v3-converted.QBD", 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.old);
        const auto path = copyOf(c.old);
        answerBoxes(c.boxes);
        ASSERT_TRUE(load(path));
        // Byte-for-byte equality with the converted fixtures checks the whole saved layout, not
        // only the fields asserted elsewhere.
        EXPECT_EQ(readBytes(path), readBytes(Older / c.current));
    }
}

TEST_F(OlderDataFileTest, ACopyThatCannotBeMadeConvertsNothingAndSaysSo)
{
    ASSERT_TRUE(datafile::LoadDataFile(Company, book, window));
    const std::string firstLineBefore(book.ledger.Transactions.Line(1));
    const double countersBefore = book.counters.TransactionNumberCounter;
    // A name of 252 characters without an extension: no name beside it can gain one.
    const std::string longName(252, 'v');
    const struct {
        const char* old;
        int boxesBeforeTheCopy; // repairs and over-long records, then the converting box
        const char* prefix;
    } cases[] = {{"v2.QBD", 2, "Error while loading Ver 2 file : "}, {"v3.QBD", 3, "Error while loading Ver 3 file : "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.old);
        const auto path = folder / longName;
        const std::string oldBytes = readBytes(Older / c.old);
        writeBytes(path, oldBytes);
        // One OK answer for each box up to the converting box, and one for the error box.
        answerBoxes(c.boxesBeforeTheCopy + 1);
        const std::size_t boxesBefore = services.messageBoxes().size();

        EXPECT_FALSE(load(path));

        // The error box is the last one shown, so no success box followed.
        ASSERT_EQ(services.messageBoxes().size(), boxesBefore + static_cast<std::size_t>(c.boxesBeforeTheCopy) + 1);
        EXPECT_EQ(boxText(services, services.messageBoxes().size() - 1),
                  c.prefix + ("Unable to keep a copy of '" + runtime::textOfPath(path)
                              + "', so it has not been converted : Path/File access error"));
        EXPECT_EQ(readBytes(path), oldBytes);
        // Only the old file and the log remain in the folder: no partial copy and no converted
        // file was left.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2)
            << "the old file and the log only";
        // The book still holds the company file. Its records, counters and path are untouched, and
        // no program was started.
        EXPECT_EQ(book.company.CompanyAddress, "1 High Street\r\nLeeds\r\nLS1 1AA");
        EXPECT_EQ(book.ledger.Transactions.UpperBound(), 3);
        EXPECT_EQ(book.ledger.Transactions.Line(1), firstLineBefore);
        EXPECT_EQ(book.counters.TransactionNumberCounter, countersBefore);
        EXPECT_EQ(book.CurrentDataFilePath, Company);
        EXPECT_TRUE(services.startedPrograms().empty());
    }
}

TEST_F(OlderDataFileTest, AFileNamedLikeItsCopyIsKeptUnderTheNextFreeName)
{
    const struct {
        const char* fixture;
        const char* name;
        int boxes;
        std::size_t boxesAfterTheLast; // the dropped-records box
        const char* copy;
        const char* converted;
    } cases[] = {{"v2.QBD", "v2.qb2", 3, 0, "v2.1.qb2", "v2-converted.QBD"},
                 {"v3.QBD", "v3.qb3", 5, 1, "v3.1.qb3", "v3-converted.QBD"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file already bears the name its copy would first take.
        const auto path = folder / c.name;
        const std::string oldBytes = readBytes(Older / c.fixture);
        writeBytes(path, oldBytes);
        answerBoxes(c.boxes);

        ASSERT_TRUE(load(path));

        EXPECT_EQ(readBytes(folder / c.copy), oldBytes);
        EXPECT_EQ(readBytes(path), readBytes(Older / c.converted));
        // The success box is the last one for v2, and the one before the dropped-records box for
        // v3.
        EXPECT_EQ(boxText(services, services.messageBoxes().size() - 1 - c.boxesAfterTheLast),
                  "Your data has been converted for Year 2000 compatablilty.\rYour old file has been saved as '"
                      + runtime::textOfPath(folder / c.copy) + "'");
    }
}

TEST_F(OlderDataFileTest, AFileWithoutAnExtensionKeepsItsCopyBesideIt)
{
    const auto path = folder / "v2";
    const std::string oldBytes = readBytes(Older / "v2.QBD");
    writeBytes(path, oldBytes);
    // Where cutting the last three characters of the path would have put the copy: outside the folder.
    const std::string pathText = runtime::textOfPath(path);
    // Cutting three characters from the path's text removes the separator and "v2", so the copy
    // would have joined the folder's own name.
    const auto outside = runtime::pathFromText(pathText.substr(0, pathText.size() - 3) + "qb2");
    answerBoxes(3);

    ASSERT_TRUE(load(path));

    EXPECT_EQ(readBytes(folder / "v2.qb2"), oldBytes);
    EXPECT_EQ(readBytes(path), readBytes(Older / "v2-converted.QBD"));
    EXPECT_FALSE(std::filesystem::exists(outside));
    // A name without an extension gains .qb2. The box names the extension, since the copy kept the
    // plain name.
    EXPECT_EQ(boxText(services, 2), "Your data has been converted for Year 2000 compatablilty.\r"
                                    "Your old file has been saved with the extension .QB2");
}

// The log's last lines come after the converted book is saved over the old file: a log that then
// cannot be written is said to be so, and the converted book, which is on disk by then, is opened.
TEST_F(OlderDataFileTest, AConversionWhoseLogRunsOutOfRoomAfterTheSaveSaysSoAndOpensTheConvertedBook)
{
    const auto path = copyOf("v2.QBD");
    const std::string oldBytes = readBytes(path);
    // The log has room for the run's first lines, not for its last: the disk fills meanwhile.
    const std::string earlierRuns(100000, '-');
    writeBytes(folder / "QBERRORS.TXT", earlierRuns);
    const std::string converted = readBytes(Older / "v2-converted.QBD");
    // The run's opening lines up to and including the repaired record: the part expected to fit.
    const std::string runStart = Hyphens + "\r\nConverting QB2 file: " + runtime::textOfPath(path)
                                 + " : 15/06/2025 00:00:00\r\n\r\nQB2 File Conversion error - Original record:\r\n"
                                 + oldBytes.substr(oldBytes.find("000004050104"), 156) + "\r\nRepaired Record:\r\n"
                                 + converted.substr(converted.find("00000420050104"), 156) + "\r\n\r\n";
    answerBoxes(4); // the split repair, the two plain boxes, the log's failure
    {
        // The limit lets the log grow by exactly the run's opening lines, so writing its finishing
        // lines fails as a full disk.
        const FileSizeLimit limit(earlierRuns.size() + runStart.size());
        EXPECT_TRUE(load(path));
    }
    EXPECT_EQ(boxText(services, services.messageBoxes().size() - 1),
              "The conversion log '" + runtime::textOfPath(folder / "QBERRORS.TXT")
                  + "' could not be written : Disk full");
    // The log keeps the earlier runs and the lines written before it filled.
    EXPECT_EQ(log(), earlierRuns + runStart);
    EXPECT_EQ(book.CurrentDataFilePath, path);
    EXPECT_EQ(readBytes(path), readBytes(Older / "v2-converted.QBD"));
    EXPECT_EQ(readBytes(folder / "v2.qb2"), oldBytes);
    // The book is unchanged: the converted book is what lies on disk, though its log failed.
    EXPECT_FALSE(book.Changed());
}

// Once the converted file is in place the conversion has happened: a folder that cannot be synced
// then takes nothing back, and above all not the copy of the old bytes.
TEST_F(OlderDataFileTest, AFolderThatCannotBeSyncedAfterTheConvertedFileIsInPlaceKeepsConversionAndCopy)
{
    const auto path = copyOf("v3.QBD");
    const std::string oldBytes = readBytes(path);
    answerBoxes(5);
    // Injects EIO into folder syncs during the load. The fault is cleared straight after, so later
    // steps and tests are unaffected.
    runtime::InjectFileFault(runtime::FileStep::FolderSync, EIO, 100);
    const bool loaded = load(path);
    runtime::ClearFileFaults();
    EXPECT_TRUE(loaded);
    EXPECT_EQ(readBytes(path), readBytes(Older / "v3-converted.QBD"));
    EXPECT_EQ(readBytes(folder / "v3.qb3"), oldBytes);
    EXPECT_EQ(book.CurrentDataFilePath, path);
    // No box text mentions an error, so the failed sync was not reported as a failed conversion.
    for (const platform::ShownMessageBox& shown : services.messageBoxes())
        EXPECT_EQ(shown.box.text.find("error"), std::string::npos) << shown.box.text;
}

TEST_F(OlderDataFileTest, AnOldFileOpenedThroughALinkIsConvertedWhereTheLinkLeadsAndItsCopyKeepsTheOldBytes)
{
    std::filesystem::create_directory(folder / "books");
    const auto original = folder / "books" / "old.QBD";
    const std::string oldBytes = readBytes(Older / "v2.QBD");
    writeBytes(original, oldBytes);
    const auto link = folder / "Shop.QBD";
    // A relative link in the test folder, leading into the books folder.
    std::filesystem::create_symlink("books/old.QBD", link);
    answerBoxes(3);

    ASSERT_TRUE(load(link));

    // The link stays a link, and the converted bytes are written to the file it leads to.
    EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(link)));
    EXPECT_EQ(readBytes(original), readBytes(Older / "v2-converted.QBD"));
    // The copy is named after the link and kept beside it. It is not a symbolic link and holds the
    // old bytes.
    const auto copy = folder / "Shop.qb2";
    EXPECT_FALSE(std::filesystem::is_symlink(std::filesystem::symlink_status(copy)));
    EXPECT_EQ(readBytes(copy), oldBytes);
    // The book keeps the path it was opened by.
    EXPECT_EQ(book.CurrentDataFilePath, link);
}

TEST(KeepCopyOfOldFile, TakesTheFirstNameBesideTheFileThatNothingHolds)
{
    // Tries the file's name with its last extension replaced by qb2, then inserts .1, .2 and so on
    // before qb2. A file, a folder or a dangling link makes a name taken, and so does the file's
    // own name. BOOK.1.qb2 with BOOK.qb2 taken gives BOOK.1.1.qb2.
    const struct {
        const char* file;
        std::vector<std::string> taken; // besides the file itself; "/" ends a folder, "@" a dangling link
        const char* copy;
    } cases[] = {
        {"BOOK.QBD", {}, "BOOK.qb2"},
        {"BOOK", {}, "BOOK.qb2"},
        {"BOOK.qb2", {}, "BOOK.1.qb2"},
        {"BOOK.QBD", {"BOOK.qb2"}, "BOOK.1.qb2"},
        {"BOOK.QBD", {"BOOK.qb2/"}, "BOOK.1.qb2"},
        {"BOOK.QBD", {"BOOK.qb2@"}, "BOOK.1.qb2"},
        {"BOOK.QBD", {"BOOK.qb2", "BOOK.1.qb2"}, "BOOK.2.qb2"},
        {"BOOK.1.qb2", {"BOOK.qb2"}, "BOOK.1.1.qb2"},
        {"My Books.2024.QBD", {}, "My Books.2024.qb2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const TempFolder folder;
        writeBytes(folder / c.file, "old");
        for (const std::string& name : c.taken) {
            // The name up to its folder or link mark.
            const std::string bare = name.substr(0, name.find_first_of("/@"));
            if (name.ends_with('/'))
                std::filesystem::create_directory(folder / bare);
            else if (name.ends_with('@'))
                std::filesystem::create_symlink("nowhere", folder / bare);
            else
                writeBytes(folder / name, "taken");
        }

        // Passes the old bytes and the file's identity as just read, so the file is the one the
        // conversion read.
        const auto copy = datafile::KeepCopyOfOldFile(folder / c.file, "qb2",
                                                      {"old", runtime::IdentityOfFile(folder / c.file)});

        EXPECT_EQ(copy, folder / c.copy);
        EXPECT_EQ(readBytes(copy), "old");
        // A dangling link is not followed: nothing is created where it points.
        EXPECT_FALSE(std::filesystem::exists(folder / "nowhere"));
    }
}

// The copy is a link to the old file only while that is the file the conversion read; else, or where
// the file system cannot link, it is written from the bytes the conversion holds.
TEST(KeepCopyOfOldFile, WritesTheCopyFromTheBytesReadWhenTheFileIsNoLongerTheOneRead)
{
    // Only an unchanged file with a known identity is linked. A rewrite, or an unknown identity,
    // means the copy is written from the held bytes.
    const struct {
        const char* name;
        bool changedSince;
        bool identityKnown;
        bool linked;
    } cases[] = {
        {"unchanged", false, true, true},
        {"rewritten since it was read", true, true, false},
        {"read without knowing what it was", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        const auto path = folder / "BOOK.QBD";
        writeBytes(path, "as read");
        std::optional<runtime::FileIdentity> identity;
        if (c.identityKnown)
            identity = runtime::IdentityOfFile(path);
        if (c.changedSince)
            writeBytes(path, "changed meanwhile");

        const auto copy = datafile::KeepCopyOfOldFile(path, "qb2", {"as read", identity});

        EXPECT_EQ(copy, folder / "BOOK.qb2");
        EXPECT_EQ(readBytes(copy), "as read");
        // equivalent holds only where the copy is a second name of the same file.
        EXPECT_EQ(std::filesystem::equivalent(copy, path), c.linked);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2) << "no temporary file";
    }
}

// A conversion stopped after it kept its copy (the program was killed) left that copy: the next
// conversion of the same file takes it again rather than piling up numbered copies beside it.
TEST(KeepCopyOfOldFile, ACopyAStoppedConversionLeftServesAgain)
{
    const struct {
        const char* name;
        bool link; // the file itself under the copy's name, else a file of its bytes
    } cases[] = {{"a second name of the file", true}, {"a file of the same bytes", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        const auto path = folder / "BOOK.QBD";
        writeBytes(path, "old");
        // Either a hard link to the file or a separate file of equal bytes stands under the copy's
        // first name.
        if (c.link)
            std::filesystem::create_hard_link(path, folder / "BOOK.qb2");
        else
            writeBytes(folder / "BOOK.qb2", "old");

        const auto copy = datafile::KeepCopyOfOldFile(path, "qb2", {"old", runtime::IdentityOfFile(path)});

        // The leftover is taken, rather than BOOK.1.qb2.
        EXPECT_EQ(copy, folder / "BOOK.qb2");
        EXPECT_EQ(readBytes(copy), "old");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2) << "no second copy";
    }
}

// A failed save drops the copy it kept only where the old bytes still stand under the file's name:
// a file another program rewrote in place meanwhile, or put another file under, leaves the copy
// the last place those bytes are kept.
TEST(DropCopyOfOldFile, RemovesTheCopyOnlyWhereTheOldBytesStillStand)
{
    namespace fs = std::filesystem;
    // Each case does something to the file between keeping the copy and dropping it. Only the
    // first leaves the old bytes standing under the file's name.
    const struct {
        const char* name;
        std::function<void(const fs::path&)> meanwhile;
        bool dropped;
    } cases[] = {
        {"the file as it was read", [](const fs::path&) {}, true},
        {"rewritten in place, the same file", [](const fs::path& path) { writeBytes(path, "new"); }, false},
        {"another file put under its name",
         [](const fs::path& path) {
             writeBytes(fs::path(path).replace_extension("tmp"), "new");
             fs::rename(fs::path(path).replace_extension("tmp"), path);
         },
         false},
        {"gone", [](const fs::path& path) { fs::remove(path); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        const auto path = folder / "BOOK.QBD";
        writeBytes(path, "old");
        // No identity is known, so the copy is written from the bytes rather than linked.
        const datafile::OldFileAsRead old{"old", std::nullopt};
        const auto copy = datafile::KeepCopyOfOldFile(path, "qb2", old);
        // Acts on the file after the copy is kept, as another program might during the save.
        c.meanwhile(path);

        datafile::DropCopyOfOldFile(path, copy, old);

        // The copy stays in every case but the first, still holding the old bytes.
        EXPECT_EQ(fs::exists(copy), !c.dropped);
        if (!c.dropped) {
            EXPECT_EQ(readBytes(copy), "old");
        }
    }
}

TEST(KeepCopyOfOldFile, ACopyWrittenFromTheBytesIsAsPrivateAsTheFile)
{
    const TempFolder folder;
    const auto path = folder / "BOOK.QBD";
    // The old file is then limited to owner read and write, mode 0600.
    writeBytes(path, "old");
    ::chmod(path.c_str(), 0600);
    // Read without knowing what the file was: the copy is written, not linked.
    const auto copy = datafile::KeepCopyOfOldFile(path, "qb2", {"old", std::nullopt});
    struct stat status {};
    ASSERT_EQ(::stat(copy.c_str(), &status), 0);
    EXPECT_FALSE(std::filesystem::equivalent(copy, path));
    // The copy's permission bits, masked with 07777, equal the file's 0600.
    EXPECT_EQ(status.st_mode & 07777, 0600u);
}

} // namespace
