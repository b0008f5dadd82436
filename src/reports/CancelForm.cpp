/*
 * Keeps a map from tag to print job and runs the named job when the window calls RunJob. A job
 * that throws std::exception is ended here. Cancel, from the button or the close box, sets the
 * desk's CancelRequested and then runs the window's cancel handling.
 */
#include "reports/CancelForm.h"

#include <exception>
#include <utility>

#include "core/Book.h"
#include "platform/Printer.h"
#include "reports/CodeListPrint.h"
#include "reports/CurrentListPrint.h"
#include "reports/ReconciliationPrint.h"
#include "reports/ReportDesk.h"
#include "reports/StandingOrderListPrint.h"

namespace reports {

// The window shares the desk's services and its PrintingInProgress flag.
CancelForm::CancelForm(ReportDesk& desk) : JobWindow(desk.services(), desk.PrintingInProgress), desk_(desk)
{
    LbLRepType.setCaption("RepType");
    // The flag is set as soon as the button is pressed, before its click.
    CmdCancel.MouseDown = [this](int, int, double, double) { desk_.CancelRequested = true; };
    CmdCancel.Click = [this] { UserCancel(); };
    endDesign();

    // Each job holds a reference to the desk and prints from it.
    RegisterJob(ScreenDumpTag, [&desk] { PrintCurrentRecordList(desk); });
    RegisterJob(ReconciliationTag, [&desk] { PrintReconciliationReport(desk); });
    RegisterJob(StandingOrdersTag, [&desk] { PrintStandingOrderList(desk); });
    RegisterJob(BankCodesTag, [&desk] { PrintBankCodeList(desk); });
    RegisterJob(CustomerCodesTag, [&desk] { PrintCustomerCodeList(desk); });
    RegisterJob(CategoryCodesTag, [&desk] { PrintCategoryCodeList(desk); });
    RegisterJob(VatCodesTag, [&desk] { PrintVatCodeList(desk); });
}

void CancelForm::RegisterJob(const std::string& tag, Job job)
{
    // Registering a tag again replaces its job.
    jobs_[tag] = std::move(job);
}

void CancelForm::ShowJob(const std::string& reportName, const std::string& tag)
{
    NameJob(reportName, tag);
    Show(true);
}

void CancelForm::Form_QueryUnload(int& cancel, int unloadMode)
{
    // Only a close by the user becomes Cancel; other unload modes go ahead.
    if (unloadMode != platform::UnloadByUser)
        return;
    cancel = 1;
    UserCancel();
}

void CancelForm::UserCancel()
{
    desk_.CancelRequested = true;
    CmdCancel_Click();
}

void CancelForm::RunJob(const std::string& tag)
{
    const auto job = jobs_.find(tag);
    // An unknown tag hides the window, which returns control to the caller.
    if (job == jobs_.end()) {
        Hide();
        return;
    }
    std::string failure;
    try {
        job->second();
        return;
    } catch (const std::exception& error) {
        // Only std::exception is caught; its text is kept, and the failure is ended outside the
        // handler.
        failure = error.what();
    }
    EndFailedJob(failure);
}

void CancelForm::EndFailedJob(const std::string& description)
{
    // Printing is marked over before the document is killed and the window hidden; the report
    // timestamp is cleared before the error box shows.
    desk_.PrintingInProgress = false;
    desk_.services().printer().KillDoc();
    Hide();
    desk_.ReportTimestamp.clear();
    desk_.book().messages.ShowErrorBox("Print error : " + description);
}

} // namespace reports
