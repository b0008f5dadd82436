/*
 * Wires three report-menu items: the net-of-VAT list, written only when the query index holds
 * records, and two items that only announce they are not enabled yet.
 */
#include "mainwindow/main/Main.h"
#include "reports/NetOfVatListReport.h"

namespace mainwindow {

void Main::wireReportMenus()
{
    itemHollis.Click = [this] { itemHollis_Click(); };
    ItemLiabilities.Click = [this] { ItemLiabilities_Click(); };
    ItemMaintStock.Click = [this] { ItemMaintStock_Click(); };
}

void Main::itemHollis_Click()
{
    if (book.ledger.QueryIndex.UpperBound() < 1)
        return;
    reports::WriteNetOfVatListReport(reportDesk);
}

void Main::ItemLiabilities_Click()
{
    book.messages.ShowInfoBox("Liability Window not enabled yet");
}

void Main::ItemMaintStock_Click()
{
    book.messages.ShowInfoBox("Maintain Stock Items option not enabled yet");
}

} // namespace mainwindow
