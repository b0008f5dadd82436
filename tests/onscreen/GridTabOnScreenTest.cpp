/*
 * Opens the main window on no company, with the start-up wizard cancelled, and checks keyboard
 * focus: Tab goes from the grid to Print then Exit, Shift+Tab comes back, and the grid's focus
 * frame shows only while the grid has the focus. The fixture activates the window and waits for
 * it, because press sends keys to QApplication::focusWidget, which follows the active window.
 */
#include <QApplication>
#include <QFocusFrame>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "OnScreenWindow.h"
#include "mainwindow/main/Main.h"
#include "support/MainWindowAccess.h"
#include "support/WizardCanceller.h"

namespace {

// The main window as the user first sees it, on no company (the start-up wizard cancelled).
class GridTabOnScreen : public OnScreenWindow, public testing::Test {
protected:
    GridTabOnScreen()
    {
        // The canceller lives only through construction, covering the Show during which the wizard
        // would appear.
        const WizardCanceller canceller(main);
        main.Show();
        settle();
        QWidget* window = windows.find(main)->window();
        window->activateWindow();
        QTest::qWaitForWindowActive(window);
        settle();
    }

    QWidget* widgetOf(const platform::Control& control) { return windows.find(main)->peerOf(control)->widget(); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Keys go to whichever widget has the focus, as real typing would; settling lets the focus
        // move and the frame update.
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        settle();
    }
    // The focus frame that rings the grid, when one is shown.
    const QFocusFrame* gridFocusFrame()
    {
        // The focus frame is looked for among the children of the grid's parent, and only a
        // visible one counts.
        for (const QFocusFrame* frame : widgetOf(ui.QRYGrid)->parentWidget()->findChildren<QFocusFrame*>())
            if (frame->isVisible())
                return frame;
        return nullptr;
    }

    mainwindow::Main main{services, folder.path()};
    mainwindow::MainControls& ui = mainwindow::MainWindowAccess(main).controls();
};

TEST_F(GridTabOnScreen, TabLeavesTheGridForPrintAndExitAndShiftTabComesBack)
{
    ASSERT_EQ(QApplication::focusWidget(), widgetOf(ui.QRYGrid)) << "the window opens with the focus in the grid";
    const QFocusFrame* frame = gridFocusFrame();
    ASSERT_NE(frame, nullptr) << "the grid shows that it has the focus";
    // Both geometries are in the parent's coordinates, so containment means the frame rings the
    // grid.
    EXPECT_TRUE(frame->geometry().contains(widgetOf(ui.QRYGrid)->geometry()));

    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), widgetOf(ui.CmdPrint));
    // Checks the form's ActiveControl too, so the platform layer followed Qt's focus change.
    EXPECT_EQ(main.ActiveControl(), &ui.CmdPrint);
    EXPECT_EQ(gridFocusFrame(), nullptr) << "the ring goes with the focus";
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), widgetOf(ui.CmdExit));

    // Two back-tabs go from Exit to Print, then to the grid.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), widgetOf(ui.QRYGrid));
    EXPECT_EQ(main.ActiveControl(), &ui.QRYGrid);
    EXPECT_NE(gridFocusFrame(), nullptr);
}

} // namespace
