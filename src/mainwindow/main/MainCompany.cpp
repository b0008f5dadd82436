#include "datafile/DataFile.h"
#include "mainwindow/main/Main.h"
#include "runtime/PathText.h"
#include "runtime/Text.h"

namespace mainwindow {

void Main::wireCompany()
{
    NewCoItem.Click = [this] { NewCoItem_Click(); };
    CoEditItem.Click = [this] { CoEditItem_Click(); };
}

void Main::NewCoItem_Click()
{
    // Asked before the save, so that an entry updated now is saved with the book.
    if (!EntryMayBeReplaced())
        return;
    const std::string keptName = runtime::rtrim(book.company.CompanyName.view());
    if (book.Changed()) {
        const platform::Answer answer = book.messages.AskYesNoCancel(
            "Current file '" + runtime::textOfPath(book.CurrentDataFilePath) +
            "' has changed. Save before creating new company?");
        if (answer == platform::Answer::Cancel)
            return;
        if (answer == platform::Answer::Yes) {
            if (runtime::rtrim(runtime::textOfPath(book.CurrentDataFilePath)).empty()) {
                SaveAsItem_Click();
                // The changes the user wanted kept must not be lost to the new company.
                if (book.Changed())
                    return;
            } else if (!datafile::SaveDataFile(book.CurrentDataFilePath, book, *this)) {
                return;
            }
        }
    }
    newCompany.ShowToCreate();
    if (runtime::rtrim(book.company.CompanyName.view()) != keptName && book.Changed())
        SaveAsItem_Click();
}

void Main::CoEditItem_Click()
{
    newCompany.ShowToEditDetails();
}

} // namespace mainwindow
