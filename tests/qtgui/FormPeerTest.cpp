/*
 * Checks how the Qt peers mirror a program-side form. Every platform control gets a widget placed
 * by its twips converted to pixels. Properties set by code reach the widgets without the widgets'
 * own signals echoing back as user events. User actions on the widgets reach the model once each,
 * as logged event names. The AllControlsTest fixture supplies the form, services, window registry
 * and helpers. Each test reads events through form.takeLog, which the tests also call just to
 * clear the log before the step they check.
 */
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

#include "AllControlsTest.h"
#include "qtgui/ControlPeer.h"
#include "qtgui/ControlPeerMenu.h"
#include "qtgui/FormPeer.h"
#include "qtgui/FormPeers.h"
#include "qtgui/QtServices.h"
#include "qtgui/QtText.h"

namespace {

using Log = std::vector<std::string>;

using FormPeerTest = AllControlsTest;

TEST_F(FormPeerTest, EveryControlSitsWhereItsTwipsSayInsideItsContainer)
{
    struct Case {
        const platform::Control& control;
        QWidget* expectedParent;
    };
    // Option buttons sit inside their frame's widget; every other listed control sits directly on
    // the form's client area.
    const Case cases[] = {
        {form.TextName, peer().clientArea()},         {form.TextMemo, peer().clientArea()},
        {form.CheckPaid, peer().clientArea()},        {form.FrameKind, peer().clientArea()},
        {form.OptKind[0], widgetOf(form.FrameKind)},  {form.OptKind[1], widgetOf(form.FrameKind)},
        {form.ListCodes, peer().clientArea()},        {form.ComboEdit, peer().clientArea()},
        {form.ScrollAmount, peer().clientArea()},     {form.GridLines, peer().clientArea()},
        {form.PictureSheet, peer().clientArea()},     {form.ShapeBox, peer().clientArea()},
        {form.CmdOK, peer().clientArea()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control.Name());
        const QWidget* shown = widgetOf(c.control);
        EXPECT_EQ(shown->parentWidget(), c.expectedParent);
        // Each edge is converted separately with pixels, and the position is relative to the
        // container named in the case, not to the window.
        EXPECT_EQ(shown->geometry(), QRect(pixels(c.control.Left()), pixels(c.control.Top()), pixels(c.control.Width()),
                                           pixels(c.control.Height())));
        // Every listed control is visible once the form is shown.
        EXPECT_TRUE(shown->isVisible());
    }
    // A line's widget spans its two ends; the form's inside is its size less borders and caption.
    EXPECT_EQ(widgetOf(form.LineRule)->geometry(), QRect(pixels(2760), pixels(3720), pixels(4560) - pixels(2760) + 1,
                                                         pixels(4680) - pixels(3720) + 1));
    // 9000 by 6600 twips is the form's outer size. Taking off 120 and 405 twips leaves 8880 by
    // 6195 twips, which pixels then converts.
    EXPECT_EQ(peer().clientArea()->size(), QSize(pixels(9000 - 120), pixels(6600 - 405)));
    EXPECT_EQ(peer().window()->windowTitle(), QStringLiteral("Every control"));
}

TEST_F(FormPeerTest, DesignAndLoadTimePropertiesShowOnTheWidgets)
{
    // 6 is TextName's MaxLength, carried over to the QLineEdit.
    EXPECT_EQ(widget<QLineEdit>(form.TextName).maxLength(), 6);
    EXPECT_EQ(widget<QCheckBox>(form.CheckPaid).text(), QStringLiteral("&Paid"));
    EXPECT_EQ(widget<QGroupBox>(form.FrameKind).title(), QStringLiteral("Kind"));
    EXPECT_TRUE(widget<QRadioButton>(form.OptKind[0]).isChecked());
    EXPECT_FALSE(widget<QRadioButton>(form.OptKind[1]).isChecked());
    // The sorted list shows the model's order, letter case ignored.
    QStringList codes;
    auto& codeList = widget<QListView>(form.ListCodes);
    // Row order is what is checked here. A case-blind sort gives BANK, cash, Rent, SALES, while a
    // case-sensitive one would put cash last.
    for (int i = 0; i < codeList.model()->rowCount(); ++i)
        codes << cell(codeList, i).data().toString();
    EXPECT_EQ(codes, (QStringList{"BANK", "cash", "Rent", "SALES"}));
    // ListMarks takes several marks at once, which Qt calls extended selection.
    EXPECT_EQ(widget<QListView>(form.ListMarks).selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_TRUE(widget<QComboBox>(form.ComboEdit).isEditable());
    EXPECT_FALSE(widget<QComboBox>(form.ComboChoice).isEditable());
    EXPECT_EQ(widget<QComboBox>(form.ComboChoice).count(), 3);
    EXPECT_EQ(widget<QScrollBar>(form.ScrollAmount).orientation(), Qt::Horizontal);
    EXPECT_EQ(widget<QScrollBar>(form.ScrollAmount).maximum(), 100);
    EXPECT_EQ(widget<QScrollBar>(form.ScrollAmount).pageStep(), 20);
    // CmdOK is the default button, the one Return clicks in the Enter test below.
    EXPECT_TRUE(widget<QPushButton>(form.CmdOK).isDefault());

    auto& table = widget<QTableView>(form.GridLines);
    EXPECT_EQ(table.model()->rowCount(), 6);
    EXPECT_EQ(table.model()->columnCount(), 4);
    // Row 0 is the fixed header row, so the column caption is at (0, 1) and data starts at row 1.
    EXPECT_EQ(cell(table, 0, 1).data().toString(), QStringLiteral("Account"));
    EXPECT_EQ(cell(table, 1, 2).data().toString(), QStringLiteral("12.50"));
    // Column widths and row heights set in twips go through the same conversion used for
    // placement.
    EXPECT_EQ(table.columnWidth(1), pixels(1500));
    EXPECT_EQ(table.rowHeight(3), pixels(240));
    EXPECT_TRUE(cell(table, 1, 2).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight);
    // Fixed cells look like headers and cannot be chosen; the others can.
    EXPECT_FALSE(cell(table, 0, 2).flags() & Qt::ItemIsSelectable);
    // Column 0 is fixed too, so (3, 0) is a header cell even though row 3 holds data.
    EXPECT_FALSE(cell(table, 3, 0).flags() & Qt::ItemIsSelectable);
    EXPECT_TRUE(cell(table, 3, 2).flags() & Qt::ItemIsSelectable);
    // The current cell starts at (1, 1), the first cell outside the fixed row and column.
    EXPECT_EQ(table.currentIndex(), cell(table, 1, 1));

    ASSERT_NE(peer().menuBar(), nullptr);
    EXPECT_EQ(action(form.MenuFile).text(), QStringLiteral("&File"));
    // The menu bar holds only the top-level File menu; its items live in its submenu.
    EXPECT_EQ(peer().menuBar()->actions(), QList<QAction*>{&action(form.MenuFile)});
    const QList<QAction*> items = action(form.MenuFile).menu()->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_TRUE(items[0]->isChecked());
    // A separator is an action with no text, between the ticked item and Exit.
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_TRUE(items[1]->text().isEmpty());
    EXPECT_EQ(items[2]->text(), QStringLiteral("E&xit"));

    // The picture box's label sits inside it and shows its colour; the auto-sized label took the
    // size its caption needs in its real font.
    EXPECT_TRUE(widgetOf(form.PictureSheet)->isAncestorOf(widgetOf(form.LabelOnSheet)));
    // The label keeps the text colour the program set, even inside the picture box.
    EXPECT_EQ(widget<QLabel>(form.LabelOnSheet).palette().color(QPalette::WindowText), QColor(0xC0, 0, 0));
    auto& title = widget<QLabel>(form.LabelTitle);
    EXPECT_TRUE(title.font().bold());
    // The auto-sized width in twips, converted back to pixels, must equal exactly the width the
    // bold caption measures. Any rounding loss in the twips round trip would fail here.
    EXPECT_EQ(pixels(form.LabelTitle.Width()), title.fontMetrics().size(0, title.text()).width());
    EXPECT_EQ(title.width(), pixels(form.LabelTitle.Width()));
}

TEST_F(FormPeerTest, PropertiesSetByCodeShowAtOnceWithoutEchoingAsUserEvents)
{
    form.TextName.setText("ABC");
    // The model's text keeps CRLF; the memo widget shows a plain newline, as checked below.
    form.TextMemo.setText("one\r\ntwo");
    form.CheckPaid.setValue(1);
    form.OptKind[1].setValue(true);
    form.ListCodes.setListIndex(2);
    form.ListMarks.setSelected(1, true);
    form.ComboEdit.setText("OTHER");
    form.ComboChoice.setListIndex(1);
    form.ScrollAmount.setValue(40);
    form.GridLines.setRow(3);
    form.GridLines.setTextMatrix(3, 1, "Cash");
    form.MenuFileTicked.setChecked(false);
    form.CmdOK.setCaption("Save");
    form.CmdCancel.setEnabled(false);
    form.ShapeBox.setVisible(false);
    // The widget shows this value as QColor(0, 0, 0xFF), so the value's low byte is red and its
    // third byte is blue.
    form.TextName.setForeColor(0x00FF0000);
    form.TextName.Move(240, 480, 3000, 315);
    settle();
    // Only the events code fires itself; the widgets' own signals brought nothing back.
    EXPECT_EQ(form.takeLog(), (Log{"TextName_Change", "TextMemo_Change", "CheckPaid_Click", "OptKind(1)_Click", "ListCodes_Click",
                                   "ListMarks_Click", "ComboEdit_Change", "ComboChoice_Click", "ScrollAmount_Change",
                                   "GridLines_RowColChange", "GridLines_SelChange"}));

    EXPECT_EQ(widget<QLineEdit>(form.TextName).text(), QStringLiteral("ABC"));
    EXPECT_EQ(widget<QPlainTextEdit>(form.TextMemo).toPlainText(), QStringLiteral("one\ntwo"));
    EXPECT_EQ(widget<QCheckBox>(form.CheckPaid).checkState(), Qt::Checked);
    EXPECT_FALSE(widget<QRadioButton>(form.OptKind[0]).isChecked());
    EXPECT_TRUE(widget<QRadioButton>(form.OptKind[1]).isChecked());
    EXPECT_EQ(widget<QListView>(form.ListCodes).currentIndex().row(), 2);
    EXPECT_TRUE(isSelected(widget<QListView>(form.ListMarks), 1));
    EXPECT_FALSE(isSelected(widget<QListView>(form.ListMarks), 0));
    EXPECT_EQ(widget<QComboBox>(form.ComboEdit).currentText(), QStringLiteral("OTHER"));
    EXPECT_EQ(widget<QComboBox>(form.ComboChoice).currentText(), QStringLiteral("REC"));
    EXPECT_EQ(widget<QScrollBar>(form.ScrollAmount).value(), 40);
    EXPECT_EQ(widget<QTableView>(form.GridLines).currentIndex().row(), 3);
    EXPECT_EQ(cell(widget<QTableView>(form.GridLines), 3, 1).data().toString(), QStringLiteral("Cash"));
    // Col stays at 1 from the starting current cell, so setting Row to 3 makes (3, 1) current and
    // selected.
    EXPECT_TRUE(isSelected(widget<QTableView>(form.GridLines), 3, 1));
    EXPECT_FALSE(action(form.MenuFileTicked).isChecked());
    EXPECT_EQ(widget<QPushButton>(form.CmdOK).text(), QStringLiteral("Save"));
    EXPECT_FALSE(widgetOf(form.CmdCancel)->isEnabled());
    EXPECT_FALSE(widgetOf(form.ShapeBox)->isVisible());
    EXPECT_EQ(widgetOf(form.TextName)->palette().color(QPalette::Text), QColor(0, 0, 0xFF));
    EXPECT_EQ(widgetOf(form.TextName)->geometry(), QRect(pixels(240), pixels(480), pixels(3000), pixels(315)));
}

TEST_F(FormPeerTest, ClicksReachTheModelOnceEach)
{
    widget<QPushButton>(form.CmdOK).click();
    widget<QCheckBox>(form.CheckPaid).click();
    widget<QRadioButton>(form.OptKind[1]).click();
    action(form.MenuFileExit).trigger();
    // Setting the view's current index stands in for the user's choice, since it bypasses the
    // model.
    widget<QListView>(form.ListCodes).setCurrentIndex(cell(widget<QListView>(form.ListCodes), 3));
    widget<QListView>(form.ListMarks).selectionModel()->select(cell(widget<QListView>(form.ListMarks), 2), QItemSelectionModel::Select);
    // activated is the combo signal Qt emits for a user's choice, so emitting it directly acts as
    // the user.
    emit widget<QComboBox>(form.ComboChoice).activated(2);
    // Each user action logs exactly one event, in the order performed.
    EXPECT_EQ(form.takeLog(), (Log{"CmdOK_Click", "CheckPaid_Click", "OptKind(1)_Click", "MenuFileExit_Click",
                                   "ListCodes_Click", "ListMarks_Click", "ComboChoice_Click"}));
    EXPECT_EQ(form.CheckPaid.Value(), 1);
    EXPECT_TRUE(form.OptKind[1].Value());
    EXPECT_FALSE(form.OptKind[0].Value());
    // Choosing option 1 clears option 0 in both the model and its widget.
    EXPECT_FALSE(widget<QRadioButton>(form.OptKind[0]).isChecked());
    EXPECT_EQ(form.ListCodes.Text(), "SALES");
    EXPECT_TRUE(form.ListMarks.Selected(2));
    EXPECT_EQ(form.ComboChoice.Text(), "JNL");

    // A disabled control ignores the user, and its widget goes back to the model's state.
    form.CheckPaid.setEnabled(false);
    // The widget is re-enabled behind the model's back to show that the peer itself refuses the
    // click, not just Qt's disabled state.
    widget<QCheckBox>(form.CheckPaid).setEnabled(true);
    widget<QCheckBox>(form.CheckPaid).click();
    EXPECT_EQ(form.takeLog(), Log{});
    // CheckPaid is still ticked from the earlier click; the refused click is undone so the widget
    // matches the model again.
    EXPECT_EQ(widget<QCheckBox>(form.CheckPaid).checkState(), Qt::Checked);
}

TEST_F(FormPeerTest, TypingGoesThroughTheKeyEventsIntoTheModel)
{
    auto& name = widget<QLineEdit>(form.TextName);
    focusByMouse(name);
    form.takeLog();
    // With this set, a and b typed below arrive in the model as AB. The widget then shows the
    // model's text, not the keystrokes.
    form.upperCaseName = true;
    press(name, Qt::Key_A, "a");
    press(name, Qt::Key_B, "b");
    // KeyDown carries the key code (65 for A), while KeyPress carries the character typed (97 for
    // a).
    EXPECT_EQ(form.takeLog(), (Log{"TextName_KeyDown 65", "TextName_KeyPress 97", "TextName_Change", "TextName_KeyDown 66",
                                   "TextName_KeyPress 98", "TextName_Change"}));
    EXPECT_EQ(form.TextName.Text(), "AB");
    EXPECT_EQ(name.text(), QStringLiteral("AB"));
    EXPECT_EQ(name.cursorPosition(), 2);

    // Backspace is typed too; editing that is no typing (Delete) comes back as the user's text.
    press(name, Qt::Key_Backspace, "\b");
    name.setCursorPosition(0);
    // Delete gives only a KeyDown 46 and the resulting Change, with no KeyPress.
    press(name, Qt::Key_Delete);
    EXPECT_EQ(form.TextName.Text(), "");
    EXPECT_EQ(form.takeLog(), (Log{"TextName_KeyDown 8", "TextName_KeyPress 8", "TextName_Change", "TextName_KeyDown 46",
                                   "TextName_Change"}));

    // MaxLength holds for typing.
    for (const char c : std::string("abcdefgh"))
        press(name, static_cast<Qt::Key>(Qt::Key_A + (c - 'a')), QString(QChar(c)));
    // Eight letters are typed, but MaxLength 6 keeps ABCDEF and drops the last two silently.
    EXPECT_EQ(form.TextName.Text(), "ABCDEF");
    EXPECT_EQ(name.text(), QStringLiteral("ABCDEF"));
}

// A character the book cannot store never reaches the model as "?": the edit is refused with a
// message naming it, and the box keeps what it held.
TEST_F(FormPeerTest, ACharacterOutsideWindows1252IsRefusedWithAMessageAndNotTyped)
{
    auto& name = widget<QLineEdit>(form.TextName);
    focusByMouse(name);
    press(name, Qt::Key_A, "a");
    // é is within Windows-1252, so it is accepted and stored in the model as the single byte 0xE9.
    press(name, Qt::Key_Eacute, QStringLiteral("\u00e9"));
    form.takeLog();
    QString refusal;
    // The refusal box is modal, so a zero timer running inside its event loop reads it and accepts
    // it. Without this, the press below would not return.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            refusal = box->text();
            box->accept();
        }
    });
    // Ł has no Windows-1252 code, so this keystroke is refused.
    press(name, Qt::Key_unknown, QStringLiteral("\u0141"));
    settle();
    EXPECT_EQ(refusal, QStringLiteral("'\u0141' cannot be stored - the book keeps only Windows-1252 characters"));
    // The model holds the Windows-1252 bytes, while the widget holds the same text as Unicode.
    EXPECT_EQ(form.TextName.Text(), "a\xe9");
    EXPECT_EQ(name.text(), QStringLiteral("a\u00e9"));
    EXPECT_EQ(form.takeLog(), Log{}) << "no Change";
}

