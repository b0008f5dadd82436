/*
 * Builds an empty book of a chosen number of generated transactions, puts a report desk over it
 * and the given folder, and writes its System Audit there.
 */
#include "AuditFolder.h"

#include <stdexcept>

#include "FullBook.h"
#include "ReportBenchHost.h"
#include "core/Book.h"
#include "reports/ReportDesk.h"
#include "reports/SystemAuditReport.h"

namespace bench {

void WriteSystemAudit(const std::filesystem::path& folder, int transactions)
{
    std::filesystem::create_directories(folder);
    BenchServices services;
    core::Book book(services);
    // The book starts empty, so its code tables and transactions come only from the generator.
    FillFullBook(book, transactions);
    BenchReportHost host;
    reports::ReportDesk desk(book, host, folder);
    if (!reports::WriteSystemAuditReport(desk))
        throw std::runtime_error("the audit in " + folder.string() + " could not be written");
}

} // namespace bench
