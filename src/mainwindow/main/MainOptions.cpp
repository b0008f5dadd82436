/*
 * Chooses the program that reports open in, and toggles auto-save. Each output item first checks
 * that its program file exists, then records the choice in output_ and ticks only that item. Write
 * falls back to WordPad under the Windows drive's root, noting it in useWordPad_ and wordPadPath_.
 * A missing program disables its item, warning only while messages are enabled.
 */
#include "core/DataFiles.h"
#include "mainwindow/main/Main.h"
#include "runtime/PathText.h"
#include "runtime/Text.h"

namespace mainwindow {

namespace {

// The desktop's stand-ins for Notepad and Write live in the Windows folder; the viewer is the
// program's sibling.
constexpr const char* NotepadName = "NOTEPAD.EXE";
constexpr const char* WriteName = "WRITE.EXE";
constexpr const char* WordPadPlace = "PROGRA~1/ACCESS~1/WORDPAD.EXE";
constexpr const char* ViewerName = "datapeek";

// A file counts as present when a date can be read for it.
bool found(const std::filesystem::path& path)
{
    return core::FileHasDate(runtime::textOfPath(path));
}

} // namespace

void Main::OptionAutoSave_Click()
{
    book.AutoSave = !book.AutoSave;
    OptionAutoSave.setChecked(book.AutoSave);
}

void Main::ChooseOutput(reports::ReportOutput output)
{
    output_ = output;
    NotepadItem.setChecked(output == reports::ReportOutput::Notepad);
    WriteItem.setChecked(output == reports::ReportOutput::Write);
    DatapeekItem.setChecked(output == reports::ReportOutput::Datapeek);
}

void Main::NotepadItem_Click()
{
    // Every choice clears the WordPad flag first, so only a Write choice that falls back to
    // WordPad leaves it set.
    useWordPad_ = false;
    if (found(services().windowsFolder() / NotepadName))
        return ChooseOutput(reports::ReportOutput::Notepad);
    ReportMissingOutput(NotepadItem, "Cannot find Notepad.exe");
}

void Main::WriteItem_Click()
{
    useWordPad_ = false;
    const std::filesystem::path windows = services().windowsFolder();
    if (found(windows / WriteName))
        return ChooseOutput(reports::ReportOutput::Write);
    // The path is built from the Windows folder's root, so a Windows folder on C: gives C: root
    // then PROGRA~1/ACCESS~1/WORDPAD.EXE.
    const std::filesystem::path wordPad = windows.root_path() / WordPadPlace;
    if (found(wordPad)) {
        useWordPad_ = true;
        wordPadPath_ = runtime::textOfPath(wordPad);
        return ChooseOutput(reports::ReportOutput::Write);
    }
    ReportMissingOutput(WriteItem, "Cannot find WRITE.EXE or WORDPAD.EXE");
}

void Main::DatapeekItem_Click()
{
    useWordPad_ = false;
    if (found(services().programFolder() / ViewerName))
        return ChooseOutput(reports::ReportOutput::Datapeek);
    ReportMissingOutput(DatapeekItem,
                        "Cannot find DATAPEEK.EXE\r\rPlease make sure it is in the same\rDirectory as the Quillbook EXE file");
}

void Main::ReportMissingOutput(platform::Menu& item, const std::string& message)
{
    // Start-up's first reading of the settings stays silent, as the error boxes do then.
    if (book.messages.MessagesEnabled) {
        services().beep(platform::Beep::Plain);
        platform::MessageBox box;
        box.text = message;
        box.icon = platform::Icon::Exclamation;
        services().messageBox(box);
    }
    // The item is disabled whether or not the warning shows.
    item.setEnabled(false);
}

} // namespace mainwindow