TEST_F(FormPeerTest, TypingInAnEditableComboChangesItsTextAndChoosingAnItemClicksIt)
{
    auto& combo = widget<QComboBox>(form.ComboEdit);
    focusByMouse(combo);
    form.takeLog();
    press(combo, Qt::Key_P, "p");
    press(combo, Qt::Key_A, "a");
    EXPECT_EQ(form.ComboEdit.Text(), "pa");
    EXPECT_EQ(combo.lineEdit()->text(), QStringLiteral("pa"));
    // Each letter typed into the combo logs a KeyDown and a Change but no KeyPress.
    EXPECT_EQ(form.takeLog(), (Log{"ComboEdit_KeyDown 80", "ComboEdit_Change", "ComboEdit_KeyDown 65", "ComboEdit_Change"}));
    // Held to its MaxLength, the edit part takes no further character.
    form.ComboEdit.setMaxLength(2);
    // setMaxLength on the model reaches the combo's line edit at once.
    EXPECT_EQ(combo.lineEdit()->maxLength(), 2);
    press(combo, Qt::Key_X, "x");
    EXPECT_EQ(form.ComboEdit.Text(), "pa");
    // Setting 0 again lets the three-letter item chosen below fill the edit part, which a limit of
    // 2 would not allow.
    form.ComboEdit.setMaxLength(0);
    form.takeLog();
    emit combo.activated(1);
    EXPECT_EQ(form.ComboEdit.Text(), "REC");
    EXPECT_EQ(combo.lineEdit()->text(), QStringLiteral("REC"));
    EXPECT_EQ(form.takeLog(), Log{"ComboEdit_Click"});
}

