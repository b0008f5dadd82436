#include <QClipboard>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "QtServicesFixture.h"
#include "platform/Services.h"
#include "qtgui/QtServices.h"
#include "qtgui/QtText.h"
#include "runtime/PathText.h"
#include "support/FileBytes.h"
#include "support/RaisedError.h"

namespace {

// The user at the services' dialogs: each error box is read ("title: text") and closed; each time
// a `Dialog` is up, the next step acts on it, and once the steps are done any dialog is cancelled.
template <class Dialog>
class UserAtDialogs {
public:
    explicit UserAtDialogs(std::vector<std::function<void(Dialog&)>> steps) : steps_(std::move(steps))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { act(); });
        timer_.start(10);
    }

    QStringList refusals;

private:
    void act()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // The box breaks a long word with unseen zero-width spaces: the text is read without them.
            refusals.append(box->windowTitle() + QStringLiteral(": ") + box->text().remove(QChar(0x200B)));
            box->accept();
        } else if (auto* dialog = qobject_cast<Dialog*>(modal); dialog && next_ < steps_.size()) {
            steps_[next_++](*dialog);
        } else if (auto* other = qobject_cast<QDialog*>(modal)) {
            other->reject();
        }
    }

    std::vector<std::function<void(Dialog&)>> steps_;
    std::size_t next_ = 0;
    QTimer timer_;
};

void type(QLineEdit& line, Qt::Key key, const QString& text)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&line, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&line, &up);
}

QLineEdit& lineOf(QInputDialog& dialog)
{
    return *dialog.findChild<QLineEdit*>();
}

// Types `name` into the file dialog's name field and presses its OK, with the dialog's own checks.
void chooseName(QFileDialog& dialog, const QString& name)
{
    dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
    static_cast<QDialog&>(dialog).accept();
}

// Texts compared as one string, so that a failure shows them.
std::string lines(const QStringList& texts)
{
    return texts.join(u'\n').toStdString();
}

using ServiceDialogsTest = QtServicesFixture;

// The input box holds what is typed or pasted to the book's characters as every text box does: a
// character outside Windows-1252 is refused with the same message, the line stays as it was, caret
// included, and nothing comes back as "?".
TEST_F(ServiceDialogsTest, TheInputBoxRefusesACharacterTheBookCannotStore)
{
    UserAtDialogs<QInputDialog> user({
        [](QInputDialog& box) {
            lineOf(box).setCursorPosition(1);
            type(lineOf(box), Qt::Key_unknown, QStringLiteral("\u0141"));
        },
        [](QInputDialog& box) {
            QGuiApplication::clipboard()->setText(QStringLiteral("4\u017c"));
            lineOf(box).paste();
        },
        [](QInputDialog& box) {
            type(lineOf(box), Qt::Key_3, QStringLiteral("3"));
            box.accept();
        },
    });
    EXPECT_EQ(services.inputBox("Next Invoice Number : 000012", "Invoice Number", "12"), "132");
    const QString refusal = QStringLiteral("Invoice Number: '%1' cannot be stored - the book keeps only Windows-1252 characters");
    EXPECT_EQ(lines(user.refusals), lines({refusal.arg(QStringLiteral("\u0141")), refusal.arg(QStringLiteral("\u017c"))}));
}

// Every character Windows-1252 has passes the gate.
TEST_F(ServiceDialogsTest, TheInputBoxGivesBackWindows1252TextAsTyped)
{
    UserAtDialogs<QInputDialog> user({
        [](QInputDialog& box) {
            lineOf(box).clear();
            for (const QChar c : QStringLiteral("3/M\u00e4r \u20ac"))
                type(lineOf(box), Qt::Key_unknown, QString(c));
            box.accept();
        },
    });
    EXPECT_EQ(services.inputBox("Date", "Coinjar", "01/01/2026"), "3/M\xe4r \x80");
    EXPECT_EQ(lines(user.refusals), "");
}

// Two names whose bytes differ only where they are not UTF-8 show alike: the choice of one is
// refused and the dialog asks again, and no name comes back, neither the other file nor a new one.
TEST_F(ServiceDialogsTest, AFileShownLikeAnotherIsRefusedAndTheDialogAsksAgain)
{
    writeBytes(folder / "Caf\xE9.QBD", "one book");
    writeBytes(folder / "Caf\xE8.QBD", "another book");
    const QString shown = qtgui::toQPath(folder / "Caf\xE9.QBD");
    platform::FileDialog settings;
    settings.kind = platform::FileDialog::Kind::Save;
    settings.title = "Quillbook : Save As...";
    settings.fileName = runtime::textOfPath(folder / "Shop.QBD");
    settings.cancelError = true;
    int asked = 0;
    UserAtDialogs<QFileDialog> user({
        [&](QFileDialog& dialog) {
            ++asked;
            chooseName(dialog, shown);
        },
        [&](QFileDialog& dialog) {
            ++asked;
            dialog.reject();
        },
    });

    EXPECT_EQ(raisedErrorNumber([&] { services.fileDialog(settings); }), runtime::DialogCancelled);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(lines(user.refusals),
              lines({"Quillbook : Save As...: '" + shown + "' cannot be told apart - another name in its folder shows the same"}));
    EXPECT_EQ(settings.fileName, runtime::textOfPath(folder / "Shop.QBD"));
}

// The one entry a name shows as is still the choice.
TEST_F(ServiceDialogsTest, AFileShownWithUnreadableBytesIsStillChosenWhenItIsTheOnlyOne)
{
    writeBytes(folder / "Caf\xE9.QBD", "one book");
    platform::FileDialog settings;
    settings.kind = platform::FileDialog::Kind::Save;
    UserAtDialogs<QFileDialog> user({
        [&](QFileDialog& dialog) {
            chooseName(dialog, qtgui::toQPath(folder / "Caf\xE9.QBD"));
        },
    });

    EXPECT_EQ(runtime::pathFromText(services.fileDialog(settings)), folder / "Caf\xE9.QBD");
    EXPECT_EQ(lines(user.refusals), "");
}

} // namespace
