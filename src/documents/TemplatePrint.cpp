/*
 * Prints templates on the printer along two paths that share the helpers above them.
 * PrintFilledTemplate copies a stored template, checks the fonts and visibility, then rewrites
 * each visible object's text through a fill callback before printing it. PrintShownObjects prints
 * the captions, widths and alignments that a canvas shows, at the template's fonts. Both use
 * PrintableWindow to skip objects outside the printable area and PrintSteps to name the printer
 * step under way when one fails. Both follow the same order: hourglass, raise the printing flag,
 * check fonts, loop over the objects while pumping events so Cancel can clear the flag, then
 * finish.
 */
#include "documents/TemplatePrint.h"

#include <exception>
#include <string_view>

#include "core/Book.h"
#include "core/Messages.h"
#include "documents/FieldValues.h"
#include "documents/ObjectLayout.h"
#include "platform/Printer.h"
#include "reports/CancelForm.h"
#include "reports/FontTests.h"
#include "reports/ReportDesk.h"
#include "runtime/Error.h"
#include "runtime/Number.h"
#include "runtime/Text.h"

namespace documents {

namespace {

// Where objects may print: from the margins to the page less twice the margins. The limits are
// 16-bit, as stored margins are: an absurd margin raises Overflow rather than wrap.
struct PrintableWindow {
    std::int16_t Left = 0;
    std::int16_t Top = 0;
    std::int16_t Right = 0;
    std::int16_t Bottom = 0;

    // Only the object's top-left corner is tested: left and top are inclusive, right and bottom
    // exclusive. With Left 720 and Right 10466, an object at Left 720 prints, and so does one at
    // 10465, however wide it is.
    bool Holds(const core::TemplateObject& object) const
    {
        return Left <= object.Left && object.Left < Right && Top <= object.Top && object.Top < Bottom;
    }
};

PrintableWindow ComputeWindow(platform::Printer& printer, const core::TemplateRecord& tmpl)
{
    const std::int32_t width = runtime::toInt32(printer.ScaleWidth());
    const std::int32_t height = runtime::toInt32(printer.ScaleHeight());
    // Right and Bottom are the page less twice the margin, worked out in double before narrowing.
    // For example, a width of 11906 with a side margin of 720 gives 11906 − 1440 = 10466.
    return {tmpl.SideMargin, tmpl.TopMargin, runtime::toInt16(width - 2.0 * tmpl.SideMargin),
            runtime::toInt16(height - 2.0 * tmpl.TopMargin)};
}

// Names the printer step under way, for the message of a failure.
class PrintSteps {
public:
    explicit PrintSteps(platform::Printer& printer) : printer_(printer) {}

    const std::string& step() const { return step_; }

    // Everything up to the text: position and font of the object.
    void SetUpObject(const core::TemplateObject& object, double left, double top)
    {
        Step("Object Left Position", [&] { printer_.setCurrentX(left); });
        Step("Object Top Position", [&] { printer_.setCurrentY(top); });
        Step("Object Font Name", [&] { printer_.setFontName(object.FontName); });
        Step("Object Font Size", [&] { printer_.setFontSize(runtime::val(object.FontSize)); });
        Step("Object Font Bold", [&] { printer_.setFontBold(core::IsFlagOn(object.Bold)); });
        Step("Object Font Italic", [&] { printer_.setFontItalic(core::IsFlagOn(object.Italic)); });
        Step("Object Font Underline", [&] { printer_.setFontUnderline(core::IsFlagOn(object.Underline)); });
    }

