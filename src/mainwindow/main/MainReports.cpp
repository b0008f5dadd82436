/*
 * Opens one shared report chooser for EEC sales, EEC acquisitions and mail merge, built on first
 * use and kept in reportForm_. Its parts give the chooser the calendar, a way to edit the stored
 * mail-merge letter, and the report writers, each writing through reportDesk.
 */
#include "mainwindow/main/Main.h"
#include "reports/EecListReport.h"
#include "reports/ReportTitle.h"
#include "reports/VatReport.h"

namespace mainwindow {

void Main::wireReports()
{
    ItemRepEECSales.Click = [this] { ShowReportChooser(reports::EecSalesKind); };
    ItemEECPurchase.Click = [this] { ShowReportChooser(reports::EecAcquisitionKind); };
    ItemMailMerge.Click = [this] { ShowReportChooser(reports::MailMergeKind); };
}

void Main::ShowReportChooser(reports::ReportKind kind)
{
    // The chooser empties the edit box as it opens.
    if (EntryMayBeReplaced())
        ReportChooser().SetUpReportForm(kind);
}

reports::ReportForm& Main::ReportChooser()
{
    // Built once; every later call returns the same form with its state kept.
    if (!reportForm_) {
        reports::ReportFormParts parts;
        parts.Calendar = &calendar;
        parts.EditMailMergeLetter = [this] { templateDesigner.EditStoredTemplate(core::MailMergeLetter); };
        parts.Writers.WriteVatReport = [this](const reports::VatReturnRequest& request) {
            reports::WriteVatReport(reportDesk, request);
        };
        parts.Writers.WriteEecListReport = [this](reports::ReportKind kind, const std::string& from,
                                                  const std::string& to) {
            reports::WriteEecListReport(reportDesk, kind, from, to);
        };
        addBalanceReportWriters(parts.Writers);
        reportForm_ = std::make_unique<reports::ReportForm>(reportDesk, std::move(parts));
    }
    return *reportForm_;
}

} // namespace mainwindow
