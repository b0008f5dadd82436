#pragma once

#include <string>

#include "core/TemplateRecord.h"
#include "documents/TemplateCanvas.h"
#include "documents/TemplatePrint.h"
#include "platform/Services.h"

namespace reports {
class ReportDesk;
}

namespace documents {

// The template the designer is designing. A base of the window, so that the template exists before
// the canvas takes it.
struct DesignerState {
    core::TemplateRecord Template;
};

// The template designer "InvTemplate": the canvas over the template it designs, with Load and
// Save As of template files (".TPL"), a test print, and Close, which offers to store a changed
// template back into the book.
class InvTemplate : private DesignerState, public TemplateCanvas {
public:
    explicit InvTemplate(reports::ReportDesk& desk);

    // Opens stored template n (1 to 4) for editing: the designed template becomes a copy of it,
    // drawn on the page, and the window takes the template's caption; it is not shown yet.
    void OpenStoredTemplate(int n);
    // Opens stored template n and shows the window modally until closed.
    void EditStoredTemplate(int n);

    // Prepares the file dialog for loading (1) or saving (2) a template file and shows it; a
    // cancel raises error 32755. Answers the chosen path.
    std::string SetUpTemplateFileDialog(int mode);
    // Loads the designed template from (1) or saves it as (2) a template file the user chooses;
    // answers whether it did. A failed load changes nothing.
    bool LoadOrSaveTemplateFile(int mode);

    // The window's common dialog, which keeps its settings between uses.
    platform::FileDialog CMDialog;

private:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    void CmdPrint_Click();
    bool LoadTemplateFile(const std::string& fileName);

    reports::ReportDesk& desk_;
};

} // namespace documents
