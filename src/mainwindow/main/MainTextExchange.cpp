#include "mainwindow/main/Main.h"

namespace mainwindow {

void Main::wireTextExchange()
{
    using Kind = datafile::ExchangeKind;
    ItemAsciiTranExport.Click = [this] { ShowImpExpForm(Kind::Transactions, false); };
    ItemAsciiCustExp.Click = [this] { ShowImpExpForm(Kind::Customers, false); };
    ItemExportCats.Click = [this] { ShowImpExpForm(Kind::Categories, false); };
    // An import adds to the open book, which no file replaces: nothing is asked.
    ItemImportTrans.Click = [this] { ShowImpExpForm(Kind::Transactions, true); };
    ItemImportCusts.Click = [this] { ShowImpExpForm(Kind::Customers, true); };
    ItemImportAnals.Click = [this] { ShowImpExpForm(Kind::Categories, true); };
}

void Main::ShowImpExpForm(datafile::ExchangeKind kind, bool importing)
{
    // Importing transactions empties the edit box as the window opens.
    if (importing && kind == datafile::ExchangeKind::Transactions && !EntryMayBeReplaced())
        return;
    if (importing)
        impExpForm.ShowToImport(kind);
    else
        impExpForm.ShowToExport(kind);
    // Closed by its close box or left hidden: the next use starts from a fresh window either way.
    if (impExpForm.isLoaded())
        impExpForm.Unload();
}

} // namespace mainwindow
