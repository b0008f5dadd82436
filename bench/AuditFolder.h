#pragma once

#include <filesystem>

namespace bench {

// Transactions of the small book: its audit is about as long as a year's short report.
inline constexpr int SmallBookTransactions = 60;

// Writes the System Audit of a generated book of `transactions` as the main program hands it to the
// viewer: "QB.TXT" in `folder`, which is made when missing. Throws when it cannot be written.
void WriteSystemAudit(const std::filesystem::path& folder, int transactions);

} // namespace bench