TEST_F(FormPeerTest, EnterMakesANewLineInAMemoAndClicksTheDefaultButtonElsewhere)
{
    auto& memo = widget<QPlainTextEdit>(form.TextMemo);
    focusByMouse(memo);
    press(memo, Qt::Key_X, "x");
    press(memo, Qt::Key_Return, "\r");
    press(memo, Qt::Key_Y, "y");
    // Return in the memo becomes CRLF in the model and a newline in the widget, and the cursor
    // sits after it at position 3.
    EXPECT_EQ(form.TextMemo.Text(), "x\r\ny");
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("x\ny"));
    EXPECT_EQ(memo.textCursor().position(), 3);
    form.takeLog();

    auto& name = widget<QLineEdit>(form.TextName);
    focusByMouse(name);
    form.takeLog();
    // In the single-line box, Return clicks CmdOK and Escape clicks CmdCancel, and neither key
    // logs a KeyDown of its own.
    press(name, Qt::Key_Return, "\r");
    press(name, Qt::Key_Escape, "\x1b");
    EXPECT_EQ(form.takeLog(), (Log{"CmdOK_Click", "CmdCancel_Click"}));
}

TEST_F(FormPeerTest, PastingIntoAMemoTakesTheClipboardsTextAndNothingFromAnEmptyOne)
{
    auto& memo = widget<QPlainTextEdit>(form.TextMemo);
    focusByMouse(memo);
    // An empty clipboard under X offers data with no format at all.
    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    // A clipboard offering no format must paste nothing and leave the memo's text empty.
    memo.paste();
    EXPECT_EQ(form.TextMemo.Text(), "");
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    memo.paste();
    EXPECT_EQ(form.TextMemo.Text(), "x");
    // Clearing afterwards keeps the x out of the clipboard of later tests.
    QGuiApplication::clipboard()->clear();
}

