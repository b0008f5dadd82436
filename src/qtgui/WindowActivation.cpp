#include "qtgui/WindowActivation.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>

namespace qtgui {

namespace {

// The window activation was last handed back to. A box shown by the handler that closed a dialog
// (the load after File > Open) comes before the desktop's answer: no window is active yet.
QPointer<QWidget> handedBackTo;

} // namespace

void returnActivation(QWidget* opener, const QWidget& closed)
{
    if (opener == nullptr || opener == &closed || !opener->isVisible())
        return;
    const QWidget* active = QApplication::activeWindow();
    if (active != nullptr && active != &closed && active->isVisible())
        return;
    handedBackTo = opener;
    opener->activateWindow();
}

QWidget* currentOpener()
{
    if (QWidget* active = QApplication::activeWindow(); active != nullptr && active->isVisible())
        return active;
    return handedBackTo != nullptr && handedBackTo->isVisible() ? handedBackTo.data() : nullptr;
}

int execOver(QDialog& dialog, QWidget* opener)
{
    const int result = dialog.exec();
    returnActivation(opener, dialog);
    return result;
}

} // namespace qtgui
