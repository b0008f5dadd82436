#pragma once

namespace reports {

class ReportDesk;
struct IncomeExpenditureRequest;

// Income and expenditure of the request's period and types per category
// (ComputeIncomeExpenditure): an INCOME and an EXPENSES section with their totals and the
// difference, handed to the chosen viewer. False after "File error : ".
bool WriteIncomeExpenditureReport(ReportDesk& desk, const IncomeExpenditureRequest& request);

} // namespace reports
