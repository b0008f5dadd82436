#include "datafile/Archive.h"
#include "mainwindow/main/Main.h"
#include "runtime/Error.h"
#include "runtime/PathText.h"

namespace mainwindow {

void Main::wireArchive()
{
    // The import and the restore add to the open book, which no file replaces: nothing is asked.
    ImportItem.Click = [this] { RunFileOperation(ImportOp); };
    ArchiveItem.Click = [this] { RunFileOperation(ArchiveOp); };
    RestoreItem.Click = [this] { RunFileOperation(RestoreOp); };
}

bool Main::RunImportOrArchive(FileOperation op)
{
    try {
        const std::filesystem::path chosen = runtime::pathFromText(PrepareFileDialog(op));
        if (op == RestoreOp) {
            RestoreFilePath = chosen;
            return RestoreFromArchive(chosen);
        }
        (op == ImportOp ? ImportFilePath : ArchiveFilePath) = chosen;
        if (op == ImportOp)
            importForm.ShowToImport();
        else
            importForm.ShowToArchive();
        // Closed by its close box or left hidden: the next use starts from a fresh window either way.
        if (importForm.isLoaded())
            importForm.Unload();
    } catch (const runtime::Error& error) {
        if (error.number() != runtime::DialogCancelled)
            book.messages.ShowErrorBox("Error while attempting a file operation : " + error.description());
    }
    return false;
}

bool Main::RestoreFromArchive(const std::filesystem::path& path)
{
    const bool restored = datafile::RestoreArchiveFile(path, book);
    ShowBookAfresh(GridStart::Kept);
    return restored;
}

} // namespace mainwindow
