/*
 * Runs the viewer's Print button. It names the job in the print-job window, which is made on first
 * use. It then shows the printer dialog and shows the window only when the dialog was confirmed.
 * PrintDocument prints the shown objects under the shared Printing flag and gets callbacks that
 * refresh and hide that same window.
 */
#include <optional>

#include "billpane/CancelForm.h"
#include "billpane/InvTemplate.h"
#include "core/PrinterSetup.h"
#include "documents/DocumentJobs.h"
#include "documents/TemplatePrint.h"
#include "platform/Printer.h"

namespace billpane {

CancelForm& InvTemplate::PrintJobWindow()
{
    // Made once and kept; it holds references to Printing and ShowErrors, which live in the
    // ViewerState base and so outlast it.
    if (!printJobWindow_)
        printJobWindow_ = std::make_unique<CancelForm>(services(), Printing, ShowErrors, [this] { PrintDocument(); });
    return *printJobWindow_;
}

void InvTemplate::CmdPrint_Click()
{
    CancelForm& jobWindow = PrintJobWindow();
    jobWindow.NameJob(Document.Name, documents::InvoiceTemplateTag);
    // The job is named even when the dialog is cancelled; the window then stays hidden.
    if (SetUpPrinter())
        jobWindow.Show(true);
}

bool InvTemplate::SetUpPrinter()
{
    const std::optional<int> answer = core::ShowViewerPrinterDialog(services(), PrtDialog);
    // No answer means the dialog was cancelled, so nothing prints.
    if (!answer)
        return false;
    // The platform's printer gives no description of its own failure, so the text ends " : ".
    if (*answer == 0)
        ShowErrorBox("Your printer does not appear to be able to print multiple copies : ");
    else if (*answer < 0)
        ShowErrorBox("Error while setting number of copies : ");
    // A refused copy count still lets the print go on, after its message.
    return true;
}

bool InvTemplate::PrintDocument()
{
    const documents::ShownObjectsPrint print{services(),
                                             Printing,
                                             setup().ShowError,
                                             [this] { PrintJobWindow().Refresh(); },
                                             [this] { PrintJobWindow().Hide(); },
                                             false,
                                             true};
    return documents::PrintShownObjects(print, Document, ShownLabels());
}

} // namespace billpane