// The form moves the focus on Tab itself: the window then shows where the focus is, as a desktop
// does once its user moves the focus by keyboard; a focus set by code alone shows no frame.
TEST_F(FormPeerTest, ACheckBoxReachedByTabShowsItsFocusFrame)
{
    QWidget& paid = *widgetOf(form.CheckPaid);
    // Each picture settles first, so the check box's current look is what gets grabbed.
    auto picture = [&] {
        settle();
        return paid.grab().toImage();
    };
    const QImage unfocused = picture();
    form.CheckPaid.setFocus();
    // Focus set by code must draw exactly like the unfocused box.
    EXPECT_EQ(picture(), unfocused) << "focused by code";

    form.TextMemo.setFocus();
    // Tab in the memo is handled by the form and lands on CheckPaid, the next control in tab
    // order.
    press(widget<QPlainTextEdit>(form.TextMemo), Qt::Key_Tab, "\t");
    ASSERT_EQ(peer().window()->focusWidget(), &paid);
    EXPECT_NE(picture(), unfocused) << "reached by Tab";
}

TEST_F(FormPeerTest, FocusMovesOnceEachWayAndFollowsTheModel)
{
    EXPECT_EQ(form.ActiveControl(), &form.TextName);
    focusByMouse(widget<QPlainTextEdit>(form.TextMemo));
    EXPECT_EQ(form.takeLog(), (Log{"TextName_LostFocus", "TextMemo_GotFocus"}));
    EXPECT_EQ(form.ActiveControl(), &form.TextMemo);

    // Tab goes to the next control in tab order, in the model and on the screen.
    press(widget<QPlainTextEdit>(form.TextMemo), Qt::Key_Tab, "\t");
    EXPECT_EQ(form.takeLog(), (Log{"TextMemo_KeyDown 9", "TextMemo_LostFocus", "CheckPaid_GotFocus"}));
    EXPECT_EQ(peer().window()->focusWidget(), widgetOf(form.CheckPaid));

    // Focus set by code moves the widget's focus without firing anything twice.
    form.ListCodes.setFocus();
    settle();
    EXPECT_EQ(form.takeLog(), (Log{"CheckPaid_LostFocus", "ListCodes_GotFocus"}));
    EXPECT_EQ(peer().window()->focusWidget(), widgetOf(form.ListCodes));

    // A click on a control of a window in the background focuses it as the window comes to the
    // front; the window coming back to the front with its own control focused fires nothing.
    for (const platform::Control* control : {&form.CheckPaid, &form.CheckPaid}) {
        // The same event is sent twice to one control. The first moves the focus and logs; the
        // second finds the focus already there and logs nothing.
        QFocusEvent activated(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(widgetOf(*control), &activated);
    }
    EXPECT_EQ(form.takeLog(), (Log{"ListCodes_LostFocus", "CheckPaid_GotFocus"}));
    EXPECT_EQ(form.ActiveControl(), &form.CheckPaid);
    // Space on the newly focused check box clicks it, so keys reach the control the model now
    // holds as active.
    press(*widgetOf(form.CheckPaid), Qt::Key_Space, " ");
    EXPECT_EQ(form.takeLog(), (Log{"CheckPaid_KeyDown 32", "CheckPaid_Click"}));

    // A click on a window in the background moves the focus before the control sees the press.
    QWidget other;
    other.show();
    other.activateWindow();
    settle();
    // Another top-level window is active, so the press below is a click on a window in the
    // background.
    ASSERT_FALSE(peer().window()->isActiveWindow());
    auto& option = widget<QRadioButton>(form.OptKind[1]);
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(4, 4), option.mapToGlobal(QPointF(4, 4)), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&option, &down);
    Log events = form.takeLog();
    // MouseDown also carries coordinates that depend on the screen's dots per inch, so only its
    // prefix is compared.
    ASSERT_EQ(events.size(), 3U);
    EXPECT_EQ(events[0], "CheckPaid_LostFocus");
    EXPECT_EQ(events[1], "OptKind(1)_GotFocus");
    EXPECT_TRUE(events[2].starts_with("OptKind(1)_MouseDown 1 "));
}

