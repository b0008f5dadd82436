/*
 * Wires three accounts menu items; the final-accounts window is built on its first click, then
 * kept and shown again on later clicks.
 */
#include "mainwindow/main/Main.h"
#include "reports/Finaccs.h"
#include "reports/ReportTitle.h"
#include "reports/SystemAuditReport.h"

namespace mainwindow {

void Main::wireAccounts()
{
    RepVATItem.Click = [this] { ShowReportChooser(reports::VatReportKind); };
    // Written at once, with no chooser to collect settings first.
    ItemRepSysAudit.Click = [this] { reports::WriteSystemAuditReport(reportDesk); };
    ItemFinaccs.Click = [this] { ItemFinaccs_Click(); };
}

void Main::ItemFinaccs_Click()
{
    if (!finaccs_)
        finaccs_ = std::make_unique<reports::Finaccs>(reportDesk, &calendar);
    finaccs_->Show(true);
}

} // namespace mainwindow
