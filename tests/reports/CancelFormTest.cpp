/*
 * Drives the print-job window: how it picks a job by its tag, shows it, runs it and reports print
 * errors. It also covers how the user's Cancel, by mouse, Escape or close box, stops a run. The
 * fixture registers a counting test job next to the built-in WB_SCREENDUMP and watches the
 * recording printer, message boxes and the desk's PrintingInProgress and CancelRequested flags.
 * PrintJobRequestTest adds the checks a Print button makes before any job: the printer font and
 * the printer set-up dialog.
 */
#include <string>
#include <vector>

#include "ReportTest.h"
#include "platform/RecordingPrinter.h"
#include "reports/CancelForm.h"
#include "reports/CurrentListPrint.h"
#include "reports/PrintJob.h"
#include "reports/PrintJobRequest.h"
#include "runtime/Error.h"

namespace {

using Lines = std::vector<std::string>;

// The print-job window over the fixture's book, with a job of the test's own that notes each run.
class CancelFormTest : public ReportTest {
protected:
    CancelFormTest()
    {
        loadCompany();
        // The test job counts its runs and prints one page between StartPrintJob and EndPrintJob,
        // so each run leaves one ended document.
        window().RegisterJob("WB_TESTJOB", [this] {
            ++testJobRuns;
            reports::StartPrintJob(desk);
            services.printer().print("test page", true);
            reports::EndPrintJob(desk);
        });
    }

    platform::RecordingPrinter& printer() { return services.recordingPrinter(); }
    reports::CancelForm& window() { return desk.PrintJobWindow(); }

