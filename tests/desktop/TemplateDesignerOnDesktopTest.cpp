#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "DesktopWait.h"
#include "core/Book.h"
#include "documents/InvTemplate.h"
#include "documents/ScrnObjForm.h"
#include "documents/TextForm.h"
#include "qtgui/ControlPeer.h"
#include "qtgui/FormPeer.h"
#include "qtgui/FormPeers.h"
#include "qtgui/QtServices.h"
#include "qtgui/QtTestApplication.h"
#include "reports/FakeReportHost.h"
#include "reports/ReportDesk.h"
#include "support/TempFolder.h"

namespace {

// A user's actions, each taken once what it waits for holds, looked for ten times a second from
// whichever window's loop runs (the dialogs are modal). A step that waits longer than the limit
// fails the test naming what it waited for, and the dialogs are closed so the test ends.
class UserScript {
public:
    struct Step {
        std::string waitsFor;
        std::function<bool()> ready;
        std::function<void()> act;
    };

    UserScript(std::vector<Step> steps, std::function<void()> giveUp) : steps_(std::move(steps)), giveUp_(std::move(giveUp))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
        timer_.start(100);
    }

    bool finished() const { return next_ == steps_.size(); }

private:
    void look()
    {
        if (finished() || running_)
            return;
        Step& step = steps_[next_];
        if (!step.ready()) {
            if (limit_.hasExpired()) {
                ADD_FAILURE() << "gave up waiting for " << step.waitsFor;
                timer_.stop();
                giveUp_();
            }
            return;
        }
        ++next_;
        limit_ = QDeadlineTimer(DesktopWaitLimit);
        // The act may run a modal loop that calls look again: one step at a time.
        running_ = true;
        step.act();
        running_ = false;
    }

    std::vector<Step> steps_;
    std::function<void()> giveUp_;
    std::size_t next_ = 0;
    bool running_ = false;
    QDeadlineTimer limit_{DesktopWaitLimit};
    QTimer timer_;
};

// Clicks the middle of a control's widget with the real mouse.
void click(qtgui::FormPeers& windows, const platform::Control& control)
{
    QWidget& widget = *windows.find(control.form())->peerOf(control)->widget();
    const QPoint centre = widget.mapToGlobal(widget.rect().center());
    xdotool({QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y()), QStringLiteral("click"),
             QStringLiteral("1")});
}

bool isActive(qtgui::FormPeers& windows, const platform::Form& form)
{
    const qtgui::FormPeer* shown = windows.find(form);
    return form.Visible() && shown && QApplication::activeWindow() == shown->window();
}

// The designer's Change Text dialog takes what the user types every time it opens, not only the
// first: closed by a click on its OK, which gives OK the focus, and opened again from the properties
// dialog's Text button, it has the cursor in its text box again, with the text selected, so that
// what is typed replaces it.
TEST(TemplateDesignerOnDesktop, TheTextDialogTakesTypingEachTimeItOpens)
{
    qtTestApplication();
    TempFolder folder;
    qtgui::QtServices services{qtgui::QtServices::Options{folder.path() / "out.pdf"}};
    qtgui::FormPeers windows{services};
    core::Book book{services};
    FakeReportHost host;
    reports::ReportDesk desk{book, host, folder.path()};
    documents::InvTemplate designer{desk};
    designer.OpenStoredTemplate(core::SimpleInvoice);
    designer.Show();
    documents::ScrnObjForm& properties = designer.ObjectDialog();
    documents::TextForm& text = designer.TextDialog();

    std::vector<UserScript::Step> steps;
    for (const std::string word : {"first", "second", "third"}) {
        steps.push_back({"the properties dialog active before opening the text dialog (" + word + ")",
                         [&] { return isActive(windows, properties) && !text.Visible(); },
                         [&] { click(windows, properties.CmdText); }});
        steps.push_back({"the text dialog active (" + word + ")", [&] { return isActive(windows, text); },
                         [word] { xdotool({QStringLiteral("type"), QString::fromStdString(word)}); }});
        steps.push_back({"the typing of '" + word + "' in the text box",
                         [&text, word] { return text.TextChange.Text().find(word) != std::string::npos; },
                         [&] { click(windows, text.CmdOK); }});
    }
    steps.push_back({"the properties dialog active again", [&] { return isActive(windows, properties) && !text.Visible(); },
                     [&] { click(windows, properties.CmdCancel); }});
    const UserScript user(std::move(steps), [&] {
        text.Hide();
        properties.Hide();
    });

    designer.ScrnObj[0].userDblClick();

    EXPECT_TRUE(user.finished());
    EXPECT_EQ(designer.record().Objects[0].Text, "third");
    designer.Hide();
}

} // namespace
