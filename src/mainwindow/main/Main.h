#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Book.h"
#include "core/CodeKind.h"
#include "core/EditedRecord.h"
#include "core/TransactionRecord.h"
#include "datafile/DataFileWindow.h"
#include "documents/DocumentJobs.h"
#include "documents/FieldValues.h"
#include "documents/InvTemplate.h"
#include "mainwindow/dialogs/About.h"
#include "mainwindow/dialogs/BookViewHost.h"
#include "mainwindow/dialogs/Calendar.h"
#include "mainwindow/dialogs/CompanyHost.h"
#include "mainwindow/dialogs/Filter.h"
#include "mainwindow/dialogs/FilterHost.h"
#include "mainwindow/dialogs/ImpExpForm.h"
#include "mainwindow/dialogs/Import.h"
#include "mainwindow/codes/MaintainCodes.h"
#include "mainwindow/dialogs/NewCompany.h"
#include "mainwindow/dialogs/Reconform.h"
#include "mainwindow/dialogs/STOForm.h"
#include "mainwindow/dialogs/SplitsHost.h"
#include "mainwindow/dialogs/Start.h"
#include "mainwindow/dialogs/StartHost.h"
#include "mainwindow/main/EditEntry.h"
#include "mainwindow/main/MainControls.h"
#include "reports/Finaccs.h"
#include "reports/ReportDesk.h"
#include "reports/ReportForm.h"

