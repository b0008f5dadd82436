/*
 * The template designer window, built on the shared canvas, whose errors go to the book's error
 * box. Opening a stored template copies it from the book, records its number and draws it. Closing
 * compares that copy with the stored one and offers to store it back, folding the labels' current
 * sizes into the objects first. Unloading then clears the number, closes the object dialogs and
 * lets the book auto-save. Loading and saving template files share one dialog setup, and a
 * cancelled dialog returns false quietly.
 */
#include "documents/InvTemplate.h"

#include <exception>

#include "core/Book.h"
#include "core/BusyPointer.h"
#include "core/PrinterSetup.h"
#include "documents/DocumentJobs.h"
#include "documents/TemplateFile.h"
#include "reports/CancelForm.h"
#include "reports/ReportDesk.h"
#include "runtime/Error.h"

namespace documents {

namespace {

// The two modes understood by SetUpTemplateFileDialog and LoadOrSaveTemplateFile; any other mode
// gets an empty path and no dialog.
constexpr int LoadMode = 1;
constexpr int SaveMode = 2;

// Indexed by template number, with index 0 an empty caption; OpenStoredTemplate only calls this
// after IsStoredTemplateNumber has accepted n.
const char* EditCaption(int n)
{
    static const char* const captions[] = {"", "Edit Simple Invoice template", "Edit MultiLine Invoice template",
                                           "Edit Remittance Advice template", "Edit Mail Merge template"};
    return captions[n];
}

// Stored template numbers run from the simple invoice to the mail-merge letter, both ends
// included.
bool IsStoredTemplateNumber(int n)
{
    return n >= core::SimpleInvoice && n <= core::MailMergeLetter;
}

} // namespace

// DesignerState is a base constructed before the canvas, so the Template handed to the canvas
// setup already exists; errors the canvas reports go to the book's error box.
InvTemplate::InvTemplate(reports::ReportDesk& desk)
    : TemplateCanvas(desk.services(), {Template,
                                       [&desk](const std::string& message) { desk.book().messages.ShowErrorBox(message); },
                                       CanvasRole::Designer, {}}),
      desk_(desk)
{
    CmdClose.Click = [this] { Unload(); };
    CmdLoad.Click = [this] { LoadOrSaveTemplateFile(LoadMode); };
    CmdSaveAs.Click = [this] { LoadOrSaveTemplateFile(SaveMode); };
    CmdPrint.Click = [this] { CmdPrint_Click(); };
    endDesign();
}

void InvTemplate::EditStoredTemplate(int n)
{
    OpenStoredTemplate(n);
    Show(true);
}

void InvTemplate::OpenStoredTemplate(int n)
{
    // A number outside the stored range raises subscript out of range before the designed template
    // or caption changes.
    if (!IsStoredTemplateNumber(n))
        throw runtime::Error(runtime::SubscriptOutOfRange);
    // The designer edits its own copy, so the book's template changes only when Form_QueryUnload
    // stores it.
    Template = desk_.book().Templates[static_cast<std::size_t>(n)];
    // Form_QueryUnload compares against the stored template of this number, and the object dialog
    // shows it.
    setTemplateNumber(n);
    // Drawing follows loading, so Form_Load's SetUpPage has already sized the page that DrawObject
    // places objects within.
    ensureLoaded();
    DrawTemplateObjects();
    setCaption(EditCaption(n));
}

void InvTemplate::Form_Load()
{
    const core::BusyPointer busy(services());
    // A failure while sizing the page is shown with this prefix, and loading carries on.
    Trapped("Error while loading Invoice Template : ", [this] { SetUpPage(); });
}

void InvTemplate::Form_QueryUnload(int& cancel, int)
{
    const int n = TemplateNumber();
    core::Book& book = desk_.book();
    // Number 0 means no stored template is being edited, so nothing is compared; an unchanged copy
    // also closes without asking.
    if (n == 0 || core::AreTemplatesEqual(Template, book.Templates[static_cast<std::size_t>(n)]))
        return;
    switch (book.messages.AskYesNoCancel("This template has changed. Save changes to main data file before exit?")) {
    case platform::Answer::Yes:
        // The sizes are what the page shows now, but for the width of a right-aligned or centred
        // object: its text prints against the right edge or the middle of that width, which a
        // label sized to its text would move.
        for (const platform::Label& label : ScrnObj.elements()) {
            // A label's index is the index of the object it shows.
            core::TemplateObject& object = Template.Objects[static_cast<std::size_t>(label.Index())];
            object.Height = static_cast<float>(label.Height());
            if (object.Alignment == 'L')
                object.Width = static_cast<float>(label.Width());
        }
        // Marking the templates changed lets the book save its template table, for example through
        // the auto-save in Form_Unload.
        book.Templates[static_cast<std::size_t>(n)] = Template;
        book.MarkChanged(core::BookChange::Templates);
        break;
    case platform::Answer::No: break;
    // Any answer other than Yes or No, such as Cancel, keeps the window open.
    default: cancel = 1; break;
    }
}

void InvTemplate::Form_Unload(int&)
{
    // Closed, the window edits no stored template until the next opening names one.
    setTemplateNumber(0);
    // The object and text dialogs are unloaded with the window but kept for the next opening.
    UnloadObjectDialogs();
    desk_.book().SaveIfAutoSave();
}

void InvTemplate::CmdPrint_Click()
{
    // If printer set-up is declined or fails, nothing is printed.
    if (!core::SetUpPrinter(desk_.book().messages))
        return;
    reports::CancelForm& printJobWindow = desk_.PrintJobWindow();
    // The job runs later in the print-job window, and it reads Template and ShownLabels at that
    // moment, not at the click.
    printJobWindow.RegisterJob(InvoiceTemplateTag, [this] { PrintTemplateSample(desk_, Template, ShownLabels()); });
    printJobWindow.ShowJob("Template Test Print", InvoiceTemplateTag);
}

std::string InvTemplate::SetUpTemplateFileDialog(int mode)
{
    // CMDialog is a member, so whatever this method does not set stays as the last use left it.
    CMDialog.filter = "QB Templates (*.TPL)|*.TPL|Text (*.TXT)|*.TXT|All Files (*.*)|*.*";
    // With cancelError set, a cancel raises an error, which LoadOrSaveTemplateFile answers with
    // false and no message.
    CMDialog.cancelError = true;
    CMDialog.defaultExt = "TPL";
    CMDialog.flags = 2;
    if (mode == LoadMode) {
        CMDialog.title = "Quillbook : Load Template...";
        CMDialog.kind = platform::FileDialog::Kind::Open;
    } else if (mode == SaveMode) {
        CMDialog.title = "Quillbook : Save Template As...";
        CMDialog.kind = platform::FileDialog::Kind::Save;
    } else {
        return {};
    }
    return services().fileDialog(CMDialog);
}

bool InvTemplate::LoadOrSaveTemplateFile(int mode)
{
    try {
        const std::string fileName = SetUpTemplateFileDialog(mode);
        // The busy pointer starts only after the user has chosen a path, so it is not shown during
        // the dialog.
        const core::BusyPointer busy(services());
        if (mode == LoadMode)
            return LoadTemplateFile(fileName);
        if (mode == SaveMode)
            return documents::SaveTemplateFile(fileName, Template, setup().ShowError);
        return true;
    } catch (const std::exception& error) {
        // A cancel is recognised by its runtime::Error number; every other std::exception is
        // shown, prefixed with the activity.
        const auto* raised = dynamic_cast<const runtime::Error*>(&error);
        if (raised && raised->number() == runtime::DialogCancelled)
            return false;
        ShowError(std::string(mode == LoadMode ? "Error while attempting to load template : "
                                               : "Error while attempting to save template : ") +
                  error.what());
        return false;
    }
}

bool InvTemplate::LoadTemplateFile(const std::string& fileName)
{
    if (!documents::LoadTemplateFile(fileName, Template, setup().ShowError))
        return false;
    // Hiding the page while every object is redrawn makes the new template appear in one step
    // rather than label by label.
    ScrollFrame.setVisible(false);
    DrawTemplateObjects();
    ScrollFrame.setVisible(true);
    // The template number is left as it was, so closing still compares the loaded template with
    // stored template n.
    setCaption("Edit Template : " + fileName);
    return true;
}


} // namespace documents