TEST_F(FormPeerTest, GridScrollBarAndLabelForwardTheUsersMouseAndMoves)
{
    auto& table = widget<QTableView>(form.GridLines);
    table.setCurrentIndex(cell(table, 2, 3));
    // pressed is emitted after the current index is set, the order a real click gives. The row and
    // column change is logged before the Click.
    emit table.pressed(cell(table, 2, 3));
    EXPECT_EQ(form.takeLog(), (Log{"GridLines_RowColChange", "GridLines_SelChange", "GridLines_Click"}));
    EXPECT_EQ(form.GridLines.Row(), 2);
    EXPECT_EQ(form.GridLines.Col(), 3);

    auto& bar = widget<QScrollBar>(form.ScrollAmount);
    bar.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
    // One single step of 5 plus one page step of 20, starting from 0, gives 25.
    EXPECT_EQ(form.ScrollAmount.Value(), 25);
    EXPECT_EQ(bar.value(), 25);
    bar.setSliderDown(true);
    bar.setSliderPosition(60);
    bar.setSliderPosition(70);
    bar.setSliderDown(false);
    // Dragging logs a Scroll for each position and one Change on release, at the last position,
    // 70.
    EXPECT_EQ(form.ScrollAmount.Value(), 70);
    EXPECT_EQ(form.takeLog(), (Log{"ScrollAmount_Change", "ScrollAmount_Change", "ScrollAmount_Scroll", "ScrollAmount_Scroll",
                                   "ScrollAmount_Change"}));

    // Right steps towards Max and Left towards Min, on the model and the widget.
    form.ScrollAmount.setFocus();
    form.takeLog();
    // Right adds the single step, 70 to 75; the two Lefts below then bring it to 65.
    press(bar, Qt::Key_Right);
    EXPECT_EQ(form.ScrollAmount.Value(), 75);
    press(bar, Qt::Key_Left);
    press(bar, Qt::Key_Left);
    EXPECT_EQ(form.ScrollAmount.Value(), 65);
    EXPECT_EQ(bar.value(), 65);
    EXPECT_EQ(form.takeLog(), (Log{"ScrollAmount_KeyDown 39", "ScrollAmount_Change", "ScrollAmount_KeyDown 37",
                                   "ScrollAmount_Change", "ScrollAmount_KeyDown 37", "ScrollAmount_Change"}));

    // Mouse positions arrive in twips within the control.
    QWidget& label = *widgetOf(form.LabelOnSheet);
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(30, 6), label.mapToGlobal(QPointF(30, 6)), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&label, &down);
    // Converts pixels to twips. At 96 dots per inch each pixel is 15 twips, so a press at (30, 6)
    // would log as 450,90.
    const double twipsPerPixel = 1440 / QGuiApplication::primaryScreen()->logicalDotsPerInch();
    // The press is the label's only, not the picture box's that holds it.
    EXPECT_EQ(form.takeLog(), (Log{"LabelOnSheet_MouseDown 1 " + std::to_string(static_cast<int>(30 * twipsPerPixel)) + "," +
                                   std::to_string(static_cast<int>(6 * twipsPerPixel))}));
}

