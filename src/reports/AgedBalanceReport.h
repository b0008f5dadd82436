#pragma once

namespace reports {

class ReportDesk;
struct AgedBalanceRequest;

// What the request's customers owe (aged debtors) or are owed (aged creditors) as of its day
// (ComputeAgedBalances): the four age bands and a total per customer, in list order, and the
// column totals, handed to the chosen viewer. False after "File error : ".
bool WriteAgedBalanceReport(ReportDesk& desk, const AgedBalanceRequest& request);

} // namespace reports
