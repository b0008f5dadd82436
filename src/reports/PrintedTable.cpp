/*
 * Prints a book list as a PrintedList in entry order. Each entry is prepared before its row, so
 * its line count can decide the page break. The list ends with the entry count and, when one is
 * given, a summary line.
 */
#include "reports/PrintedTable.h"

#include "platform/ListModel.h"
#include "reports/PrintedList.h"

namespace reports {

void PrintPreparedTableList(ReportDesk& desk, ReportKind kind, const platform::ListModel& table,
                            std::string_view countWord,
                            const std::function<PreparedEntry(const PrintedList&, int)>& prepareEntry,
                            const std::function<std::string()>& summaryLine)
{
    PrintedList list(desk, kind);
    list.EndLine();
    list.PrintColumnHeadings();
    for (int i = 0; i < table.ListCount(); ++i) {
        const PreparedEntry entry = prepareEntry(list, i);
        // PrintRow has already printed the cancel line and ended the job, so Finish must not run.
        if (!list.PrintRow([&] { entry.Print(list); }, entry.Lines))
            return;
    }
    list.Finish([&] {
        list.EndLine();
        if (summaryLine) {
            list.PrintCell(1, summaryLine());
            list.EndLine();
            list.EndLine();
        }
        list.PrintCell(1, std::to_string(table.ListCount()) + std::string(countWord));
        list.EndLine();
    });
}

void PrintTableList(ReportDesk& desk, ReportKind kind, const platform::ListModel& table, std::string_view countWord,
                    const std::function<void(PrintedList&, int)>& printEntry)
{
    PrintPreparedTableList(desk, kind, table, countWord, [&](const PrintedList&, int index) {
        // Every entry counts as one line; the index is copied into the print function because that
        // function runs after this lambda returns.
        return PreparedEntry{1, [&printEntry, index](PrintedList& list) { printEntry(list, index); }};
    });
}

} // namespace reports