// A step whose handler gives a message while the arrow is held: the message box takes the mouse's
// release, so the bar lets go of the press when the box opens and takes no step by itself after.
TEST_F(FormPeerTest, AScrollBarHeldWhenAStepGivesAMessageStepsNoFurther)
{
    auto& bar = widget<QScrollBar>(form.ScrollAmount);
    int changes = 0;
    // Change fires on every step; the third one opens a modal message from inside the handler.
    form.ScrollAmount.Change = [&] {
        if (++changes == 3)
            services.messageBox({"Far enough", "Every control"});
    };
    // Accepting the box only after 800 ms leaves time for the held arrow to repeat, had the press
    // not been let go.
    QTimer::singleShot(800, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
    });
    // The arrow at the bar's right end steps towards Max, first at once, then again and again.
    const QPointF arrow(bar.width() - 3, bar.height() / 2.0);
    QMouseEvent down(QEvent::MouseButtonPress, arrow, bar.mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &down);
    QElapsedTimer waited;
    waited.start();
    // Events are pumped for two seconds, so any repeating that survived the box would show as
    // extra steps.
    while (waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(changes, 3);
    // Three single steps of 5 from 0 reach 15; a fourth step would show 20.
    EXPECT_EQ(form.ScrollAmount.Value(), 15);
    EXPECT_EQ(bar.value(), 15);
}

