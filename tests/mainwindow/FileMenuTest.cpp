/*
 * Exercises the main window's File menu commands: Save, Save As, Open, Merge, Backup, New company
 * and Exit. The fixture writes Shop.QBD with five transactions and Other.QBD with eight, and opens
 * Shop.QBD. Each test queues the answers to the message boxes and file dialogs the command should
 * raise, clicks the menu item, then checks the book in memory, the bytes on disk and the dialogs
 * the scripted services recorded. The transaction count tells which book is loaded: 5 is the
 * book's own, 8 is Other.QBD, and 13 is the two merged.
 */
#include "MainTest.h"
#include "support/FileBytes.h"

#include <functional>
#include <vector>

namespace {

// The main window started on a saved book of five transactions.
class FileMenuTest : public MainTest {
protected:
    void SetUp() override
    {
        company = writeCompany("Shop.QBD", 5);
        other = writeCompany("Other.QBD", 8);
        writeSettings(fullSettings(company));
        start();
    }

    // A change the file does not hold yet.
    void change()
    {
        // The new name is a marker: finding "Changed Company" in a file's bytes shows that the
        // change reached that file.
        main.book.company.CompanyName = "Changed Company";
        // Marking the book changed is what makes Save, Open and Exit treat it as unsaved.
        main.book.MarkChanged(core::BookChange::Transactions);
    }

