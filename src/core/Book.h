#pragma once

#include <filesystem>
#include <optional>

#include "core/BookChanges.h"
#include "core/CodeTables.h"
#include "core/CompanyDetails.h"
#include "core/Ledger.h"
#include "core/Messages.h"
#include "core/SequenceCounters.h"
#include "core/TemplateRecord.h"
#include "platform/Services.h"
#include "runtime/FileIdentity.h"

namespace core {

// A data file as this program last read or wrote it.
struct DataFileOnDisk {
    std::filesystem::path path;
    runtime::FileIdentity identity;
};

// The company book of one program run: the state every window shares. Each part of it is a small
// object of its own; a program holds one Book, a test makes a fresh one.
class Book {
public:
    explicit Book(platform::Services& services) : messages(services), services_(services) {}
    Book(const Book&) = delete;
    Book& operator=(const Book&) = delete;

    platform::Services& services() const { return services_; }

    Messages messages;
    // Tells the windows that show the book what changed.
    BookAnnouncer changes;
    SequenceCounters counters;
    Ledger ledger; // transactions, indexes, filter set-ups
    CodeTables codes; // code tables, their mirrors, standing orders
    CompanyDetails company;
    // The stored templates by TemplateNumber.
    StoredTemplates Templates;
    // The data file the book was loaded from or last saved as, empty for a new company.
    std::filesystem::path CurrentDataFilePath;
    // The data file as the book last read or wrote it: a save over that path first checks that no
    // other program has changed the file since.
    std::optional<DataFileOnDisk> LastSeenDataFile;
    // Whether the book changed since it was loaded, saved or made new: a save is due, or asked
    // about before the book is left.
    bool Changed() const { return changed_; }
    // Every change to what the data file keeps ends here: the book is marked changed and `change`
    // (one of the kinds that mark it) is announced.
    void MarkChanged(BookChange change)
    {
        changed_ = true;
        changes.Announce(change);
    }
    // Nothing waits to be saved: the book was just loaded or saved, made new, or a failed run was
    // undone on a book that had not changed.
    void MarkUnchanged() { changed_ = false; }

    // The Options menu's auto-save: every change is saved to the data file at once.
    bool AutoSave = false;
    // The step after every change: with AutoSave on, a changed book is announced due to be saved;
    // the window that shows it saves it.
    void SaveIfAutoSave()
    {
        if (AutoSave && changed_)
            changes.Announce(BookChange::SaveDue);
    }

private:
    platform::Services& services_;
    bool changed_ = false;
};

} // namespace core