TEST_F(FormPeerTest, DraggingOverTheGridExtendsTheSelectionFromThePressedCell)
{
    auto& table = widget<QTableView>(form.GridLines);
    QWidget& cells = *table.viewport();
    auto mouse = [&](QEvent::Type type, int row, int col, Qt::MouseButtons buttons) {
        const QPointF at = table.visualRect(table.model()->index(row, col)).center();
        QMouseEvent event(type, at, cells.mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(&cells, &event);
    };
    mouse(QEvent::MouseButtonPress, 2, 1, Qt::LeftButton);
    mouse(QEvent::MouseMove, 3, 2, Qt::LeftButton);
    mouse(QEvent::MouseMove, 4, 3, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, 4, 3, Qt::NoButton);
    Log events = form.takeLog();
    // MouseDown entries carry coordinates that depend on the screen, so they are removed before
    // comparing.
    std::erase_if(events, [](const std::string& event) { return event.starts_with("GridLines_MouseDown"); });
    // The press logs one RowColChange, SelChange and Click, then each move logs one SelChange.
    EXPECT_EQ(events, (Log{"GridLines_RowColChange", "GridLines_SelChange", "GridLines_Click", "GridLines_SelChange",
                           "GridLines_SelChange"}));
    // The pressed cell stays current; the block reaches the cell let go on.
    EXPECT_EQ(form.GridLines.Row(), 2);
    EXPECT_EQ(form.GridLines.Col(), 1);
    EXPECT_EQ(form.GridLines.SelEndRow(), 4);
    EXPECT_EQ(form.GridLines.SelEndCol(), 3);
    EXPECT_EQ(table.currentIndex(), cell(table, 2, 1));
    EXPECT_TRUE(isSelected(table, 2, 1));
    EXPECT_TRUE(isSelected(table, 4, 3));

    // The keyboard moves the current cell again afterwards.
    table.setCurrentIndex(cell(table, 3, 1));
    // After a drag, moving the current cell also shrinks the selection to it, so SelEndRow follows
    // Row.
    EXPECT_EQ(form.GridLines.Row(), 3);
    EXPECT_EQ(form.GridLines.SelEndRow(), 3);
}

TEST_F(FormPeerTest, AClickThatClearsTheOtherMarksOfAMultiSelectListClearsThemAll)
{
    for (int i = 0; i < 3; ++i)
        form.ListMarks.setSelected(i, true);
    auto& list = widget<QListView>(form.ListMarks);
    // A plain click in an extended-select list marks its item alone, in one change of the widget.
    list.selectionModel()->select(list.model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(form.ListMarks.Selected(i), i == 1);
        EXPECT_EQ(isSelected(list, i), i == 1);
    }
}

TEST_F(FormPeerTest, PaintFiresOnShowingAndWhenTheUserResizesNotForTheWidgetsOwnRepaints)
{
    // A second form on the same services, so its Paint count covers only its own showing.
    AllControlsForm other(services);
    other.Show();
    settle();
    QWidget& window = *windows.find(other)->window();
    // Repainting the window directly, or a widget of another form, must not reach Paint.
    window.repaint();
    widget<QLineEdit>(form.TextName).repaint();
    // One paint so far, from showing the form.
    EXPECT_EQ(other.paints, 1);

    other.takeLog();
    window.resize(window.width() + 30, window.height() + 15);
    settle();
    // A resize by the user logs Resize and brings the second paint.
    EXPECT_EQ(other.takeLog(), Log{"Form_Resize"});
    EXPECT_EQ(other.paints, 2);
    const QSize inside = windows.find(other)->clientArea()->size();
    EXPECT_EQ(pixels(other.ScaleWidth()), inside.width());
    EXPECT_EQ(pixels(other.ScaleHeight()), inside.height());
    // Width exceeds ScaleWidth by 120 twips, the same border allowance as in the client-area check
    // of the first test.
    EXPECT_EQ(other.Width(), other.ScaleWidth() + 120);
}

TEST_F(FormPeerTest, TheCloseBoxAsksTheFormWhichMayRefuse)
{
    // With cancelClose nonzero, QueryUnload refuses, so the window stays open and Unload is never
    // logged.
    form.cancelClose = 1;
    peer().window()->close();
    EXPECT_EQ(form.takeLog(), Log{"Form_QueryUnload"});
    EXPECT_TRUE(peer().window()->isVisible());

    form.cancelClose = 0;
    form.TextName.setText("typed");
    peer().window()->close();
    // With closing allowed, QueryUnload comes before Unload, and the form ends up unloaded and
    // hidden.
    EXPECT_EQ(form.takeLog(), (Log{"TextName_Change", "Form_QueryUnload", "Form_Unload"}));
    EXPECT_FALSE(form.isLoaded());
    EXPECT_FALSE(peer().window()->isVisible());
    // Shown again, the form loads afresh and its widgets show the design-time values.
    form.Show();
    // Loading afresh replays the whole start-up sequence, ending with the first control's
    // GotFocus.
    EXPECT_EQ(form.takeLog(), (Log{"Form_Load", "Form_Resize", "Form_Activate", "TextName_GotFocus"}));
    // The text set before closing is gone, and the list is back to its four design-time codes.
    EXPECT_EQ(widget<QLineEdit>(form.TextName).text(), QString());
    EXPECT_EQ(widget<QListView>(form.ListCodes).model()->rowCount(), 4);
}

TEST_F(FormPeerTest, AModalFormRunsUntilATimerHidesIt)
{
    AllControlsForm dialog(services);
    bool modalWhileShown = false;
    // The timer fires inside the modal run that Show(true) starts, and it is what ends that run.
    QTimer::singleShot(50, [&] {
        modalWhileShown = windows.find(dialog)->window()->isModal() && windows.find(dialog)->window()->isVisible();
        widget<QPushButton>(form.CmdOK).click(); // the owner is blocked for the user, not for code
        dialog.Hide();
    });
    dialog.Show(true);
    EXPECT_TRUE(modalWhileShown);
    EXPECT_FALSE(windows.find(dialog)->window()->isVisible());
    // Hide ends the modal run but leaves the form loaded; the Unload below ends the run and
    // unloads the form.
    EXPECT_TRUE(dialog.isLoaded());
    EXPECT_EQ(form.takeLog(), Log{"CmdOK_Click"});

    QTimer::singleShot(50, [&] { dialog.Unload(); });
    dialog.Show(true);
    EXPECT_FALSE(dialog.isLoaded());
}

TEST_F(FormPeerTest, GrabOfEveryControlKind)
{
    form.TextName.setText("ACME");
    form.TextMemo.setText("A memo\r\nof two lines");
    form.ListCodes.setListIndex(1);
    form.GridLines.setTextMatrix(2, 1, "Sales");
    form.GridLines.setTextMatrix(2, 2, "100.00");
    settle();
    const QPixmap shot = peer().window()->grab();
    // The grab is in device pixels, so the window size is scaled by the device pixel ratio.
    EXPECT_EQ(shot.size(), peer().window()->size() * shot.devicePixelRatio());
    // The image is written to a file for a person to look at; the test checks only that saving
    // succeeded.
    EXPECT_TRUE(shot.save(QStringLiteral("/tmp/qtforms-every-control.png")));
}

} // namespace
