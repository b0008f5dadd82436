/*
 * Shows the template designer through the Qt layer over a simple-invoice template of two objects.
 * The first test sends press, release, double-click and release to the first screen label; a modal
 * runner records each dialog's name, whether any widget still grabs the mouse, and hides the
 * dialog. It then checks that only the properties dialog opened, with the mouse free, and that the
 * object kept its stored place. The second test prints a sample to PDF.
 */
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OnScreenWindow.h"
#include "documents/InvTemplate.h"
#include "documents/TemplatePrint.h"
#include "support/FileBytes.h"

namespace {

// The template designer shown through the Qt layer, over a template of two objects.
class TemplateDesignerOnScreen : public OnScreenWindow, public testing::Test {
protected:
    TemplateDesignerOnScreen()
    {
        book.messages.MessagesEnabled = true;
        core::TemplateRecord& tmpl = book.Templates[core::SimpleInvoice];
        tmpl.TopMargin = 720;
        tmpl.SideMargin = 360;
        tmpl.Objects[0] = placed("INVOICE", 720, 720);
        tmpl.Objects[1] = placed("~TG", 6000, 1440);
        designer.OpenStoredTemplate(core::SimpleInvoice);
        designer.Show();
        settle();
    }

    // Builds a visible, left-aligned, 12-point Arial object at the given left and top.
    static core::TemplateObject placed(const std::string& text, float left, float top)
    {
        core::TemplateObject object;
        object.Text = text;
        object.FontName = "Arial";
        object.FontSize = "12";
        object.Alignment = 'L';
        object.Visible = 'Y';
        object.Left = left;
        object.Top = top;
        return object;
    }

    static void mouse(QWidget& target, QEvent::Type type)
    {
        // The point 5,5 lies inside the label.
        const QPointF at(5, 5);
        QMouseEvent event(type, at, target.mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &event);
    }

    OnScreenReportHost host;
    reports::ReportDesk desk{book, host, folder.path()};
    documents::InvTemplate designer{desk};
};

TEST_F(TemplateDesignerOnScreen, ADoubleClickOpensThePropertiesDialogWithTheMouseFreeAndMovesNothing)
{
    std::vector<std::string> shown;
    bool mouseHeld = true;
    services.setModalRunner([&](platform::Form& form) {
        shown.push_back(form.Name());
        // Taken while the dialog runs: a grab still held would send the dialog's clicks to the
        // label.
        mouseHeld = QWidget::mouseGrabber() != nullptr;
        // Hiding the form ends the modal run without touching its controls.
        form.Hide();
    });
    QWidget& label = widget<QWidget>(designer.ScrnObj[0]);
    EXPECT_TRUE(label.isVisible());
    mouse(label, QEvent::MouseButtonPress);
    mouse(label, QEvent::MouseButtonRelease);
    // Qt sends a double-click in place of the second press, so this order follows a real
    // double-click.
    mouse(label, QEvent::MouseButtonDblClick);
    mouse(label, QEvent::MouseButtonRelease);
    settle();
    EXPECT_EQ(shown, std::vector<std::string>{"ScrnObjForm"});
    EXPECT_FALSE(mouseHeld) << "the dialog must take the clicks";
    EXPECT_FALSE(designer.ScrnObj[0].isDragging());
    EXPECT_EQ(designer.record().Objects[0].Left, 720);
    // The object stays at 720, 720, where the fixture placed it.
    EXPECT_EQ(designer.record().Objects[0].Top, 720);
}

TEST_F(TemplateDesignerOnScreen, TheTestPrintGoesToAPdfFile)
{
    // The sample prints from the designer's record and its shown labels.
    ASSERT_TRUE(documents::PrintTemplateSample(desk, designer.record(), designer.ShownLabels()));
    EXPECT_EQ(readBytes(folder.path() / "out.pdf").rfind("%PDF", 0), 0u);
}

} // namespace
