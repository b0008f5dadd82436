#pragma once

namespace reports {

class ReportDesk;
struct VatReturnRequest;

// The VAT report: the return of the request's period (ComputeVatReturn) handed to the chosen
// viewer: the heading with the period as typed (and the cash scheme), in detail the purchases
// ("INPUTS") and the sales ("OUTPUTS") with each side's totals (and each split transaction's
// entries when asked for), then the nine boxes. False after "File error : ".
bool WriteVatReport(ReportDesk& desk, const VatReturnRequest& request);

} // namespace reports