namespace mainwindow {

// The file menu's operations; the first six number the paths their file dialogs open on.
enum FileOperation : int { SaveAsOp = 1, OpenOp = 2, ImportOp = 3, ArchiveOp = 4, MergeOp = 5, RestoreOp = 6, BackupOp = 9 };

// The window placement the settings file keeps, applied by the first resize after start-up.
struct WindowPlacement {
    int WindowState = 0;
    int Top = 0;
    int Width = 0;
    int Left = 0;
    int Height = 0;
};

inline constexpr int GridColumnCount = 14;
inline constexpr const char* SettingsFileName = "QBMAIN.INI";

// The main window of the main program: the transaction grid over the query index with its scroll
// bar, sort and named-filter choices, the edit box of one transaction, the menus, the file
// operations and the settings file. It owns the company book and shows it: it listens to what the
// book announces, is the data-file operations' window and the reports' host; it owns the filter
// dialog.
// Each dialog reaches it through a host interface of its own, and the windows that change the
// book's transactions through BookViewHost beside it. Its controls are its own: no other window
// reaches them, and the tests drive them through MainWindowAccess.
class Main : public platform::Form,
             private MainControls,
             private core::BookListener,
             public datafile::DataFileWindow,
             public reports::ReportHost,
             public BookViewHost,
             public FilterHost,
             public CompanyHost,
             public StartHost,
             public SplitsHost {
public:
    // `workingFolder` holds the settings file and the reports' hand-over file.
    Main(platform::Services& services, std::filesystem::path workingFolder);
    ~Main() override;

    core::Book book;
    reports::ReportDesk reportDesk;

    // ---- delimited text export and import ----
    ImpExpForm impExpForm{book, reportDesk.folder(), *this};
    // ---- the code window and the date picker: one each for the whole run ----
    Calendar calendar{book, *this};
    MaintainCodes maintainCodes{book, reportDesk, calendar};
    // ---- the company: new company, its details and the start-up wizard ----
    NewCompany newCompany{book, calendar, *this};
    Start smartStart{book, *this};

    // ---- splits, standing orders and reconciliation ----
    STOForm stoForm{book, reportDesk, *this};
    Reconform reconform{book, calendar, reportDesk, *this};

    // ---- the report chooser: made on first use with its date picker ----
    reports::ReportForm& ReportChooser();
    // The chooser set up for `kind`, once an entry typed into the edit box is settled.
    void ShowReportChooser(reports::ReportKind kind);

    // ---- the template designer: the Templates menu and the mail-merge letter's button ----
    documents::InvTemplate templateDesigner{reportDesk};

    // ---- Coinjar import, archive and restore ----
    Import importForm{book, ImportFilePath, ArchiveFilePath, calendar, *this};

    // ---- the filter dialog and the About box ----
    Filter filter{book, calendar, *this};
    About about{services()};

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    void Form_Resize() override;

private:
    friend class MainWindowAccess;

    // Lets the user add a code that `combo`, the combo just left, did not know: the code window
    // opens on the kind's page with the typed text as the code (upper-cased, also in `typed`) or,
    // when longer than a code, as the name; the code last used there then goes into `combo`.
    void AddCodeFromMainWindow(core::CodeKind kind, std::string& typed, platform::ComboBox& combo);

    // ---- the dialogs' hosts (MainDialogHosts.cpp); the grid's BookViewHost follows ----
    // FilterHost
    double GridMouseLeft() const override;
    double GridTop() const override;
    bool EntrySettled() override { return EntryMayBeReplaced(); }
    // CompanyHost
    void ShowCompanyCaption() override;
    void ShowNewCompany() override;
    // StartHost
    bool OpenDataFile() override;
    void CreateCompany() override;
    void EditVatCodes() override;
    void EditBankAccounts() override;
    // SplitsHost
    std::string EntryKindName() const override;
    std::string EntryReference() const override { return Entry.Reference; }
    const std::string& EntrySplitTail() const override { return Entry.SplitTail; }
    void setEntrySplitTail(const std::string& tail) override { Entry.SplitTail = tail; }
    void setEntryAmount(core::Money amount) override;
    void setEntryVatAmount(core::Money amount) override { Entry.VatAmount = amount; }
    void setEntrySplitCount(int count) override { Entry.SplitCount = count; }
    void setEntryVatCode(const std::string& code) override;
    // ---- BookViewHost: the grid after the book's rows changed (MainBookView.cpp, MainGrid.cpp) ----
    void ShowBookAfresh(GridStart start) override;

    // ---- the grid and its paging ----
    void SetQueryGridColumnWidths();
    int RefreshQueryGrid(int place) override;
    void SyncQueryScrollBar(int place) override;
    // Refills the grid page from the position of its scroll bar.
    void RefreshQueryGrid() override;
    // ---- the edit box ----
    // The transaction the box edits, and the entry as it was last shown or stored: the two differ
    // once the user changed it.
    EditEntry Entry;
    EditEntry EntryAsShown;
    // The stored transaction the entry shows; none for a new one, and none once the box is emptied.
    core::EditedRecord EntryRecord;
    void ApplyTypeToEditBox(const std::string& type);
    // The EEC flag of the entry shown: the "( EEC )" label and the menu item that gives or removes it.
    void ShowEecFlag();
    // The entry shown in the box's controls, and taken as shown: no change since.
    void ShowEntry();
    void LoadTransactionIntoEditBox(const core::TransactionFields& fields, const std::string& splitTail);
    void TakeRecordContent(const core::TransactionFields& fields);
    // The entry as a record to store, all but its amount, which ValidateTransaction reads.
    core::TransactionFields EditBoxToRecord() const;
    // The book's rows changed: the edit box lets go of its transaction and of the commands on it.
    void BookRowsChanged();
    void WriteSettingsFile();
    void SetQueryGridCaptions();
    int RowsThatFitInGrid() const;
    // Columns 1 to 13 of a record's grid row, TAB-separated.
    static std::string FormatQueryGridRow(std::string_view record);
    void FillQueryGridRow(int row, std::string_view record);
    void ClearQueryGridRow(int row);
    void SetQueryGridSelection(int row);
    bool IsSelectionOnPage() const;
    int RedrawQueryGrid(int place);
    int RowsFromTop() const;
    int SelectedRecordNumber() const;
    // Loads the selected row's transaction into the edit box; false when the user kept the entry
    // the box held (EntryMayBeReplaced).
    bool LoadSelectedRecord();
    void EnableRecordCommands();
    void ShowEditFrame(long colour);

    // ---- entry: preparing, reading and checking the edit box; the transaction commands ----
    // A new-transaction command: an entry typed into or changed and not updated is first asked
    // about (EntryMayBeReplaced) before the box opens for `type`.
    void NewTransactionItem_Click(const std::string& type);
    void PrepareEditBoxForType(const std::string& type);
    // Whether the box holds an entry the user typed into (a new one) or changed (a stored one) and
    // did not update.
    bool EntryChanged() const;
    // Before a command replaces or empties the entry: a changed entry is asked about, "The new
    // Payment has not been updated. Do you wish to update it <before>?" (or "The changed Payment"),
    // Yes updating it first, No dropping it, Cancel keeping it. True when the command may go on:
    // nothing was changed, No, or Yes with the entry stored.
    bool EntryMayBeReplaced(const std::string& before = "first");
    // The type's name as the edit box captions it ("Payment"); "" for no type.
    static std::string TypeCaption(std::string_view type);
    // The entry of a new transaction of `type`, with today's date and the next reference.
    EditEntry NewTransactionEntry(const std::string& type) const;
    // The last used codes in the entry.
    void TakeLastUsedCodes(EditEntry& entry) const;
    // A copied transaction's content, for pasting: the entry keeps its number, type and EEC state.
    void ShowTransactionInEditBox(const core::TransactionFields& fields);
    // The amount Update stores from the entry's amount as typed, read once: a net amount grossed up
    // at the rate of the entry's VAT code. Nothing after Update's own refusal (text that is no
    // amount, a negative amount, a figure or gross wider than its column), the box then taking the
    // focus.
    std::optional<core::Money> ReadStoredAmount();
    // The rate of the VAT code the entry names.
    double EntryVatRate() const;
    // Checks the entry's transaction before it is stored: the first failure is reported, its box gets
    // the focus and the answer is false. Normalises the codes in `fields`, settles the split code
    // and sets the amount.
    bool ValidateTransaction(core::TransactionFields& fields);
    // What the Copy command kept for Paste: the transaction and its splits; none before a copy.
    std::optional<core::TransactionFields> CopiedTransaction;
    std::string CopiedSplitTail;
    // The edit box holds a transaction, stored or new, and takes edits (its frame is enabled).
    bool EditBoxOpen = false;

    // ---- the file menu ----
    // Shows the file dialog set up for `op`; a cancel raises error 32755.
    std::string PrepareFileDialog(FileOperation op);
    // Runs a file menu operation from its file dialog on; true when it completed.
    bool RunFileOperation(FileOperation op);
    bool ConfirmSaveBeforeLoad();

    // ---- the settings file ----
    void ReadSettingsFile();

    // ---- window state: the grid's paging, the mouse and the paths the file dialogs open on
    // (Save As opens on the book's own path) ----
    int PageSize = 10;
    int TopPosition = 1;
    int PreviousTopPosition = 1;
    int SelectedMark = 0;
    double GridRowHeight = 0;
    std::array<long, GridColumnCount + 1> GridColumnWidths{};
    bool GridEnterPressed = false;
    double GridMouseX = 0;
    WindowPlacement Placement;
    bool PlacementPending = false;
    // The data file the Open dialog or start-up is about to open: the last file of the settings
    // file, then the one chosen; emptied when it cannot be opened and for a new company.
    std::filesystem::path FileToOpen;
    std::filesystem::path ImportFilePath;
    std::filesystem::path ArchiveFilePath;
    std::filesystem::path MergeFilePath;
    std::filesystem::path RestoreFilePath;
    std::filesystem::path BackupFilePath;

    // ---- reports::ReportHost ----
    reports::ReportOutput ChosenOutput() const override { return output_; }
    bool UseWordPad() const override { return useWordPad_; }
    std::string WordPadPath() const override { return wordPadPath_; }
    core::ShownTotals TotalsShown() const override { return totalsShown_; }

    // ---- datafile::DataFileWindow ----
    const std::filesystem::path& workingFolder() const override { return workingFolder_; }
    // The grid fitted to a rebuilt query index.
    void RefitQueryGrid() override;
    void setSaveItemEnabled(bool enabled) override;
    void setCaption(const std::string& caption) override;
    int QueryScrollMax() const override;
    int QueryScrollValue() const override;
    void setQueryScroll(int max, int value) override;
    void ResetGridRow() override;
    void ShowLoadedBook() override;
    // Saves the book to its data file, or asks for a name when it has none.
    void SaveTheFile();

    // The exchange window shown modally to export or import `kind`; it is loaded afresh each time.
    void ShowImpExpForm(datafile::ExchangeKind kind, bool importing);
    // The code menu's items and the buttons beside the code combos open the code window on a page.
    void BankItem_Click();
    void VatItem_Click();
    void CustItem_Click();
    void CatItem_Click();
    void CmdBankAcc_Click();
    void CmdVATCode_Click();
    void CmdCustCode_Click();
    void CmdAnalCode_Click();
    // File > New: offers to save a changed book, then creates a company, which gets a file at once.
    void NewCoItem_Click();
    // Edit > Company Details.
    void CoEditItem_Click();
    // Opens the splits of the transaction in the edit box, and stores it when they changed.
    void ItemSplits_Click();
    // Closes the edit box and shows the standing orders; the grid then shows what was applied.
    void STOItem_Click();
    // Shows the reconciliation window; the edit box then shows the stored mark of its transaction.
    void RepReconItem_Click();
    // Shows the file dialog of the import, archive or restore and runs the operation; true only
    // for a completed restore (the import window reports its own outcome).
    bool RunImportOrArchive(FileOperation op);
    // Restores the archive, then shows the book afresh whatever the outcome: the restore itself
    // leaves the grid to the window.
    bool RestoreFromArchive(const std::filesystem::path& path);

    // Design: captions, geometry and wiring, one part of the window each.
    void designMenus();
    void designMenuHandlers();
    void designEditBox();
    void designGrid();
    void designButtons();
    void wireTextExchange();
    void wireCodes();
    void wireCompany();
    void wireTemplates();
    // Documents: previews, quick prints and batch runs of invoices and remittance advices.
    void wireDocuments();
    // Prints the edit box's transaction through stored template `templateNumber` as job `tag`.
    void PrintEditBoxDocument(const std::string& titlePrefix, const char* tag, int templateNumber);
    // The edit box's transaction as a document prints it: the amount as Update would store it, the
    // texts shown and its splits; nothing after Update's refusal of the amount, so no document
    // shows another figure than the transaction would hold.
    std::optional<documents::ShownTransaction> TransactionOnShow();
    documents::BatchInvoiceRun batchInvoices_;
    void wireReports();
    void wireSplits();
    void TakeStoredReconciledMark();
    // The balance reports: their menu items and the writers the chooser starts (MainBalanceReports.cpp).
    void wireBalanceReports();
    void addBalanceReportWriters(reports::ReportWriters& writers);
    void wireArchive();
    // Merging another company file into the open book.
    void wireMerge();
    // The merge dialog opens on the last file merged, else in the data file's folder, else in
    // the working folder.
    std::string MergeDialogStart() const;

    // What the book announced, shown: the edit box let go of on changed rows, the filter menu ticked
    // from the current filter, the named-filter combo naming the filter applied or renamed and
    // refilled when the set-ups changed, the grid drawn again after a code change, the book saved
    // when it is due.
    void BookChanged(core::BookChange change) override;
    // A changed code table copied afresh where the window and its filter dialog keep a copy
    // (MainCodeTableChanges.cpp).
    void CodeTableChanged(core::CodeKind table) override;
    // The sort menu ticked from the book's sort order, and the filter menu from its current filter.
    void ShowSortOrder();
    void ShowFilterMenuTicks();
    // The named-filter combo's text: the current filter's name.
    void ShowCurrentFilterName();
    // The totals labels the filter dialog leaves worth showing shown, the others hidden.
    void ShowTotalsLabels();
    // The edit box emptied: no entry, and no stored transaction named.
    void EmptyEditBox();
    void DisableRecordCommands();
    // The current filter on the filter dialog and in the named-filter combos, and the book shown
    // afresh from `start`: after a book was loaded or a new company made.
    void ShowBookWithCurrentFilter(GridStart start);
    // ShowBookAfresh without the totals labels, for a change that leaves the filter as it was: no
    // row selected, the scroll bar fitted to the query index from `start`, the page drawn.
    void ShowGridAfresh(GridStart start);

    void LayOutWindow();
    void ResetReportDefaults();
    void ShowTotals();
    // The totals read "- payments + receipts" from the sign's place: each figure's label as wide as
    // the figure needs and each sign after the label before it, so that no sign covers a figure.
    void LayOutTotals();

    // Entry: the edit box's field events and the transaction commands.
    void wireEntry();
    void wireEntryReports();
    // Stores the box as CmdChange does; true when the transaction (or both halves of a transfer) was stored.
    bool StoreEditBox();
    // Each answers the stored transaction's place in the QueryIndex (0 when the filter leaves it
    // out), or nothing when it was not stored.
    std::optional<int> StoreTransfer(core::TransactionFields& fields);
    std::optional<int> StoreNewTransaction(core::TransactionFields& fields);
    int QueryPositionOf(int recordNumber) const;
    void BringGridTo(int position);
    // Whether Enter in this field of the edit box stores the transaction (the memo makes a new line).
    bool EnterStoresFrom(const platform::Control* control) const;
    void TextDate_LostFocus();
    void TextAmount_LostFocus();
    // True when the box was stored.
    bool CmdChange_Click();
    void CmdDelete_Click();
    void CmdGenPay_Click();
    void ItemConvertTType_Click();
    void ItemEEC_Click();
    void ItemCopyTran_Click();
    void ItemPasteTran_Click();
    void EditInvNum_Click();
    void AddSTOItem_Click();

    // Handlers.
    void CmdExit_Click();
    void ExitItem_Click();
    void LoadItem_Click();
    void SaveItem_Click();
    void SaveAsItem_Click();
    void ItemBackupFile_Click();
    void ItemAssets_Click();
    void OptionAutoSave_Click();
    void NotepadItem_Click();
    void WriteItem_Click();
    void DatapeekItem_Click();
    // Where reports go from now, kept and ticked in the Options menu: the one place that sets either.
    void ChooseOutput(reports::ReportOutput output);
    void ReportMissingOutput(platform::Menu& item, const std::string& message);
    void ByDateItem_Click();
    void ByRefItem_Click();
    void ChooseSortOrder(core::QueryOrder order);
    void ComboMainFilters_Click();
    void FiltCurrentRepItem_Click();
    void TranItem_Click();
    void QRYScroll_Change();
    void QRYScroll_Scroll();
    void QRYScroll_GotFocus();
    void QRYScroll_KeyDown(int keyCode);
    void QRYGrid_Click();
    void QRYGrid_DblClick();
    void QRYGrid_MouseDown(double x);
    void QRYGrid_KeyDown(int keyCode, int shift);
    void QRYGrid_KeyUp(int keyCode, int shift);
    void HeaderDoubleClicked();

    // ---- the filter menu, the book's health, options, help and the report menus ----
    void FiltExplainItem_Click();
    void IntegrityItem_Click();
    void OptionPackItem_Click();
    // Packs the book and draws the grid's page again; true when packed (the book is then changed).
    bool PackBook();
    void OptionGridItem_Click();
    void ItemCalc_Click();
    void HelpContentItem_Click();
    void ItemHelpSearch_Click();
    void HelpOnHelpItem_Click();
    void AboutItem_Click();
    void itemHollis_Click();
    void ItemLiabilities_Click();
    void ItemMaintStock_Click();
    void wireFilterMenu();
    void wireBookHealth();
    void wireOptionsAndHelp();
    void wireReportMenus();

    std::filesystem::path workingFolder_;
    // Where reports go; the Options menu ticks it.
    reports::ReportOutput output_ = reports::ReportOutput::Datapeek;
    bool useWordPad_ = false;
    std::string wordPadPath_;
    // Which totals ShowTotalsLabels last showed, as the lists print them.
    core::ShownTotals totalsShown_;
    std::unique_ptr<reports::ReportForm> reportForm_;

    // ---- the VAT report, the system audit and the final accounts ----
    void wireAccounts();
    void ItemFinaccs_Click();
    std::unique_ptr<reports::Finaccs> finaccs_;
};

} // namespace mainwindow
