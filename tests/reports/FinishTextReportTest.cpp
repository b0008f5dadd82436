/*
 * Tests reports::FinishTextReport, which ends a report file, closes it and starts the program
 * chosen to show it. Some tests write through the fixture's desk. Others build their own services,
 * book, host and desk per case so each case's records start empty. The tests check the closing
 * lines, that the file is closed before a viewer starts or a box shows, the command line and keys
 * for each output and report kind, that the stamp is cleared, and the messages when the viewer
 * will not start or the file cannot be finished.
 */
#include <string>
#include <vector>

#include "ReportTest.h"
#include "reports/FinishTextReport.h"
#include "reports/ReportFile.h"
#include "support/FileSizeLimit.h"

namespace {

using reports::ReportOutput;

class FinishTextReportTest : public ReportTest {
protected:
    // Writes one body line and finishes a report of `kind`.
    bool finish(int kind)
    {
        reports::ReportFile file(desk);
        file.WriteLine("row");
        // The kind is passed as an int and cast, so tests can name kinds by plain numbers such as
        // 1 and 10.
        return reports::FinishTextReport(desk, file, static_cast<reports::ReportKind>(kind));
    }
};

// Notepad and Write get the file name, and Write is also sent the keys "%C". With useWordPad set,
// the host's WordPad path replaces Write and no keys are sent. Datapeek runs from the program
// folder with its surrounding spaces trimmed and is given QBLAUNCH. Kinds 1 and 22 use DATAPEEK,
// kind 10 uses BILLPANE, and Notepad ignores the kind.
TEST_F(FinishTextReportTest, EachOutputChoiceStartsItsProgram)
{
    const struct {
        ReportOutput output;
        bool useWordPad;
        int kind;
        std::string commandLine;
        std::vector<std::string> keys;
    } cases[] = {
        {ReportOutput::Notepad, false, 1, "Notepad.exe QB.TXT", {}},
        {ReportOutput::Write, false, 1, "Write.exe QB.TXT", {"%C"}},
        {ReportOutput::Write, true, 1, "C:\\PROGRA~1\\ACCESS~1\\WORDPAD.EXE QB.TXT", {}},
        {ReportOutput::Datapeek, false, 1, "/opt/quillbook\\DATAPEEK.EXE QBLAUNCH", {}},
        {ReportOutput::Datapeek, false, 22, "/opt/quillbook\\DATAPEEK.EXE QBLAUNCH", {}},
        {ReportOutput::Datapeek, false, 10, "/opt/quillbook\\BILLPANE.EXE QBLAUNCH", {}},
        {ReportOutput::Notepad, false, 10, "Notepad.exe QB.TXT", {}},
    };
    for (const auto& c : cases) {
        platform::ScriptedServices caseServices;
        caseServices.setProgramFolder(" /opt/quillbook ");
        core::Book caseBook(caseServices);
        FakeReportHost caseHost;
        caseHost.output = c.output;
        caseHost.useWordPad = c.useWordPad;
        caseHost.wordPadPath = "C:\\PROGRA~1\\ACCESS~1\\WORDPAD.EXE";
        reports::ReportDesk caseDesk(caseBook, caseHost, folder.path());
        reports::ReportFile file(caseDesk);

        EXPECT_TRUE(reports::FinishTextReport(caseDesk, file, static_cast<reports::ReportKind>(c.kind)))
            << c.commandLine;
        ASSERT_EQ(caseServices.startedPrograms().size(), 1u) << c.commandLine;
        EXPECT_EQ(caseServices.startedPrograms()[0].commandLine, c.commandLine);
        EXPECT_EQ(caseServices.startedPrograms()[0].style, platform::WindowStyle::NormalFocus);
        EXPECT_EQ(caseServices.sentKeys(), c.keys) << c.commandLine;
    }
}

// Kind 1 adds a blank line and the end line. Kind 10 adds only the blank line. The file is no
// longer open in this process when the call returns.
TEST_F(FinishTextReportTest, ClosingLinesEndTheFileBeforeTheViewerStarts)
{
    EXPECT_TRUE(finish(1));
    EXPECT_EQ(reportLines(), (std::vector<std::string>{"row", " ", "*** End Of\t Report ***"}));
    EXPECT_FALSE(IsOpenInThisProcess(reportPath()));

    EXPECT_TRUE(finish(10));
    EXPECT_EQ(reportLines(), (std::vector<std::string>{"row", " "})) << "a document has no end line";
}

// The stamp is cleared when the report finishes, so the next report takes a fresh one.
TEST_F(FinishTextReportTest, ReportStampIsDropped)
{
    desk.ReportTimestamp = "15/Jun/2025 09:30:05";
    finish(1);
    EXPECT_EQ(desk.ReportTimestamp, "");
}

// For both Datapeek and Write, a failed start returns false after an exclamation beep and one OK
// box. The single false in reportOpenAtBox shows the file was already closed when the box
// appeared, with its closing lines in place.
TEST_F(FinishTextReportTest, MissingViewerIsReportedWithTheFileWrittenAndClosed)
{
    for (const ReportOutput output : {ReportOutput::Datapeek, ReportOutput::Write}) {
        ReportServices caseServices;
        caseServices.reportFile = reportPath();
        caseServices.setStartProgramResult(false);
        caseServices.answerMessageBox(platform::Answer::OK);
        core::Book caseBook(caseServices);
        FakeReportHost caseHost;
        caseHost.output = output;
        reports::ReportDesk caseDesk(caseBook, caseHost, folder.path());
        reports::ReportFile file(caseDesk);
        file.WriteLine("row");

        EXPECT_FALSE(reports::FinishTextReport(caseDesk, file, reports::CurrentFilteredListKind));
        EXPECT_EQ(caseServices.reportOpenAtBox, std::vector<bool>{false});
        EXPECT_EQ(reportLines(), (std::vector<std::string>{"row", " ", "*** End Of\t Report ***"}));
        EXPECT_EQ(caseServices.beeps(), std::vector<platform::Beep>{platform::Beep::Exclamation});
        ASSERT_EQ(caseServices.messageBoxes().size(), 1u);
        const platform::MessageBox& box = caseServices.messageBoxes()[0].box;
        EXPECT_EQ(box.text, "Cannot find your Viewer\r\rIf you are using DATAPEEK.EXE or BILLPANE.EXE please make sure "
                            "they are in the same Directory as the Quillbook EXE file");
        EXPECT_EQ(box.title, "Quillbook 2000-32");
        EXPECT_EQ(box.icon, platform::Icon::Exclamation);
        EXPECT_EQ(box.buttons, platform::Buttons::OK);
        EXPECT_TRUE(caseServices.sentKeys().empty()) << "no keys for a program that did not start";
    }
}

// The size limit is in force only around the finish call, so the closing lines cannot all be
// written. The result is false, "Disk full" is reported with the file closed, and nothing starts.
TEST_F(FinishTextReportTest, FileThatCannotBeFinishedIsReportedClosedAndNotShown)
{
    services.answerMessageBox(platform::Answer::OK);
    bool finished = true;
    {
        const FileSizeLimit limit(8);
        finished = finish(1);
    }

    EXPECT_FALSE(finished);
    EXPECT_EQ(services.messageTexts(), std::vector<std::string>{"Attempting to end report : Disk full"});
    EXPECT_EQ(services.reportOpenAtBox, std::vector<bool>{false});
    expectNothingStarted();
}

// With a viewer chosen, the file opens with the font name, the font size, the left and top margins
// as six digits (1440 becomes "001440", 5 becomes "000005"), and a fifth six-digit number, 000022
// for this EEC sales report, all before the title.
TEST_F(FinishTextReportTest, WithViewerChosenTheFileStartsWithTheSettingsLines)
{
    book.company.CompanyName = "Abc";
    desk.Settings.FontName = "Courier New";
    desk.Settings.FontSize = "8.25";
    desk.Settings.LeftMargin = 1440;
    desk.Settings.TopMargin = 5;
    {
        reports::ReportFile file(desk);
        file.WriteHead(reports::EecSalesKind);
        reports::FinishTextReport(desk, file, reports::EecSalesKind);
    }
    const std::vector<std::string> lines = reportLines();
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ((std::vector<std::string>(lines.begin(), lines.begin() + 6)),
              (std::vector<std::string>{"Courier New", "8.25", "001440", "000005", "000022",
                                        "Quillbook 2000-32 EEC Sales List        : Abc 15/Jun/2025 09:30:05"}));

    // With Notepad chosen, the settings lines are left out and the title comes first.
    host.output = ReportOutput::Notepad;
    {
        reports::ReportFile file(desk);
        file.WriteHead(reports::EecSalesKind);
        reports::FinishTextReport(desk, file, reports::EecSalesKind);
    }
    EXPECT_EQ(reportLines().front(), "Quillbook 2000-32 EEC Sales List        : Abc 15/Jun/2025 09:30:05");
}

} // namespace