    std::filesystem::path company;
    std::filesystem::path other;
};

TEST_F(FileMenuTest, SaveWritesTheOpenFile)
{
    change();

    ui.SaveItem.userClick();

    EXPECT_FALSE(main.book.Changed());
    EXPECT_NE(readBytes(company).find("Changed Company"), std::string::npos);
    // Save on a book that has a path writes in place without any file dialog.
    EXPECT_TRUE(services.fileDialogs().empty());
}

TEST_F(FileMenuTest, SaveAsOffersTheOpenFileAndRenamesTheBook)
{
    const auto copy = folder / "Copy.QBD";
    services.answerFileDialog(copy.string());

    ui.SaveAsItem.userClick();

    ASSERT_EQ(services.fileDialogs().size(), 1u);
    const platform::FileDialog& dialog = services.fileDialogs().front();
    EXPECT_EQ(dialog.kind, platform::FileDialog::Kind::Save);
    EXPECT_EQ(dialog.title, "Quillbook : Save File As...");
    EXPECT_EQ(dialog.filter, "QB Data Files (*.QBD)|*.QBD|QB Backup Files (*.BAK)|*.BAK|Coinjar (*.CJ?)|*.CJ?|"
                             "Archive Files (*.ARC)|*.ARC|All Files (*.*)|*.*");
    EXPECT_EQ(dialog.filterIndex, 1);
    EXPECT_EQ(dialog.defaultExt, "QBD");
    EXPECT_EQ(dialog.flags, 2);
    EXPECT_TRUE(dialog.cancelError);
    // The dialog starts with the path of the open book as its file name.
    EXPECT_EQ(dialog.fileName, company.string());
    // After Save As the book takes the new path, so later Saves go to the copy; "Item 5" in the
    // copy shows all five transactions were written there.
    EXPECT_EQ(main.book.CurrentDataFilePath, copy);
    EXPECT_NE(readBytes(copy).find("Item 5"), std::string::npos);
}

// The book's name is one line of the settings file: a name holding a line break is refused, by
// Save As and by Open alike, the book keeps its name and the settings read back at the next start.
TEST_F(FileMenuTest, ANameWithALineBreakIsRefusedAndTheSettingsStayReadable)
{
    const auto broken = folder / "Sh\nop.QBD";
    // A book Open would load as it stands.
    const auto existing = folder / "Ot\rher.QBD";
    // The carriage-return name is a real copy of Other.QBD, so Open can only be refused for the
    // name, not for the content.
    std::filesystem::copy_file(other, existing);
    const struct {
        const char* name;
        platform::Menu& item;
        std::filesystem::path chosen;
    } cases[] = {{"Save As", ui.SaveAsItem, broken}, {"Open", ui.LoadItem, existing}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        services.answerFileDialog(c.chosen.string());
        // Each refusal raises one error box, answered OK here.
        services.answerMessageBox(platform::Answer::OK);

        c.item.userClick();

        // Both refused commands leave the book on its original path.
        EXPECT_EQ(main.book.CurrentDataFilePath, company);
    }
    EXPECT_EQ(services.messageTexts(),
              std::vector<std::string>(2, "Error while attempting a file operation : Bad file name or number"));
    // No file was created under the refused Save As name.
    EXPECT_FALSE(std::filesystem::exists(broken));
}

TEST_F(FileMenuTest, SaveOfABookWithoutAFileAsksForOne)
{
    // Clearing the path turns the book into one that was never saved to a file.
    main.book.CurrentDataFilePath.clear();
    change();
    const auto named = folder / "Named.QBD";
    services.answerFileDialog(named.string());

    ui.SaveItem.userClick();

    ASSERT_EQ(services.fileDialogs().size(), 1u);
    EXPECT_EQ(services.fileDialogs().front().title, "Quillbook : Save File As...");
    EXPECT_TRUE(std::filesystem::exists(named));
    // Save fell back to Save As, wrote the chosen file and cleared the changed flag.
    EXPECT_FALSE(main.book.Changed());
}

TEST_F(FileMenuTest, OpenOfAnUnchangedBookAsksNothingAndStartsFromTheLastFileOpened)
{
    services.answerFileDialog(other.string());

    ui.LoadItem.userClick();

    EXPECT_TRUE(services.messageBoxes().empty());
    ASSERT_EQ(services.fileDialogs().size(), 1u);
    EXPECT_EQ(services.fileDialogs().front().title, "Quillbook : Open File...");
    EXPECT_EQ(services.fileDialogs().front().kind, platform::FileDialog::Kind::Open);
    // The Open dialog starts at the path of the book currently open.
    EXPECT_EQ(services.fileDialogs().front().fileName, company.string());
    EXPECT_EQ(main.book.ledger.Transactions.UpperBound(), 8);
    EXPECT_EQ(main.book.CurrentDataFilePath, other);
    // The grid was refilled from the new book, and its eighth row is numbered 8.
    EXPECT_EQ(ui.QRYGrid.TextMatrix(8, 0), "8");
}

// Open of a changed book asks first; what follows depends on the answer.
TEST_F(FileMenuTest, OpenOfAChangedBookAsksToSaveFirst)
{
    // The answer is given to "Save before loading new file?". The expected outcomes are opened,
    // meaning Other.QBD's 8 transactions are loaded, and saved, meaning the marker is found in the
    // written file.
    struct Case {
        const char* name;
        platform::Answer answer;
        bool hasPath;
        bool saveAsCancelled;
        bool opened;
        bool saved;
    };
    const Case cases[] = {
        {"cancel", platform::Answer::Cancel, true, false, false, false},
        {"no", platform::Answer::No, true, false, true, false},
        {"yes", platform::Answer::Yes, true, false, true, true},
        {"yes, no name, save as cancelled", platform::Answer::Yes, false, true, false, false},
        {"yes, no name, saved as", platform::Answer::Yes, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row first restores the book from a freshly written five-transaction Shop.QBD before
        // changing it, so rows do not depend on one another.
        writeCompany("Shop.QBD", 5);
        main.book.ledger.Transactions.Clear();
        datafile::LoadDataFile(company, main.book, main);
        if (!c.hasPath)
            main.book.CurrentDataFilePath.clear();
        change();
        // Without a path the question names an empty file, as in "Current file '' has changed."
        const std::string question = "Current file '" + (c.hasPath ? company.string() : std::string()) +
                                     "' has changed. Save before loading new file?";
        // Counting the boxes beforehand lets the check below demand exactly one new question per
        // row.
        const std::size_t boxes = services.messageBoxes().size();
        services.answerMessageBox(c.answer);
        const auto savedAs = folder / "SavedAs.QBD";
        std::filesystem::remove(savedAs);
        if (!c.hasPath && c.answer == platform::Answer::Yes) {
            if (c.saveAsCancelled)
                services.cancelFileDialog();
            else
                services.answerFileDialog(savedAs.string());
        }
        // The Open dialog is scripted only where Open should go ahead; in a row that stops earlier
        // it would stay unused and fail allScriptsUsed.
        if (c.opened)
            services.answerFileDialog(other.string());

        ui.LoadItem.userClick();

        ASSERT_EQ(services.messageBoxes().size(), boxes + 1);
        EXPECT_EQ(services.messageBoxes().back().box.text, question);
        // A count of 5 means Open was stopped and the changed book was kept.
        EXPECT_EQ(main.book.ledger.Transactions.UpperBound(), c.opened ? 8 : 5);
        const std::filesystem::path written = c.hasPath ? company : savedAs;
        EXPECT_EQ(std::filesystem::exists(written) && readBytes(written).find("Changed Company") != std::string::npos,
                  c.saved);
        EXPECT_TRUE(services.allScriptsUsed());
    }
}

// The codes last used belong to the company they were used in: a company opened (a backup is opened
// as a book is) or made new offers none of them to a new payment; a file that is refused leaves the
// open company and its codes as they were.
TEST_F(FileMenuTest, TheLastUsedCodesStayWithTheirCompany)
{
    // The backup has a .BAK name but the same content as Other.QBD.
    const auto backup = folder / "Other.BAK";
    std::filesystem::copy_file(other, backup);
    const auto notABook = folder / "Notes.QBD";
    // A plain text file under a .QBD name, which Open refuses with one error box answered OK.
    writeBytes(notABook, "Shopping list\r\n");
    const struct {
        const char* command;
        std::function<void()> run;
        bool codesKept;
    } cases[] = {
        {"Open", [&] { services.answerFileDialog(other.string()); ui.LoadItem.userClick(); }, false},
        {"Open a backup", [&] { services.answerFileDialog(backup.string()); ui.LoadItem.userClick(); }, false},
        {"New company",
         [&] {
             main.book.AutoSave = false;
             services.onModal<mainwindow::NewCompany>("NewCompany", [](mainwindow::NewCompany& window) {
                 window.TextCoName.setText("New Co");
                 window.CmdOK.userClick();
             });
             // New company raises one file dialog after the NewCompany window, scripted here as
             // cancelled; allScriptsUsed below confirms it was raised.
             services.cancelFileDialog();
             ui.NewCoItem.userClick();
         },
         false},
        {"Open a file that is no book",
         [&] {
             services.answerFileDialog(notABook.string());
             services.answerMessageBox(platform::Answer::OK);
             ui.LoadItem.userClick();
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Marking the book unchanged in each row keeps Open and New company from asking to save
        // first, so no answer is scripted for that question.
        main.book.MarkUnchanged();
        core::LastUsedCodes& last = main.book.codes.LastUsed;
        last.Bank = "TILL";
        last.VAT = "S";
        last.Customer = "KIOSK";
        last.Category = "SALE";

        c.run();
        // A new payment fills its boxes from the last used codes, so their text shows whether the
        // codes survived the command.
        ui.CmdNewPay.userClick();

        EXPECT_EQ(ui.ComboBank.Text(), c.codesKept ? "TILL" : "");
        EXPECT_EQ(ui.ComboVAT.Text(), c.codesKept ? "S" : "");
        EXPECT_EQ(ui.ComboCustomer.Text(), c.codesKept ? "KIOSK" : "");
        EXPECT_EQ(ui.ComboAnal.Text(), c.codesKept ? "SALE" : "");
        EXPECT_TRUE(services.allScriptsUsed());
    }
}

TEST_F(FileMenuTest, BackupCopiesTheBookBesideItAndKeepsItsChanges)
{
    change();
    const auto backup = folder / "Shop.BAK";
    services.answerFileDialog(backup.string(), 2);

    ui.ItemBackupFile.userClick();

    ASSERT_EQ(services.fileDialogs().size(), 1u);
    const platform::FileDialog& dialog = services.fileDialogs().front();
    EXPECT_EQ(dialog.title, "Quillbook : Backup File As...");
    EXPECT_EQ(dialog.filterIndex, 2);
    EXPECT_EQ(dialog.defaultExt, "BAK");
    EXPECT_EQ(dialog.fileName, backup.string());
    EXPECT_NE(readBytes(backup).find("Changed Company"), std::string::npos);
    // The backup holds the unsaved change, yet the book stays changed, keeps its own path, and its
    // own file is not written.
    EXPECT_TRUE(main.book.Changed());
    EXPECT_EQ(main.book.CurrentDataFilePath, company);
    EXPECT_EQ(readBytes(company).find("Changed Company"), std::string::npos);
}

TEST_F(FileMenuTest, CancelledDialogsChangeNothingAndSayNothing)
{
    // Each of the three commands gets its own cancelled dialog, queued just before its click.
    platform::Menu* items[] = {&ui.LoadItem, &ui.SaveAsItem, &ui.ItemBackupFile};
    const std::string before = readBytes(company);
    for (platform::Menu* item : items) {
        services.cancelFileDialog();
        item->userClick();
    }

    EXPECT_EQ(services.fileDialogs().size(), 3u);
    EXPECT_TRUE(services.messageBoxes().empty());
    EXPECT_EQ(main.book.CurrentDataFilePath, company);
    // The file to open and the backup path that the window remembers, read through access, stay as
    // they were, so a cancelled dialog records no choice.
    EXPECT_EQ(access.fileToOpen(), company);
    EXPECT_TRUE(access.backupFilePath().empty());
    EXPECT_EQ(main.book.ledger.Transactions.UpperBound(), 5);
    EXPECT_EQ(readBytes(company), before);
}

// No file replaces the book: its changes stay in it, and nothing is asked.
TEST_F(FileMenuTest, MergeAddsTheChosenFileToTheChangedOpenBookWithoutAsking)
{
    change();
    services.answerFileDialog(other.string());

    ui.MergeItem.userClick();

    EXPECT_TRUE(services.messageBoxes().empty());
    // Only the first 15 characters, the length of "Changed Company", are compared.
    EXPECT_EQ(main.book.company.CompanyName.str().substr(0, 15), "Changed Company");
    ASSERT_EQ(services.fileDialogs().size(), 1u);
    EXPECT_EQ(services.fileDialogs().front().title, "Quillbook : Merge with File...");
    EXPECT_EQ(services.fileDialogs().front().fileName, company.parent_path().string() + "/*.QBD")
        << "no file merged yet: the data file's folder";
    EXPECT_EQ(access.mergeFilePath(), other);
    // The book's own 5 transactions plus Other.QBD's 8 give 13.
    EXPECT_EQ(main.book.ledger.Transactions.UpperBound(), 13);
    EXPECT_EQ(main.book.CurrentDataFilePath, company) << "the book keeps its own file";
    EXPECT_TRUE(main.book.Changed());
}

// Every command that writes the book over its own file asks first when another program has changed
// that file since the book was loaded or saved; No keeps the other program's file and the book's
// changes, and stops the command that asked.
TEST_F(FileMenuTest, CommandsThatWriteOverTheOpenFileAskWhenAnotherProgramChangedIt)
{
    using A = platform::Answer;
    const struct {
        const char* name;
        std::vector<A> answersBefore;
        bool dialogOnTheFile;
        platform::Menu* item;
    } cases[] = {
        {"save", {}, false, &ui.SaveItem},
        {"save as onto its own file", {}, true, &ui.SaveAsItem},
        {"save before opening another file", {A::Yes}, false, &ui.LoadItem},
        {"save before a new company", {A::Yes}, false, &ui.NewCoItem},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row reloads a fresh five-transaction Shop.QBD, so the book starts in step with its
        // file before the other program writes to it.
        writeCompany("Shop.QBD", 5);
        ASSERT_TRUE(datafile::LoadDataFile(company, main.book, main));
        change();
        // Another program saves its own book under the same name.
        std::filesystem::rename(writeCompany("Theirs.QBD", 7), company);
        const std::string theirs = readBytes(company);
        for (A answer : c.answersBefore)
            services.answerMessageBox(answer);
        if (c.dialogOnTheFile)
            services.answerFileDialog(company.string());
        // The last answer is the No to the overwrite question, queued after whatever the command
        // asks first.
        services.answerMessageBox(A::No);

        c.item->userClick();

        EXPECT_EQ(services.messageBoxes().back().box.text,
                  "The file '" + company.string()
                      + "' has been changed by another program since it was loaded or saved here. Do you wish to "
                        "overwrite it?");
        // After No, the other program's file is left byte for byte.
        EXPECT_TRUE(readBytes(company) == theirs);
        EXPECT_TRUE(main.book.Changed());
        EXPECT_EQ(main.book.ledger.Transactions.UpperBound(), 5) << "nothing opened or created after No";
        EXPECT_TRUE(services.allScriptsUsed());
    }
}

TEST_F(FileMenuTest, ExitAsksBeforeItsSavesWriteOverAFileAnotherProgramChanged)
{
    using A = platform::Answer;
    // The answers come in the order asked: Yes to save before exit, then No to overwrite. With
    // auto-save on, the auto-save's overwrite question comes first, answered No, followed by the
    // save question and a second overwrite question.
    const struct {
        const char* name;
        bool autoSave;
        std::vector<A> answers;
    } cases[] = {
        {"save before exit", false, {A::Yes, A::No}},
        {"auto-save, then save before exit", true, {A::No, A::Yes, A::No}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeCompany("Shop.QBD", 5);
        ASSERT_TRUE(datafile::LoadDataFile(company, main.book, main));
        main.book.AutoSave = c.autoSave;
        change();
        std::filesystem::rename(writeCompany("Theirs.QBD", 7), company);
        const std::string theirs = readBytes(company);
        const std::size_t boxesBefore = services.messageBoxes().size();
        for (A answer : c.answers)
            services.answerMessageBox(answer);

        ui.CmdExit.userClick();

        EXPECT_TRUE(readBytes(company) == theirs);
        EXPECT_TRUE(main.book.Changed());
        // Exactly as many boxes as answers shows that the backup question never came.
        EXPECT_EQ(services.messageBoxes().size(), boxesBefore + c.answers.size()) << "the exit stopped: no backup question";
        EXPECT_TRUE(services.allScriptsUsed());
    }
}

} // namespace
