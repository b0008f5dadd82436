/*
 * Builds and runs the delimited-text exchange window. The constructor lays out the export, import
 * and option controls. A Show call loads the window, then InitImpExpForm picks the ModeSetUps row
 * for the kind and direction, shows only that mode's controls and fills the field list. For an
 * export the user moves fields from ListAllFields into ListExpLayout, whose order
 * CountChosenFields turns into field numbers for runExport; Preview writes the same export to a
 * hand-over file and starts a chosen program on it. For an import, Select File reads the chosen
 * file's first line against the required layout and sets layoutMatches_, which ImportFile requires
 * before it reads every record. AskExchangeFile is the one way a file is chosen, and it leaves the
 * choice in exchangeFile_ for the later steps.
 */
#include "mainwindow/dialogs/ImpExpForm.h"

#include <exception>

#include "core/Book.h"
#include "core/BusyPointer.h"
#include "core/ListHelpers.h"
#include "datafile/ExchangeFileReading.h"
#include "datafile/TextExport.h"
#include "datafile/TextImport.h"
#include "mainwindow/dialogs/BookViewHost.h"
#include "runtime/Error.h"
#include "runtime/Format.h"
#include "runtime/PathText.h"
#include "runtime/Text.h"

namespace mainwindow {

namespace {

// Pairs of label and pattern separated by pipes; the dialog's filterIndex counts these pairs from
// 1, so 1 is the export files and 2 the programs.
constexpr const char* ExchangeFilter =
    "QB Export Files (*.EXP)|*.EXP|Programs (*.exe)|*.EXE|All Files (*.*)|*.*";
// Passed as the file dialog's flags for every purpose, the preview program included.
constexpr long AskBeforeOverwriting = 2;
// The preview is always written under this bare name inside workingFolder_, and the name alone is
// handed to the preview program.
constexpr const char* PreviewFileName = "QB.TXT";
// The label with no file has no trailing space; with a file, the file name follows the second
// prefix.
constexpr const char* NoSourceCaption = "Source :";
constexpr const char* SourceCaption = "Source : ";

// One row per window caption; the kind and direction a Show call asks for select the row.
struct ModeSetUp {
    const char* caption;
    datafile::ExchangeKind kind;
    bool importing;
};

// The six rows cover each kind in each direction once, so the search in InitImpExpForm finds at
// most one match.
constexpr ModeSetUp ModeSetUps[] = {
    {"Export Transactions to ASCII file", datafile::ExchangeKind::Transactions, false},
    {"Export Customers to ASCII file", datafile::ExchangeKind::Customers, false},
    {"Export Categories to ASCII file", datafile::ExchangeKind::Categories, false},
    {"Import Transactions from ASCII file", datafile::ExchangeKind::Transactions, true},
    {"Import Customers from ASCII file", datafile::ExchangeKind::Customers, true},
    {"Import Categories from ASCII file", datafile::ExchangeKind::Categories, true},
};

} // namespace

ImpExpForm::ImpExpForm(core::Book& book, const std::filesystem::path& workingFolder, BookViewHost& bookView)
    : Form(book.services(), "ImpExpForm"), book_(book), workingFolder_(workingFolder), bookView_(bookView)
{
    Move(1200, 1200, 11100, 6700);
    designLayoutEditing();
    designImport();
    designOptions();
    endDesign();
}

void ImpExpForm::designLayoutEditing()
{
    FrameExport.Move(120, 120, 10680, 4320);
    FrameExport.setCaption("Export Layout - Choose Fields to Export");
    Label1[0].Move(240, 300, 4400, 240);
    Label1[0].setCaption("Available Fields");
    Label1[1].Move(5520, 300, 4400, 240);
    Label1[1].setCaption("Sort Chosen Fields");
    ListAllFields.Move(240, 540, 4400, 3100);
    // The available list is sorted, so fields moved back into it by Remove or Rewind fall into
    // order again; multi-select lets Add move several at once.
    ListAllFields.setSorted(true);
    ListAllFields.setMultiSelect(1);
    ListExpLayout.Move(5520, 540, 4400, 3100);

    struct Button {
        platform::CommandButton& button;
        const char* caption;
        double left, top, width;
    };
    // Every button is 375 high; the two arrows sit beside the chosen list, the moving buttons
    // between the lists and the selection buttons under the available list.
    const Button buttons[] = {
        {CmdAdd, ">", 4800, 1200, 560},         {CmdRemove, "<", 4800, 1680, 560},
        {CmdRewind, "<<", 4800, 2160, 560},     {CmdUpList, "/\\", 10040, 1440, 500},
        {CmdDownList, "\\/", 10040, 1920, 500}, {CmdSelectAll, "&Select All", 240, 3780, 2140},
        {CmdDeselect, "&DeSelect All", 2500, 3780, 2140},
    };
    for (const Button& b : buttons) {
        b.button.Move(b.left, b.top, b.width, 375);
        b.button.setCaption(b.caption);
    }
    CmdAdd.Click = [this] { CmdAdd_Click(); };
    CmdRemove.Click = [this] { CmdRemove_Click(); };
    CmdRewind.Click = [this] { CmdRewind_Click(); };
    // Up and down reorder only the chosen layout, whose order becomes the export's column order.
    CmdUpList.Click = [this] { core::MoveListItem(book_.messages, ListExpLayout, false); };
    CmdDownList.Click = [this] { core::MoveListItem(book_.messages, ListExpLayout, true); };
    CmdSelectAll.Click = [this] { core::SelectAllListItems(ListAllFields); };
    CmdDeselect.Click = [this] { core::DeselectAllListItems(ListAllFields); };
}

void ImpExpForm::designImport()
{
    FrameImport.Move(120, 120, 10680, 4320);
    FrameImport.setCaption("Import from File...");
    Label2[0].Move(240, 300, 10200, 480);
    Label2[0].setCaption("This List shows the layout of a Quillbook Record. Fields which can NOT be NULL are "
                         "indicated with an asterisk (*).");
    Label2[1].Move(240, 3900, 4400, 240);
    Label2[1].setCaption("Use 'Select File' to specify the import source. ");
    Label2[2].Move(240, 840, 4400, 240);
    Label2[2].setCaption("Required Record Layout");
    Label2[3].Move(5520, 840, 5000, 240);
    Label2[3].setUseMnemonic(false); // names the chosen file, shown as it is
    Label2[3].setCaption(NoSourceCaption);
    ListAllimpFields.Move(240, 1080, 4400, 2700);
    ListImpFileFields.Move(5520, 1080, 5000, 2700);
    // The file's list starts in the button-face colour and turns white only once a file matching
    // the layout is listed.
    ListImpFileFields.setBackColor(platform::ButtonFaceColour);
    CmdSelectFile.Move(5520, 3840, 1500, 375);
    CmdSelectFile.setCaption("&Select File");
    CmdSelectFile.Click = [this] { CmdSelectFile_Click(); };
}

void ImpExpForm::designOptions()
{
    FrameSeparator.Move(120, 4560, 2600, 900);
    FrameSeparator.setCaption("Separator");
    OptCommaSep.Move(120, 240, 2300, 270);
    OptCommaSep.setCaption("Comma Seperated");
    // Comma is preset to agree with separator_'s start value, since only a click on an option
    // changes separator_.
    OptCommaSep.setValue(true);
    OPtTabSep.Move(120, 540, 2300, 270);
    OPtTabSep.setCaption("Tab Seperated");
    OptCommaSep.Click = [this] { separator_ = ','; };
    OPtTabSep.Click = [this] { separator_ = '\t'; };

    FrameWhichTrans.Move(2880, 4560, 3000, 900);
    FrameWhichTrans.setCaption("Transactions");
    OptAllTrans.Move(120, 240, 2700, 270);
    OptAllTrans.setCaption("All Transactions");
    OptGridTrans.Move(120, 540, 2700, 270);
    OptGridTrans.setCaption("Transactions in the Grid");
    OptGridTrans.setValue(true);

    ChkExpandCodes.Move(6060, 4620, 2600, 270);
    ChkExpandCodes.setCaption("Expand Codes");
    ChkSignTrans.Move(6060, 4980, 2600, 270);
    ChkSignTrans.setCaption("Sign (-/+) Transactions");

    CmdPreview.Move(6480, 5640, 1300, 375);
    CmdPreview.setCaption("&Preview");
    CmdPreview.Click = [this] { CmdPreview_Click(); };
    CmdExport.Move(7920, 5640, 1300, 375);
    CmdExport.setCaption("&Export");
    CmdExport.Click = [this] { CmdExport_Click(); };
    CmdCancel.Move(9360, 5640, 1300, 375);
    CmdCancel.setCaption("&Cancel");
    CmdCancel.setCancel(true);
    CmdCancel.Click = [this] { CmdCancel_Click(); };
}

void ImpExpForm::Form_Load()
{
    // Resets what an earlier use of the window left: the separator, the mode and the import match.
    separator_ = ',';
    modeSet_ = false;
    // The file list loads empty.
    layoutMatches_ = false;
}

void ImpExpForm::ShowToExport(datafile::ExchangeKind kind, bool modal)
{
    showFor(kind, false, modal);
}

void ImpExpForm::ShowToImport(datafile::ExchangeKind kind, bool modal)
{
    showFor(kind, true, modal);
}

// The load must come before InitImpExpForm, since Form_Load clears modeSet_, which InitImpExpForm
// then sets; showing comes last, so the window appears already set for its mode.
void ImpExpForm::showFor(datafile::ExchangeKind kind, bool importing, bool modal)
{
    ensureLoaded();
    InitImpExpForm(kind, importing);
    Show(modal);
}

// Each option frame's visibility is derived from its options rather than listed, so callers name
// only the options.
void ImpExpForm::showOnly(const std::vector<platform::Control*>& shown, const std::vector<platform::Control*>& hidden)
{
    for (platform::Control* control : shown)
        control->setVisible(true);
    for (platform::Control* control : hidden)
        control->setVisible(false);
    // An option group whose options are both hidden goes with them.
    FrameSeparator.setVisible(OptCommaSep.Visible() || OPtTabSep.Visible());
    FrameWhichTrans.setVisible(OptAllTrans.Visible() || OptGridTrans.Visible());
}

void ImpExpForm::InitImpExpForm(datafile::ExchangeKind kind, bool importing)
{
    try {
        // The loop runs to the end, so the last matching row would win; with the table as it is,
        // only one row can match.
        const ModeSetUp* setUp = nullptr;
        for (const ModeSetUp& candidate : ModeSetUps) {
            if (candidate.kind == kind && candidate.importing == importing)
                setUp = &candidate;
        }
        // A kind and direction with no row leave modeSet_ false, so the Export/Import button does
        // nothing.
        if (!setUp)
            return;
        modeSet_ = true;
        kind_ = setUp->kind;
        importing_ = setUp->importing;
        setCaption(setUp->caption);
        CmdExport.setCaption(importing_ ? "&Import" : "&Export");
        const bool transactions = kind_ == datafile::ExchangeKind::Transactions;
        // An import shows nothing of an export's: which transactions, how written, and its preview.
        if (!importing_ && transactions)
            showOnly({&FrameExport, &OptAllTrans, &OptGridTrans, &ChkSignTrans, &OptCommaSep, &OPtTabSep,
                      &ChkExpandCodes, &CmdPreview},
                     {&FrameImport});
        else if (!importing_)
            showOnly({&FrameExport, &OptCommaSep, &OPtTabSep, &CmdPreview},
                     {&FrameImport, &OptAllTrans, &OptGridTrans, &ChkSignTrans, &ChkExpandCodes});
        else
            showOnly({&FrameImport}, {&FrameExport, &OptAllTrans, &OptGridTrans, &ChkSignTrans, &OptCommaSep,
                                      &OPtTabSep, &ChkExpandCodes, &CmdPreview});
        if (importing_ && transactions)
            book_.changes.Announce(core::BookChange::Rows);
        // An export lays out its fields from ListAllFields; an import lists the required record
        // layout in ListAllimpFields for reference only.
        platform::ListBox& list = importing_ ? ListAllimpFields : ListAllFields;
        for (const std::string& item : datafile::AsciiFieldItems(kind_, importing_))
            list.AddItem(item);
    } catch (const runtime::Error& error) {
        book_.messages.ShowErrorBox("Error while initialising Import/Export screen : " + error.description());
    }
}

void ImpExpForm::CmdAdd_Click()
{
    // Indexes are gathered first, copied in ascending order to keep their order, then removed from
    // the end: with items 1 and 3 selected, removing 3 first leaves item 1 in place, whereas
    // removing 1 first would shift the old 3 to 2.
    std::vector<int> chosen;
    for (int i = 0; i < ListAllFields.ListCount(); ++i) {
        if (ListAllFields.Selected(i))
            chosen.push_back(i);
    }
    for (const int i : chosen)
        ListExpLayout.AddItem(ListAllFields.List(i));
    for (auto i = chosen.rbegin(); i != chosen.rend(); ++i)
        ListAllFields.RemoveItem(*i);
}

void ImpExpForm::CmdRemove_Click()
{
    // Only the current item moves back; with none current (-1) nothing happens.
    const int chosen = ListExpLayout.ListIndex();
    if (chosen < 0)
        return;
    ListAllFields.AddItem(ListExpLayout.List(chosen));
    ListExpLayout.RemoveItem(chosen);
}

void ImpExpForm::CmdRewind_Click()
{
    // An empty layout returns without asking, and any answer but Yes keeps the layout.
    if (ListExpLayout.ListCount() < 1
        || book_.messages.AskYesNo("Move all 'Chosen Fields' back to 'Available Field' list?") != platform::Answer::Yes)
        return;
    // Walks from the end so each RemoveItem leaves the indexes still to visit unchanged; the
    // sorted available list orders the returned fields whatever order they arrive in.
    for (int i = ListExpLayout.ListCount() - 1; i >= 0; --i) {
        ListAllFields.AddItem(ListExpLayout.List(i));
        ListExpLayout.RemoveItem(i);
    }
}

std::vector<int> ImpExpForm::CountChosenFields() const
{
    std::vector<int> layout;
    // Each item's text is mapped back to its field number, so the chosen items must keep the text
    // AsciiFieldItems gave them.
    for (int i = 0; i < ListExpLayout.ListCount(); ++i)
        layout.push_back(datafile::FieldNumberOfItem(ListExpLayout.List(i)));
    return layout;
}

bool ImpExpForm::runExport(const std::filesystem::path& file, const std::vector<int>& layout)
{
    datafile::ExportOptions options;
    options.layout = layout;
    options.separator = separator_;
    // Only a value of 1 turns either option on.
    options.expandCodes = ChkExpandCodes.Value() == 1;
    options.signTransactions = ChkSignTrans.Value() == 1;
    switch (kind_) {
    case datafile::ExchangeKind::Transactions:
        // Only the all-transactions option selects every transaction; otherwise the grid's
        // transactions are exported.
        return datafile::ExportTransactions(book_, file, options,
                                            OptAllTrans.Value() ? datafile::TransactionSource::All
                                                                : datafile::TransactionSource::Grid);
    case datafile::ExchangeKind::Customers: return datafile::ExportCustomers(book_, file, options);
    case datafile::ExchangeKind::Categories: return datafile::ExportCategories(book_, file, options);
    }
    // Reached only by a kind outside the three cases, which writes nothing.
    return false;
}

void ImpExpForm::CmdExport_Click()
{
    // A window loaded without a mode ignores the button.
    if (!modeSet_)
        return;
    if (importing_) {
        ImportFile();
        return;
    }
    ExportFields();
}

void ImpExpForm::ExportFields()
{
    try {
        // The layout is checked before any file is asked for, so an empty layout never opens the
        // dialog.
        const std::vector<int> layout = CountChosenFields();
        if (layout.empty()) {
            book_.messages.ShowErrorBox("Select at least 1 field to export.");
            return;
        }
        if (!AskExchangeFile(FilePurpose::ExportFile))
            return;
        // The result of runExport is not read here, so an export with nothing to write ends
        // without a message.
        runExport(runtime::pathFromText(exchangeFile_), layout);
    } catch (const runtime::Error& error) {
        book_.messages.ShowErrorBox("Error while exporting : " + error.description());
    } catch (const std::exception& error) {
        book_.messages.ShowErrorBox(std::string("Error while exporting : ") + error.what());
    }
}

void ImpExpForm::CmdPreview_Click()
{
    const std::vector<int> layout = CountChosenFields();
    if (layout.empty()) {
        book_.messages.ShowErrorBox("Select at least 1 field to export.");
        return;
    }
    if (!AskExchangeFile(FilePurpose::PreviewProgram))
        return;
    // The program's path is kept before exchangeFile_ takes the hand-over name, which
    // ExchangeFile() then reports.
    const std::string program = exchangeFile_;
    exchangeFile_ = PreviewFileName;
    try {
        // The program starts only when the export wrote something, with the bare file name as its
        // argument, so choosing viewer.exe gives the command "viewer.exe QB.TXT"; a failure to
        // start becomes a FileNotFound error shown below.
        if (runExport(workingFolder_ / PreviewFileName, layout)
            && !services().startProgram(program + " " + PreviewFileName, platform::WindowStyle::NormalFocus))
            throw runtime::Error(runtime::FileNotFound);
    } catch (const runtime::Error& error) {
        book_.messages.ShowErrorBox("Error while previewing test export with '" + program + "' : " + error.description());
    } catch (const std::exception& error) {
        book_.messages.ShowErrorBox("Error while previewing test export with '" + program + "' : " + error.what());
    }
}

void ImpExpForm::CmdCancel_Click()
{
    // The busy pointer lives until the method ends, so it covers the whole unload.
    const core::BusyPointer busy(services());
    Unload();
}

ImpExpForm::ChosenImportFile ImpExpForm::SelectImportFile()
{
    const int fieldCount = ListAllimpFields.ListCount();
    std::vector<std::string> values(static_cast<std::size_t>(fieldCount), "???");
    // Cancelling leaves the listed fields, the match and the caption as they were.
    if (!AskExchangeFile(FilePurpose::ImportFile))
        return ChosenImportFile::Cancelled;
    const core::BusyPointer busy(services());
    // The old listing is cleared only once a file has been chosen.
    ListImpFileFields.Clear();
    bool matches = false;
    try {
        const std::vector<std::string> lines = datafile::ReadExchangeLines(runtime::pathFromText(exchangeFile_));
        // Nothing to show: the import asks for a file again.
        if (lines.empty())
            return ChosenImportFile::LayoutMatches;
        const datafile::DelimitedLine first = datafile::ParseQuotedImportLine(lines.front());
        // Values beyond the required count are left out of the listing, but they still count
        // against the match below.
        for (std::size_t i = 0; i < first.values.size() && i < values.size(); ++i)
            values[i] = first.values[i];
        matches = first.wellFormed && static_cast<int>(first.values.size()) == fieldCount;
    } catch (const datafile::ExchangeFileError& error) {
        book_.messages.ShowErrorBox("Error while importing file '" + exchangeFile_ + "' : " + error.description());
    } catch (const runtime::Error&) {
        // A file that cannot be read shows nothing, as an empty one.
        return ChosenImportFile::LayoutMatches;
    }
    for (int i = 1; i <= fieldCount; ++i)
        ListImpFileFields.AddItem("< " + runtime::format(i, "000") + " '" + values[static_cast<std::size_t>(i - 1)] + "'");
    return matches ? ChosenImportFile::LayoutMatches : ChosenImportFile::LayoutDiffers;
}

void ImpExpForm::CmdSelectFile_Click()
{
    const ChosenImportFile chosen = SelectImportFile();
    if (chosen == ChosenImportFile::Cancelled)
        return;
    // An empty or unreadable file reports LayoutMatches but lists nothing, so also requiring a
    // listing keeps such a file from being importable.
    const bool listed = ListImpFileFields.ListCount() > 0;
    layoutMatches_ = chosen == ChosenImportFile::LayoutMatches && listed;
    ListImpFileFields.setBackColor(layoutMatches_ ? MatchingLayoutColour : platform::ButtonFaceColour);
    // The caption names the file only when its fields are listed; a file with nothing listed
    // resets it to no source.
    if (listed)
        Label2[3].setCaption(SourceCaption + exchangeFile_);
    else if (chosen == ChosenImportFile::LayoutMatches)
        Label2[3].setCaption(NoSourceCaption);
}

bool ImpExpForm::ImportFile()
{
    // Both checks read state left by the last Select File; the file's first line is not read again
    // here.
    if (ListImpFileFields.ListCount() == 0) {
        book_.messages.ShowErrorBox("Use the 'Select File' button to specify a file to import.");
        return false;
    }
    if (!layoutMatches_) {
        book_.messages.ShowErrorBox(
            "This file cannot be imported because the layout does not match the specified record layout");
        return false;
    }
    bool imported = true;
    // Answering No reads nothing yet returns true, and for transactions the grid is still shown
    // afresh below.
    if (book_.messages.AskYesNo("Import from file '" + exchangeFile_ + "'") == platform::Answer::Yes) {
        try {
            const datafile::ImportRecords records =
                datafile::ReadDelimitedRecords(runtime::pathFromText(exchangeFile_), datafile::AsciiFieldCount(kind_));
            switch (kind_) {
            case datafile::ExchangeKind::Transactions: imported = datafile::ImportTransactions(book_, records); break;
            case datafile::ExchangeKind::Customers: imported = datafile::ImportCustomers(book_, records); break;
            case datafile::ExchangeKind::Categories: imported = datafile::ImportCategories(book_, records); break;
            }
        } catch (const runtime::Error& error) {
            book_.messages.ShowErrorBox("Error while importing file '" + exchangeFile_ + "' : " + error.description());
            return false;
        }
    }
    if (kind_ == datafile::ExchangeKind::Transactions)
        bookView_.ShowBookAfresh(GridStart::Kept);
    return imported;
}

bool ImpExpForm::AskExchangeFile(FilePurpose purpose)
{
    try {
        // cancelError makes the dialog report Cancel as a DialogCancelled error, which becomes
        // false here; every other error goes on to the caller.
        exchangeFile_ = ShowExchangeFileDialog(purpose);
    } catch (const runtime::Error& error) {
        if (error.number() == runtime::DialogCancelled)
            return false;
        throw;
    }
    // The preview program's folder is not remembered, so the next export or import dialog opens in
    // the last exchange folder instead.
    if (purpose != FilePurpose::PreviewProgram)
        lastFolder_ = runtime::pathFromText(exchangeFile_).parent_path();
    return true;
}

std::filesystem::path ImpExpForm::dialogFolder() const
{
    // Tried in turn: the last exchange folder of this run, then the open data file's folder, then
    // the working folder.
    if (!lastFolder_.empty())
        return lastFolder_;
    if (!book_.CurrentDataFilePath.empty() && book_.CurrentDataFilePath.has_parent_path())
        return book_.CurrentDataFilePath.parent_path();
    return workingFolder_;
}

std::string ImpExpForm::ShowExchangeFileDialog(FilePurpose purpose)
{
    platform::FileDialog dialog;
    dialog.filter = ExchangeFilter;
    dialog.cancelError = true;
    dialog.flags = AskBeforeOverwriting;
    // A pattern for a name opens the dialog in the folder with no file chosen.
    const std::string noName = runtime::textOfPath(dialogFolder()) + "/*.EXP";
    switch (purpose) {
    case FilePurpose::ExportFile:
        // Only the export sets the Save kind; the preview and the import keep the dialog's default
        // kind.
        dialog.kind = platform::FileDialog::Kind::Save;
        dialog.fileName = noName;
        dialog.filterIndex = 1;
        dialog.defaultExt = "EXP";
        dialog.title = "Quillbook : Export Ascii File As...";
        break;
    case FilePurpose::PreviewProgram:
        // The program is preset to NOTEPAD.EXE in the system's Windows folder, with the programs
        // filter (index 2) chosen.
        dialog.fileName = runtime::textOfPath(services().windowsFolder() / "NOTEPAD.EXE");
        dialog.filterIndex = 2;
        dialog.defaultExt = "EXE";
        dialog.title = "Quillbook : Preview with Program...";
        break;
    case FilePurpose::ImportFile:
        dialog.fileName = noName;
        dialog.filterIndex = 1;
        dialog.defaultExt = "EXP";
        dialog.title = "Quillbook : Import Ascii File...";
        break;
    }
    return services().fileDialog(dialog);
}

} // namespace mainwindow
