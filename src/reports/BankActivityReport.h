#pragma once

namespace reports {

class ReportDesk;
struct BankActivityRequest;

// One bank account's payments and receipts over the request's period (ComputeBankActivity): the
// account's name, the period as typed, whether unreconciled amounts count, the start balance, each
// transaction with its running balance, the totals and the ending balance, handed to the chosen
// viewer. False after "File error : ".
bool WriteBankActivityReport(ReportDesk& desk, const BankActivityRequest& request);

} // namespace reports