    // The name is stored before the action runs, so when the action throws, step() names the step
    // that failed. It keeps the last name after success, and stays empty when ComputeWindow fails
    // before any step has run.
    void Step(std::string_view name, const auto& action)
    {
        step_ = name;
        action();
    }

private:
    platform::Printer& printer_;
    std::string step_;
};

// The first visible object whose font the printer refuses; -1 when all fit.
int FindUnsuitableFont(platform::Printer& printer, const core::TemplateRecord& tmpl)
{
    // Hidden objects are skipped, and the lowest index the printer refuses is the one reported.
    for (int i = 0; i < core::TemplateObjectCount; ++i) {
        const core::TemplateObject& object = tmpl.Objects[static_cast<std::size_t>(i)];
        if (core::IsFlagOn(object.Visible) && !reports::TrySetPrinterFont(printer, object.FontName))
            return i;
    }
    return -1;
}

std::string UnsuitableFontMessage(const std::string& text, const std::string& fontName)
{
    return "The object '" + text + "' has the following font specified : '" + fontName +
           "'. This is not a suitable font for your printer. Choose another font for this object and try again";
}

std::string PrintFailureMessage(std::string_view what, const std::string& object, const std::string& step,
                                const std::string& description)
{
    return "Error while printing " + std::string(what) + ", object (" + object + "), nature of problem : (" + step +
           ")  : " + description;
}

// The end of a print that started nothing on the printer. What stops it is the template's, so every
// later document of a batch or mail merge would stop the same way: the run ends here, one message.
bool AbandonPrint(reports::ReportDesk& desk)
{
    // Unlike EndPrint, this sends no EndDoc, since no object has been printed.
    desk.CancelRequested = true;
    desk.PrintingInProgress = false;
    desk.PrintJobWindow().Hide();
    core::SetMousePointer(desk.services(), core::DefaultPointer);
    return false;
}

// The end of every print that reached the printer, finished, cancelled or failed.
void EndPrint(reports::ReportDesk& desk)
{
    desk.PrintingInProgress = false;
    desk.services().printer().EndDoc();
    desk.PrintJobWindow().Hide();
    core::SetMousePointer(desk.services(), core::DefaultPointer);
}

bool FailPrint(reports::ReportDesk& desk, const std::string& object, const std::string& step,
               const std::string& description)
{
    desk.book().messages.ShowErrorBox(PrintFailureMessage("Invoice", object, step, description));
    EndPrint(desk);
    return false;
}

void StartPrint(reports::ReportDesk& desk)
{
    core::SetMousePointer(desk.services(), core::HourglassPointer);
    desk.PrintingInProgress = true;
    desk.PrintJobWindow().Refresh();
}

// Lets the print-job window's Cancel act; false once it has.
bool KeepPrinting(reports::ReportDesk& desk)
{
    // Pending window events run here, so the print-job window's Cancel handler can clear the flag.
    // Without this call the loop would never see a cancel.
    desk.services().doEvents();
    return desk.PrintingInProgress;
}

char ShownAlignment(int alignment)
{
    // 0 gives 'L', 1 gives 'R', and any other value, 2 included, gives 'C'.
    return alignment == 0 ? 'L' : alignment == 1 ? 'R' : 'C';
}

// Prints a copy of the stored template with each visible object's text filled by `fill`.
bool PrintFilledTemplate(reports::ReportDesk& desk, int templateNumber,
                         const std::function<std::string(const std::string&)>& fill)
{
    core::Book& book = desk.book();
    core::SetMousePointer(desk.services(), core::HourglassPointer);
    // The range check comes before indexing Templates and before StartPrint, so an out-of-range
    // number throws with the printing flag untouched and the pointer left as an hourglass.
    if (templateNumber < core::SimpleInvoice || templateNumber > core::MailMergeLetter)
        throw runtime::Error(runtime::SubscriptOutOfRange);
    // A copy is needed because the fill writes into object.Text further down.
    core::TemplateRecord tmpl = book.Templates[static_cast<std::size_t>(templateNumber)];
    StartPrint(desk);
    // The font check runs after StartPrint, so AbandonPrint always has a raised flag and a shown
    // job window to undo.
    const int refused = FindUnsuitableFont(desk.services().printer(), tmpl);
    if (refused >= 0) {
        const core::TemplateObject& object = tmpl.Objects[static_cast<std::size_t>(refused)];
        book.messages.ShowErrorBox(UnsuitableFontMessage(object.Text, object.FontName));
        return AbandonPrint(desk);
    }
    if (!CheckTemplateHasVisibleObjects(book, tmpl))
        return AbandonPrint(desk);
    platform::Printer& printer = desk.services().printer();
    PrintSteps steps(printer);
    std::string text;
    try {
        const PrintableWindow window = ComputeWindow(printer, tmpl);
        core::SetMousePointer(desk.services(), core::DefaultPointer);
        for (int i = 0; i < core::TemplateObjectCount; ++i) {
            core::TemplateObject& object = tmpl.Objects[static_cast<std::size_t>(i)];
            // The unfilled text is recorded first, so a failure while setting up position or font
            // reports the object's tag. Only after the fill does the message carry the filled
            // text.
            text = object.Text;
            if (core::IsFlagOn(object.Visible) && window.Holds(object)) {
                steps.SetUpObject(object, object.Left, object.Top);
                object.Text = fill(object.Text);
                text = object.Text;
                steps.Step("Object Text", [&] {
                    PrintDocumentText(printer, {object.Text, object.Width, object.Alignment, object.Left, object.Top,
                                                core::IsFlagOn(object.Boxed)});
                });
            }
            // Every object, printed or skipped, gives Cancel a chance. A cancel breaks out to
            // EndPrint and still returns true.
            if (!KeepPrinting(desk))
                break;
        }
    } catch (const std::exception& error) {
        // Any std::exception from the window, the setup, the fill or the text ends through
        // FailPrint, which reports under "Invoice" and ends the printer document.
        return FailPrint(desk, text, steps.step(), error.what());
    }
    core::SetMousePointer(desk.services(), core::HourglassPointer);
    EndPrint(desk);
    return true;
}

} // namespace

bool PrintShownObjects(const ShownObjectsPrint& print, const core::TemplateRecord& tmpl, const ShownObjects& shown)
{
    platform::Services& services = print.Services;
    // Passing false skips EndDoc and only resets the flag, the job window and the pointer.
    const auto finish = [&](bool endDocument) {
        print.Printing = false;
        if (endDocument)
            services.printer().EndDoc();
        print.HideJobWindow();
        core::SetMousePointer(services, core::DefaultPointer);
    };
    core::SetMousePointer(services, core::HourglassPointer);
    print.Printing = true;
    print.RefreshJobWindow();
    const int refused = FindUnsuitableFont(services.printer(), tmpl);
    if (refused >= 0) {
        // The message names the shown caption, the text the user sees on the page, paired with the
        // template's font at the same index.
        print.ShowError(UnsuitableFontMessage(shown[static_cast<std::size_t>(refused)].Caption,
                                              tmpl.Objects[static_cast<std::size_t>(refused)].FontName));
        // EndDocumentAfterFontFailure defaults to false, so a caller that leaves it unset gets no
        // EndDoc after a refused font.
        finish(print.EndDocumentAfterFontFailure);
        return false;
    }
    platform::Printer& printer = services.printer();
    PrintSteps steps(printer);
    std::string caption;
    try {
        const PrintableWindow window = ComputeWindow(printer, tmpl);
        core::SetMousePointer(services, core::DefaultPointer);
        for (int i = 0; i < core::TemplateObjectCount; ++i) {
            const core::TemplateObject& object = tmpl.Objects[static_cast<std::size_t>(i)];
            const ShownObject& screen = shown[static_cast<std::size_t>(i)];
            caption = screen.Caption;
            if (core::IsFlagOn(object.Visible) && window.Holds(object)) {
                steps.SetUpObject(object, object.Left, object.Top);
                // Position and font come from the template object in SetUpObject, while the
                // printed text, width, alignment and place come from the shown object.
                steps.Step("Object Text", [&] {
                    PrintShownText(printer, {screen.Caption, screen.Width, ShownAlignment(screen.Alignment),
                                             screen.Left, screen.Top, core::IsFlagOn(object.Boxed)});
                });
            }
            services.doEvents();
            // This reads the caller's own flag through the reference, so its Cancel button stops
            // the loop.
            if (!print.Printing)
                break;
        }
        // The frame is drawn after the loop, whether it ran to the end or was cancelled.
        if (print.DrawFrame)
            printer.rectangle(window.Left, window.Top, window.Right, window.Bottom);
    } catch (const std::exception& error) {
        print.ShowError(PrintFailureMessage("Template", caption, steps.step(), error.what()));
        finish(true);
        return false;
    }
    core::SetMousePointer(services, core::HourglassPointer);
    finish(true);
    return true;
}

bool PrintTemplateSample(reports::ReportDesk& desk, const core::TemplateRecord& tmpl, const ShownObjects& shown)
{
    reports::CancelForm& jobWindow = desk.PrintJobWindow();
    // PrintingInProgress is bound by reference so the job window's Cancel reaches the loop.
    // DrawFrame keeps its default of true, giving the designer's test print its frame.
    return PrintShownObjects({desk.services(), desk.PrintingInProgress,
                              [&desk](const std::string& message) { desk.book().messages.ShowErrorBox(message); },
                              [&jobWindow] { jobWindow.Refresh(); }, [&jobWindow] { jobWindow.Hide(); }},
                             tmpl, shown);
}

bool CheckTemplateHasVisibleObjects(core::Book& book, const core::TemplateRecord& tmpl)
{
    // One visible object is enough, even if it lies outside the printable window and would print
    // nothing.
    for (int i = 0; i < core::TemplateObjectCount; ++i)
        if (core::IsFlagOn(tmpl.Objects[static_cast<std::size_t>(i)].Visible))
            return true;
    book.messages.ShowErrorBox("This Template has no visible objects - cannot print. Suitable templates can be "
                               "specified from the Edit Menu.");
    return false;
}

bool PrintTemplateDocument(reports::ReportDesk& desk, std::int16_t id, int templateNumber)
{
    core::Book& book = desk.book();
    // The lambda captures book and id by reference, which holds because PrintFilledTemplate calls
    // it only before returning.
    return PrintFilledTemplate(desk, templateNumber,
                               [&](const std::string& text) { return GetTemplateFieldValue(book, id, text); });
}

bool PrintTemplateDocument(reports::ReportDesk& desk, const ShownTransaction& shown, int templateNumber)
{
    core::Book& book = desk.book();
    return PrintFilledTemplate(desk, templateNumber,
                               [&](const std::string& text) { return GetTemplateFieldValue(book, shown, text); });
}

bool PrintMailMergeLetter(reports::ReportDesk& desk, const core::FixedText<6>& customer)
{
    core::Book& book = desk.book();
    // The template number is fixed to MailMergeLetter, so its range check always passes.
    return PrintFilledTemplate(desk, core::MailMergeLetter,
                               [&](const std::string& text) { return GetLetterFieldValue(book, customer, text); });
}

} // namespace documents
