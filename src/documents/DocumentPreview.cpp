#include "documents/DocumentPreview.h"

#include <exception>
#include <string>

#include "core/Book.h"
#include "core/BusyPointer.h"
#include "datafile/TemplateBlock.h"
#include "documents/DocumentText.h"
#include "documents/FieldValues.h"
#include "reports/ReportDesk.h"
#include "reports/ReportFile.h"
#include "runtime/Error.h"
#include "runtime/TextFile.h"

namespace documents {

namespace {

constexpr const char* DocumentViewer = "BILLPANE.EXE";

std::string DocumentName(const core::TemplateRecord& tmpl, int kind)
{
    switch (kind) {
    case core::SimpleInvoice: return "Simple Invoice";
    case core::MultiLineInvoice: return "Multiline Invoice";
    case core::RemittanceAdvice: return "Remittance Advice";
    default: return tmpl.Name;
    }
}

// The filled document handed to the viewer; false when the file could not be written whole,
// after its own message.
bool WriteHandOver(reports::ReportDesk& desk, const core::TemplateRecord& document)
{
    core::Book& book = desk.book();
    runtime::TextWriter file(desk.folder() / std::string(reports::ReportFileName));
    const auto showError = [&book](const std::string& message) { book.messages.ShowErrorBox(message); };
    if (!datafile::WriteTemplate(file, document, showError))
        return false;
    file.close();
    return true;
}

// A copy of the template with each object's text filled by `fill`, handed to the viewer under `name`.
template <class Fill>
void PreviewInViewer(reports::ReportDesk& desk, const core::TemplateRecord& tmpl, const std::string& name,
                     const Fill& fill)
{
    core::TemplateRecord document = tmpl;
    for (int i = 0; i < core::TemplateObjectCount; ++i) {
        core::TemplateObject& object = document.Objects[static_cast<std::size_t>(i)];
        object.Text = fill(object.Text);
    }
    document.Name = name;
    // A cut hand-over file would show a wrong document without a word: the viewer starts only
    // on a whole one.
    if (!WriteHandOver(desk, document))
        return;
    if (!desk.services().startProgram(DocumentViewer, platform::WindowStyle::NormalFocus))
        throw runtime::Error(runtime::FileNotFound);
}

// Runs a preview; what it raises is reported.
template <class Preview>
void previewReported(core::Book& book, const Preview& preview)
{
    try {
        preview();
    } catch (const std::exception& error) {
        book.messages.ShowErrorBox(std::string("Error while attempting to preview document : ") + error.what());
    }
}

} // namespace

void PreviewDocument(reports::ReportDesk& desk, const core::TemplateRecord& tmpl, int kind,
                     const ShownTransaction& shown)
{
    const core::BusyPointer busy(desk.services());
    if (desk.host().ChosenOutput() != reports::ReportOutput::Datapeek) {
        WriteDocumentText(desk, kind, shown);
        return;
    }
    core::Book& book = desk.book();
    previewReported(book, [&] {
        PreviewInViewer(desk, tmpl, DocumentName(tmpl, kind),
                        [&](const std::string& text) { return GetTemplateFieldValue(book, shown, text); });
    });
}

void PreviewMailMergeLetter(reports::ReportDesk& desk, const core::TemplateRecord& tmpl,
                            const core::FixedText<6>& customer)
{
    const core::BusyPointer busy(desk.services());
    core::Book& book = desk.book();
    previewReported(book, [&] {
        PreviewInViewer(desk, tmpl, "Mail Merge Customer " + customer.str(),
                        [&](const std::string& text) { return GetLetterFieldValue(book, customer, text); });
    });
}

} // namespace documents
