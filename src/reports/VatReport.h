#pragma once

namespace reports {

class ReportDesk;
class ReportFile;
struct VatReturn;
struct VatReturnRequest;

// The VAT report: the return of the request's period (ComputeVatReturn) handed to the chosen
// viewer. False after "File error : ".
bool WriteVatReport(ReportDesk& desk, const VatReturnRequest& request);

// The report's text of a return computed for `request`: the heading with the period as typed
// (and the cash scheme), in detail the purchases ("INPUTS") and the sales ("OUTPUTS") with each
// side's totals (and each split transaction's entries when asked for), then the nine boxes.
void WriteVatReturn(ReportDesk& desk, ReportFile& file, const VatReturn& vatReturn, const VatReturnRequest& request);

} // namespace reports