    int testJobRuns = 0;
};

TEST_F(CancelFormTest, AnUnknownOrWrongCaseTagRunsNothingAndHidesTheWindow)
{
    // Tags are matched exactly: a lower-case tag, a trailing space, an unknown tag and an empty
    // tag all run nothing. The window is hidden, yet the job stays pending.
    for (const std::string tag : {"wb_screendump", "WB_SCREENDUMP ", "WB_NOSUCHJOB", ""}) {
        window().ShowJob("Current Filtered List", tag);
        EXPECT_FALSE(window().Visible()) << tag;
        EXPECT_TRUE(window().JobPending()) << tag;
    }
    EXPECT_TRUE(printer().documents().empty());
    EXPECT_TRUE(services.modalForms().empty());
    EXPECT_FALSE(desk.PrintingInProgress);
    EXPECT_FALSE(desk.CancelRequested);
}

TEST_F(CancelFormTest, TwoJobsInARowBothRun)
{
    window().ShowJob("Test", "WB_TESTJOB");
    // Two ended documents in all: one from the test job and one from the screen dump that follows
    // it.
    window().ShowJob("Current Filtered List", "WB_SCREENDUMP");
    EXPECT_EQ(testJobRuns, 1);
    EXPECT_EQ(printer().endedDocuments(), 2);
    EXPECT_TRUE(window().isLoaded());
    EXPECT_FALSE(window().Visible());
    // A run finishing normally leaves CancelRequested unset.
    EXPECT_FALSE(desk.CancelRequested) << "only the user's Cancel asks a run to stop";
}

TEST_F(CancelFormTest, TheWindowShowsTheJobsNameUnderItsOwnCaption)
{
    // The job checks the window from inside its run, while the window is shown with the job's
    // name.
    window().RegisterJob("WB_LOOK", [this] {
        EXPECT_TRUE(window().Visible());
        EXPECT_EQ(window().Caption(), "Quillbook");
        EXPECT_EQ(window().LblPrinting.Caption(), "Printing");
        EXPECT_EQ(window().LbLReportName.Caption(), "Customer Report");
        EXPECT_FALSE(window().LbLRepType.Visible());
        EXPECT_EQ(window().CmdCancel.Caption(), "&Cancel");
        reports::EndPrintJob(desk);
    });
    window().ShowJob("Customer Report", "WB_LOOK");
}

TEST_F(CancelFormTest, AReportFontThePrinterLacksAtJobTimeEndsTheJobWithAPrintError)
{
    // This font passes no set-up step here, so the job-time check is what refuses it.
    desk.Settings.FontName = "Wingdings";
    services.answerMessageBox(platform::Answer::OK);
    window().ShowJob("Current Filtered List", "WB_SCREENDUMP");

    EXPECT_EQ(services.messageTexts(), Lines{"Print error : Invalid property value"});
    EXPECT_EQ(printer().killedDocuments(), 1);
    EXPECT_EQ(printer().endedDocuments(), 0);
    EXPECT_FALSE(window().Visible());
    EXPECT_FALSE(desk.PrintingInProgress);
    // After the failure the report timestamp is cleared, the mouse pointer is back at 0 and the
    // job stays pending.
    EXPECT_TRUE(desk.ReportTimestamp.empty());
    EXPECT_EQ(services.mousePointer(), 0);
    EXPECT_TRUE(window().JobPending());
}

TEST_F(CancelFormTest, AFailureHalfWayAbandonsWhatWasPrintedAndTheNextJobRuns)
{
    window().RegisterJob("WB_FAILING", [this] {
        reports::StartPrintJob(desk);
        services.printer().print("half a page", true);
        // The thrown error becomes a "Print error" message, and the half-printed document is
        // killed rather than ended.
        throw runtime::Error(runtime::DiskFull);
    });
    services.answerMessageBox(platform::Answer::OK);
    window().ShowJob("Failing", "WB_FAILING");
    EXPECT_EQ(services.messageTexts(), Lines{"Print error : Disk full"});
    ASSERT_EQ(printer().documents().size(), 1u);
    EXPECT_TRUE(printer().documents()[0].killed);

    // The failure leaves nothing behind that stops the next job from running normally.
    window().ShowJob("Test", "WB_TESTJOB");
    EXPECT_EQ(testJobRuns, 1);
    EXPECT_EQ(printer().endedDocuments(), 1);
}

TEST_F(CancelFormTest, ARepaintAfterCancelDoesNotStartTheJobAgain)
{
    // The callback acts only on the first yield, clicking Cancel and then asking for a repaint.
    services.atYield = [this](int yields) {
        if (yields != 1)
            return;
        window().CmdCancel.userClick();
        window().Refresh();
    };
    window().ShowJob("Current Filtered List", "WB_SCREENDUMP");
    EXPECT_EQ(printer().documents().size(), 1u);
    // One document and one DoEvents call show that the repaint did not start the job a second
    // time.
    EXPECT_EQ(services.doEventsCalls(), 1);
    EXPECT_TRUE(window().JobPending());
}

TEST_F(CancelFormTest, TheUsersCancelByMouseKeyOrCloseBoxStopsTheJobAndAsksARunToStop)
{
    const struct {
        std::string how;
        std::function<void(reports::CancelForm&)> cancel;
    } cases[] = {
        {"mouse down", [](reports::CancelForm& w) { w.CmdCancel.userMouseDown(1, 0, 10, 10); w.CmdCancel.userClick(); }},
        {"Escape", [](reports::CancelForm& w) { w.userKeyDown(platform::KeyEscape); }},
        {"close box", [](reports::CancelForm& w) { EXPECT_FALSE(w.userClose()); }},
    };
    for (const auto& c : cases) {
        // CancelRequested stays set between runs, so it is cleared before each way of cancelling
        // is tried.
        desk.CancelRequested = false;
        // The chosen cancel happens at each yield during the screen dump.
        services.atYield = [&](int) { c.cancel(window()); };
        const std::size_t before = printer().documents().size();
        window().ShowJob("Current Filtered List", "WB_SCREENDUMP");
        ASSERT_EQ(printer().documents().size(), before + 1) << c.how;
        // A cancelled run ends its document with this line as its last text.
        EXPECT_EQ(printer().documents().back().pages.back().runs.back().text, "*** Report Cancelled ***") << c.how;
        EXPECT_TRUE(desk.CancelRequested) << c.how;
        EXPECT_TRUE(window().isLoaded()) << c.how;
        EXPECT_FALSE(window().Visible()) << c.how;
    }
}

TEST_F(CancelFormTest, AMouseDownOnCancelAloneAsksARunToStopButLetsAListGoOn)
{
    window().RegisterJob("WB_RUN", [this] {
        reports::StartPrintJob(desk);
        // A mouse down without a click raises CancelRequested, but printing is still in progress
        // inside the job.
        window().CmdCancel.userMouseDown(1, 0, 10, 10);
        EXPECT_TRUE(desk.PrintingInProgress);
        reports::EndPrintJob(desk);
    });
    window().ShowJob("Run", "WB_RUN");
    EXPECT_TRUE(desk.CancelRequested);
}

// What every Print button does before the job.
class PrintJobRequestTest : public CancelFormTest {};

TEST_F(PrintJobRequestTest, AFontThePrinterLacksIsRefusedBeforeTheSetUp)
{
    desk.Settings.FontName = "Wingdings";
    services.answerMessageBox(platform::Answer::OK);
    // The font is checked before the printer dialog, so no dialog opens and the job never runs.
    EXPECT_FALSE(reports::RequestPrintJob(desk, "Test", "WB_TESTJOB"));
    EXPECT_EQ(services.messageTexts(),
              Lines{"'Wingdings' is not a suitable font for your printer. Please choose another font and try again (the "
                    "font selection facility is available as the last item on the Reports menu)."});
    EXPECT_TRUE(services.printerDialogs().empty());
    EXPECT_EQ(testJobRuns, 0);
}

TEST_F(PrintJobRequestTest, ACancelledPrinterSetUpRunsNothing)
{
    services.cancelPrinterDialog();
    // Cancelling the printer dialog returns false with no message and no run.
    EXPECT_FALSE(reports::RequestPrintJob(desk, "Test", "WB_TESTJOB"));
    EXPECT_EQ(testJobRuns, 0);
    EXPECT_TRUE(services.messageBoxes().empty());
}

TEST_F(PrintJobRequestTest, AConfirmedSetUpRunsTheJobWithTheChosenCopies)
{
    // The copy count chosen in the dialog is carried onto the printed document.
    services.answerPrinterDialog(3);
    EXPECT_TRUE(reports::RequestPrintJob(desk, "Test", "WB_TESTJOB"));
    EXPECT_EQ(testJobRuns, 1);
    ASSERT_EQ(printer().endedDocuments(), 1);
    EXPECT_EQ(printer().documents()[0].copies, 3);
}

TEST_F(PrintJobRequestTest, ThePrintButtonDoesNothingForAnEmptyList)
{
    // Clearing the query index empties the current filtered list, so Print asks nothing and prints
    // nothing.
    book.ledger.QueryIndex.Clear();
    reports::PrintCurrentFilteredList(desk);
    EXPECT_TRUE(services.printerDialogs().empty());
    EXPECT_TRUE(printer().documents().empty());
    EXPECT_TRUE(services.messageBoxes().empty());
}

} // namespace
