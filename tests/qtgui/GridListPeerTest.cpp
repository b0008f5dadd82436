/*
 * Tests the Qt widgets that stand behind a form's grid, list box, combo boxes and scroll bar,
 * driven through LedgerForm. The form lays its controls out in twips at design time, fills them in
 * Form_Load and logs each handler, which may also unload the form. The fixture shows the form,
 * pumps events and reaches each control's widget through the FormPeers registry. Tests then
 * compare model data, widget state or grabbed pixels with what the controls hold. Every test
 * starts with the form shown and loaded, and its log cleared.
 */
#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QImage>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QWheelEvent>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "QtTestApplication.h"
#include "platform/Controls.h"
#include "qtgui/ControlPeer.h"
#include "qtgui/FormPeer.h"
#include "qtgui/FormPeers.h"
#include "qtgui/GridCellDelegate.h"
#include "qtgui/QtServices.h"
#include "qtgui/QtText.h"
#include "qtgui/WidgetFonts.h"
#include "qtgui/WidgetGeometry.h"
#include "support/TempFolder.h"

// Grids, lists and combos on the screen: the transaction grid laid out at its own column widths,
// views that follow each change of their control's items, and handlers that unload their form.
namespace {

using Log = std::vector<std::string>;

// The transaction grid's columns and widths in twips, row 0 holding the captions.
constexpr std::array<int, 14> ColumnWidths{350, 1, 870, 650, 400, 375, 1845, 1335, 1335, 390, 390, 690, 690, 600};
// The first two columns have empty captions; each other caption is written into row 0 by
// Form_Load, not at design time.
constexpr std::array<const char*, 14> Captions{"",        "",        "Date", "Ref", "Type", "Vat",  "Memo",
                                               "Payment", "Receipt", "Rec",  "Pd?", "Bank", "Cust", "Cat"};
// RefCol (650 twips) and MemoCol (1845 twips, the widest) let tests draw the same text in a narrow
// cell and a wide one and compare the pixels; DateCol is 870 twips.
constexpr int DateCol = 2;
constexpr int RefCol = 3;
constexpr int MemoCol = 6;

class LedgerForm : public platform::Form {
public:
    // Design-time layout: 11 rows (captions plus ten lines) and 14 columns at ColumnWidths. Pager
    // starts at 100 within 1..500, which the wheel test counts from.
    explicit LedgerForm(platform::Services& services) : Form(services, "LedgerForm")
    {
        Move(0, 0, 12900, 6000);
        Lines.Move(120, 120, 12600, 3000);
        Lines.setRows(11);
        Lines.setCols(14);
        for (int col = 0; col < 14; ++col)
            Lines.setColWidth(col, ColumnWidths[static_cast<std::size_t>(col)]);
        Lines.setColAlignment(7, 1);
        Lines.setColAlignment(8, 1);
        Codes.Move(120, 3240, 2400, 1200);
        Filters.Move(2640, 3240, 2400, 315);
        Filters.setStyle(2);
        // The list's scroll bar beside the grid, as the main window's.
        Pager.Move(12705, 120, 255, 3000);
        Pager.setMin(1);
        Pager.setMax(500);
        Pager.setValue(100);
        Names.Move(5160, 3240, 1500, 315);
        // Each handler captures this, so the form must outlive any event its controls can still
        // raise.
        Lines.Click = [this] { handled("Lines_Click"); };
        Codes.Click = [this] { handled("Codes_Click"); };
        Filters.Click = [this] { handled("Filters_Click"); };
        // What is set before this call is the controls' design-time state, which the views fall
        // back to once the form is unloaded.
        endDesign();
    }

    platform::Grid Lines{*this, "Lines"};
    platform::ListBox Codes{*this, "Codes"};
    platform::ComboBox Filters{*this, "Filters"};
    platform::ScrollBar Pager{*this, "Pager"};
    // A named-filter combo: an edit part over the saved names.
    platform::ComboBox Names{*this, "Names"};
    // Form_Load and handler names in call order; tests compare the whole vector.
    Log log;
    // When true, each handler unloads the form right after logging its name.
    bool unloadInHandler = false;

protected:
    // Everything filled in here is missing after an unload, so its presence shows that the form
    // loaded again.
    void Form_Load() override
    {
        log.push_back("Form_Load");
        for (int col = 0; col < 14; ++col)
            Lines.setTextMatrix(0, col, Captions[static_cast<std::size_t>(col)]);
        for (int row = 1; row < 11; ++row)
            Lines.setTextMatrix(row, DateCol, "01/Mar/2026");
        for (const char* code : {"BANK", "CASH", "SALES"})
            Codes.AddItem(code);
        for (const char* filter : {"All", "Unpaid"})
            Filters.AddItem(filter);
    }

private:
    // Logs before unloading, so the log records the handler even though the form goes away during
    // it.
    void handled(const std::string& event)
    {
        log.push_back(event);
        if (unloadInHandler)
            Unload();
    }
};

class GridListPeerTest : public testing::Test {
protected:
    // The log is cleared after the first Show so that no test sees the Form_Load it caused.
    void SetUp() override
    {
        qtgui::installFontSubstitutes();
        form.Show();
        settle();
        form.log.clear();
    }

    static void settle()
    {
        // Several rounds, so events posted while earlier ones are handled also run; three is a
        // fixed count, not a loop until idle.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    template <class View> View& view(const platform::Control& control)
    {
        // Goes from the form's peer to the control's peer to its widget; a widget of another class
        // fails the cast and throws with the control's name.
        auto* shown = qobject_cast<View*>(windows.find(form)->peerOf(control)->widget());
        if (!shown)
            throw std::logic_error("not the widget expected for " + control.Name());
        return *shown;
    }
    QTableView& table() { return view<QTableView>(form.Lines); }
    // The model index, so model row 0 is the grid's caption row.
    QModelIndex cell(int row, int col) { return table().model()->index(row, col); }

    // What the grid's cells look like on the screen now.
    QImage cells() { return table().viewport()->grab().toImage(); }

    // A cell's picture from its left edge, this wide (the cell's rectangle leaves out the grid lines).
    QImage picture(const QImage& shot, int row, int col, int width)
    {
        // The copy starts at the cell's left edge and runs width pixels, so two cells of different
        // widths can be compared over the same span.
        const QRect at = table().visualRect(cell(row, col));
        return shot.copy(at.x(), at.y(), width, at.height());
    }

    // The rightmost column of a picture that is not all its top left pixel's colour; -1 if none.
    static int lastInkColumn(const QImage& picture)
    {
        // The top left pixel is taken as background. Example: a 10-wide picture with ink only at x
        // 3 and 4 returns 4.
        const QRgb background = picture.pixel(0, 0);
        for (int x = picture.width() - 1; x >= 0; --x)
            for (int y = 0; y < picture.height(); ++y)
                if (picture.pixel(x, y) != background)
                    return x;
        return -1;
    }

    // How many rows of a picture hold some pixel that is not its top left pixel's colour.
    static int inkRows(const QImage& picture)
    {
        // Counts a row once, at its first off-background pixel, whatever its amount of ink.
        const QRgb background = picture.pixel(0, 0);
        int rows = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) != background) {
                    ++rows;
                    break;
                }
        return rows;
    }

    // The same for `text` in `font` drawn with room all round.
    static int inkRowsUncut(const char* text, const QFont& font)
    {
        // The baseline at y 100 in a 200-pixel square leaves room above and below, giving the
        // uncut row count to compare a cell's picture against.
        QImage room(200, 200, QImage::Format_RGB32);
        room.fill(Qt::white);
        QPainter painter(&room);
        painter.setFont(font);
        painter.drawText(20, 100, QString::fromLatin1(text));
        painter.end();
        return inkRows(room);
    }

    // Members start in declaration order: the application before the services, the folder before
    // the services that take its path, the services before the registry and the form.
    QApplication& app = qtTestApplication();
    TempFolder folder;
    qtgui::QtServices services{qtgui::QtServices::Options{folder.path() / "out.pdf"}};
    qtgui::FormPeers windows{services};
    LedgerForm form{services};
};

// Each case shows the form again, which reloads it, then turns on unloading and plays one user
// action.
TEST_F(GridListPeerTest, AHandlerThatUnloadsItsFormLeavesItUnloaded)
{
    struct Case {
        const char* name;
        std::function<void()> userAction;
        Log handled;
    };
    const Case cases[] = {
        {"a click on a grid cell",
         [&] {
             QWidget& area = *table().viewport();
             const QPointF at = table().visualRect(cell(3, MemoCol)).center();
             // A press then a release makes the click; the release carries no buttons held.
             for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                 QMouseEvent event(type, at, area.mapToGlobal(at), Qt::LeftButton,
                                   type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                 QApplication::sendEvent(&area, &event);
             }
         },
         {"Lines_Click"}},
        {"a choice in the list",
         [&] {
             QListView& list = view<QListView>(form.Codes);
             // Moving the current index stands for a user's choice in the list and must raise
             // Codes_Click.
             list.setCurrentIndex(list.model()->index(1, 0));
         },
         {"Codes_Click"}},
        {"a choice in the combo", [&] { emit view<QComboBox>(form.Filters).activated(1); }, {"Filters_Click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.Show();
        settle();
        form.log.clear();
        form.unloadInHandler = true;
        c.userAction();
        settle();
        EXPECT_FALSE(form.isLoaded());
        // The views still read their cells and items, from the controls' design-time state.
        EXPECT_EQ(cell(0, DateCol).data().toString(), QString());
        EXPECT_EQ(view<QListView>(form.Codes).model()->rowCount(), 0);
        // Checked again after the views were read, so reading them did not reload the form.
        EXPECT_FALSE(form.isLoaded());
        EXPECT_EQ(form.log, c.handled) << "the form did not load again";
        form.unloadInHandler = false;
    }
    form.Show();
    settle();
    // The last case's Filters_Click is still in the log, since nothing cleared it before this Show
    // ran Form_Load.
    EXPECT_EQ(form.log, (Log{"Filters_Click", "Form_Load"}));
    EXPECT_EQ(cell(5, DateCol).data().toString(), QStringLiteral("01/Mar/2026"));
    EXPECT_EQ(view<QListView>(form.Codes).model()->rowCount(), 3);
}

// Every grid, list and combo change runs under QAbstractItemModelTester, whose warnings are
// collected and must be none.
TEST_F(GridListPeerTest, TheViewsFollowEveryKindOfChangeWithinQtsModelRules)
{
    Log complaints;
    // Static, because the handler lambda must capture nothing to convert to a QtMessageHandler
    // function pointer.
    static Log* collected = nullptr;
    collected = &complaints;
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
        if (context.category && std::string(context.category) == "qt.modeltest")
            collected->push_back(text.toStdString());
    });
    using Tester = QAbstractItemModelTester;
    // In Warning mode the testers report through qWarning in the qt.modeltest category rather than
    // failing on the spot.
    Tester gridTester(table().model(), Tester::FailureReportingMode::Warning);
    Tester listTester(view<QListView>(form.Codes).model(), Tester::FailureReportingMode::Warning);
    Tester comboTester(view<QComboBox>(form.Filters).model(), Tester::FailureReportingMode::Warning);

    platform::Grid& grid = form.Lines;
    // Cells are separated by tabs; the second argument gives the row to insert at.
    grid.AddItem("12\t\t02/Mar/2026\tR1");
    grid.AddItem("\t\t03/Mar/2026\tR2", 2);
    grid.RemoveItem(4);
    // Growing to 30, writing row 20 and shrinking to 8 removes rows that hold text.
    grid.setRows(30);
    grid.setTextMatrix(20, MemoCol, "Rent");
    grid.setRows(8);
    grid.setRow(1);
    grid.setCol(RefCol);
    grid.setSelEndRow(2);
    grid.setSelEndCol(RefCol + 1);
    // The 2-by-2 text matches the selection just set: rows 1 to 2, RefCol to RefCol+1.
    grid.setClip("A\tB\rC\tD");
    grid.setCols(16);
    grid.setFixedCols(2);
    form.Codes.AddItem("ACME", 0);
    form.Codes.AddItems({"BANK5", "BANK6", "BANK7"});
    form.Codes.setList(1, "BANK2");
    form.Codes.RemoveItem(2);
    form.Codes.setSorted(true);
    form.Filters.AddItem("Paid");
    form.Filters.Clear();
    form.Filters.AddItem("All");
    // An unload and a Show rebuild every control's items while the testers still watch.
    form.Unload();
    form.Show();
    settle();
    // Restored before the check, so later messages go to the previous handler.
    qInstallMessageHandler(previous);
    EXPECT_EQ(complaints, Log{});

    // What the views show is what the controls hold.
    form.Lines.AddItem("\t\t04/Mar/2026");
    form.Codes.AddItem("ZED");
    QTableView& lines = table();
    ASSERT_EQ(lines.model()->rowCount(), grid.Rows());
    ASSERT_EQ(lines.model()->columnCount(), grid.Cols());
    for (int row = 0; row < grid.Rows(); ++row)
        for (int col = 0; col < grid.Cols(); ++col)
            EXPECT_EQ(cell(row, col).data().toString(), qtgui::toQString(grid.TextMatrix(row, col))) << row << "," << col;
    const QAbstractItemModel& codes = *view<QListView>(form.Codes).model();
    ASSERT_EQ(codes.rowCount(), form.Codes.ListCount());
    for (int i = 0; i < codes.rowCount(); ++i)
        EXPECT_EQ(codes.index(i, 0).data().toString(), qtgui::toQString(form.Codes.List(i)));
    // Two, the items Form_Load adds, so the earlier Clear and AddItem did not survive the unload.
    EXPECT_EQ(view<QComboBox>(form.Filters).count(), 2);
}

// The selection follows its item: CASH at row 1 moves to 2 when ACME is inserted at 0, back to 1
// when row 0 is removed, and is gone once CASH itself is removed.
TEST_F(GridListPeerTest, AListKeepsTheChoiceOnItsItemAsItemsComeAndGo)
{
    QListView& list = view<QListView>(form.Codes);
    form.Codes.setListIndex(1); // CASH
    form.log.clear();
    form.Codes.AddItem("ACME", 0);
    EXPECT_EQ(list.currentIndex().row(), 2);
    form.Codes.RemoveItem(0);
    EXPECT_EQ(list.currentIndex().row(), 1);
    form.Codes.RemoveItem(1);
    EXPECT_FALSE(list.selectionModel()->hasSelection());
    settle();
    EXPECT_EQ(form.Codes.ListIndex(), -1);
    // Only a user's action may log Codes_Click; these code changes must not.
    EXPECT_EQ(form.log, Log{}) << "changes made by code are no user's choice";
}

// The long text goes into the caption row and a body row, in both the narrow Ref and the wide Memo
// column.
TEST_F(GridListPeerTest, CellsAreCutAtTheirEdgeWithoutAnEllipsisHeadersToo)
{
    const std::string longText = "01/Mar/2026 rent for the whole quarter";
    for (int row : {0, 4}) {
        form.Lines.setTextMatrix(row, RefCol, longText);
        form.Lines.setTextMatrix(row, MemoCol, longText);
    }
    settle();
    const QImage shot = cells();
    // One pixel less than the column, which leaves out the grid line at the cell's edge.
    const int width = table().columnWidth(RefCol) - 1;
    for (int row : {0, 4}) {
        SCOPED_TRACE(row);
        // The narrow cell shows the very pixels the wide one shows over the same width.
        EXPECT_EQ(picture(shot, row, RefCol, width), picture(shot, row, MemoCol, width));
    }
}

// A date must end before the last pixel of the date column, and the date cell must match the memo
// cell over that width.
TEST_F(GridListPeerTest, ADateFitsWholeInTheDateColumn)
{
    form.Lines.setTextMatrix(4, MemoCol, "01/Mar/2026");
    settle();
    const QImage shot = cells();
    const int width = table().columnWidth(DateCol) - 1;
    ASSERT_EQ(table().columnWidth(DateCol), qtgui::toPixels(870));
    // The same date in the wide memo column ends inside the date column's width, margin and all.
    const int lastInk = lastInkColumn(picture(shot, 4, MemoCol, table().columnWidth(MemoCol) - 1));
    EXPECT_GT(lastInk, 0);
    EXPECT_LT(lastInk, width - 1);
    EXPECT_EQ(picture(shot, 4, DateCol, width), picture(shot, 4, MemoCol, width));
}

TEST_F(GridListPeerTest, TheCurrentCellShowsAFocusRectangleWhereverTheFocusIs)
{
    // With highlighting off, the selection colour cannot hide the focus rectangle, and the focus
    // is moved to the list box.
    form.Lines.setHighLight(false);
    form.Lines.setRow(3);
    form.Lines.setCol(MemoCol);
    form.Codes.setFocus();
    settle();
    ASSERT_FALSE(table().hasFocus());
    const QImage shot = cells();
    auto topEdgeInk = [&](int row, int col) {
        const QRect at = table().visualRect(cell(row, col));
        // The cell's centre pixel is its background; the count is pixels of the top edge that
        // differ from it.
        const QRgb background = shot.pixel(at.center().x(), at.center().y());
        int ink = 0;
        for (int x = at.left(); x < at.right(); ++x)
            ink += shot.pixel(x, at.top()) != background;
        return ink;
    };
    // More than 10 inked pixels marks the current cell; its right and lower neighbours have none.
    EXPECT_GT(topEdgeInk(3, MemoCol), 10);
    EXPECT_EQ(topEdgeInk(3, MemoCol + 1), 0);
    EXPECT_EQ(topEdgeInk(4, MemoCol), 0);
}

// A line wider than the list is never elided nor cut off unread: the list scrolls sideways to it.
TEST_F(GridListPeerTest, AListScrollsSidewaysOnlyToALineWiderThanItself)
{
    // A short item leaves no horizontal scroll bar; one long item makes it appear, and text is
    // never elided.
    form.Codes.AddItem("A");
    settle();
    QListView& list = view<QListView>(form.Codes);
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
    form.Codes.Clear();
    form.Codes.AddItem("A code whose name is far wider than the list that shows it");
    settle();
    EXPECT_TRUE(list.horizontalScrollBar()->isVisible());
    EXPECT_EQ(list.textElideMode(), Qt::ElideNone);
}

// Row numbers go into column 0 and a row of underscores into row 2 at each font; the view must
// widen and heighten to fit them.
TEST_F(GridListPeerTest, RowNumbersAndLargeFontsShowWholeWhileTheGridKeepsItsSizes)
{
    const struct {
        const char* what;
        const char* fontName;
        double fontSize;
        const char* rowNumber;
    } cases[] = {
        {"a full book's row numbers", "MS Sans Serif", 8.25, "32726"},
        {"a 10-point report", "Arial", 10, "7"},
        {"a 12-point report", "Arial", 12, "7"},
        {"a 14-point report", "Arial", 14, "7"},
        {"a 16-point report", "Arial", 16, "7"},
        {"a 20-point report", "Arial", 20, "7"},
        {"a 24-point report", "Arial", 24, "7"},
    };
    // A report's rule is a row of underscores, drawn at the foot of the font's line.
    form.Lines.setTextMatrix(2, MemoCol, "____________");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form.Lines.setFontName(c.fontName);
        form.Lines.setFontSize(c.fontSize);
        for (int row = 1; row < 11; ++row)
            form.Lines.setTextMatrix(row, 0, c.rowNumber);
        settle();
        const QFontMetrics metrics(table().font());
        // Column 0 must leave at least 4 pixels beyond the row number's advance and never be below
        // its 350 twips.
        EXPECT_GE(table().columnWidth(0), metrics.horizontalAdvance(QString::fromLatin1(c.rowNumber)) + 4);
        EXPECT_GE(table().columnWidth(0), qtgui::toPixels(350));
        for (int row = 0; row < 11; ++row)
            EXPECT_GE(table().rowHeight(row), metrics.height()) << row;
        // The underscore rule must show as many ink rows as it does drawn with room all round, so
        // no row is cut off at the cell's foot.
        EXPECT_EQ(inkRows(picture(cells(), 2, MemoCol, table().columnWidth(MemoCol) - 1)), inkRowsUncut("_", table().font()))
            << "the rule shows whole";
        // The sizes the code set stay as set: only the view grows.
        EXPECT_EQ(form.Lines.ColWidth(0), 350) << "the code's width stays as it set it";
        EXPECT_EQ(form.Lines.RowHeight(1), 240);
        EXPECT_EQ(table().columnWidth(DateCol), qtgui::toPixels(870)) << "a scrollable column keeps its width";
    }
    // Short numbers again: the column goes back to the grid's width.
    form.Lines.setFontName("MS Sans Serif");
    form.Lines.setFontSize(8.25);
    for (int row = 1; row < 11; ++row)
        form.Lines.setTextMatrix(row, 0, std::to_string(row));
    settle();
    EXPECT_EQ(table().columnWidth(0), qtgui::toPixels(350));
    EXPECT_EQ(table().rowHeight(1), qtgui::toPixels(240));
}

// The row-number column is as wide as its widest text among the rows there are now, however rows
// came and went since it was last measured; rows added at a large font are as high as its line.
TEST_F(GridListPeerTest, TheRowNumberColumnAndNewRowsFollowRowsAddedAndRemoved)
{
    // The wide width is the one measured for "32726" in row 5.
    platform::Grid& grid = form.Lines;
    const int narrow = qtgui::toPixels(350);
    grid.setTextMatrix(5, 0, "32726");
    settle();
    const int wide = table().columnWidth(0);
    ASSERT_GT(wide, narrow);

    const struct {
        const char* what;
        std::function<void()> change;
        int width;
    } cases[] = {
        {"the wide row removed", [&] { grid.RemoveItem(5); }, narrow},
        {"a wide row added among the others", [&] { grid.AddItem("32726\t\t02/Mar/2026", 3); }, wide},
        {"the rows cut short below it", [&] { grid.setRows(3); }, narrow},
        {"rows added at the end, one of them wide", [&] { grid.setRows(6); grid.AddItem("32726"); }, wide},
        {"the wide text replaced", [&] { grid.setTextMatrix(6, 0, "7"); }, narrow},
    };
    // Trace: remove row 5 gives narrow; insert a wide row at 3 gives wide; cut to 3 rows removes
    // it; grow to 6 and append a wide row 6 gives wide; set row 6 to "7" gives narrow.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        // A change of a row number's text is what measures the column again.
        grid.setTextMatrix(1, 0, grid.TextMatrix(1, 0) == "1" ? "2" : "1");
        settle();
        EXPECT_EQ(table().columnWidth(0), c.width);
    }

    // Rows added at the end, inserted at 2 and added by growing Rows all get at least the height
    // of a 14-point line.
    form.Lines.setFontSize(14);
    grid.AddItem("8");
    grid.AddItem("9", 2);
    grid.setRows(grid.Rows() + 2);
    settle();
    const QFontMetrics metrics(table().font());
    for (int row = 0; row < grid.Rows(); ++row)
        EXPECT_GE(table().rowHeight(row), metrics.height()) << row;
}

// A change of the fixed columns or an alignment redraws every cell but tells the view that no text
// changed: the fixed columns are measured once for it, when their widths are shown.
TEST_F(GridListPeerTest, ARestyleChangesNoTextAndANewFixedColumnFitsItsWidestText)
{
    // Column 1 is 1 twip wide at design time; the spy starts after settle so it sees only the
    // restyle.
    platform::Grid& grid = form.Lines;
    grid.setTextMatrix(4, 1, "32726");
    settle();
    QSignalSpy changes(table().model(), &QAbstractItemModel::dataChanged);

    grid.setFixedCols(2);
    grid.setColAlignment(RefCol, 2);
    settle();

    ASSERT_FALSE(changes.isEmpty());
    for (const QList<QVariant>& change : changes) {
        // The third argument of dataChanged is the roles list; it must not be empty and must leave
        // out DisplayRole.
        const auto roles = change.at(2).value<QList<int>>();
        EXPECT_FALSE(roles.isEmpty() || roles.contains(Qt::DisplayRole));
    }
    const QFontMetrics metrics(table().font());
    // Making the column fixed measures it once: "32726"'s advance plus a margin each side plus one
    // pixel.
    EXPECT_EQ(table().columnWidth(1), metrics.horizontalAdvance(QStringLiteral("32726")) +
                                          2 * qtgui::GridCellDelegate::TextMargin + 1);
    EXPECT_EQ(table().columnWidth(0), qtgui::toPixels(350));
}

TEST_F(GridListPeerTest, TheWheelOverTheGridTurnsTheScrollBarBesideIt)
{
    int changes = 0;
    form.Pager.Change = [&changes] { ++changes; };
    const struct {
        const char* what;
        // Turns of 120 eighths make one notch.
        std::vector<int> turns; // eighths of a degree, one wheel event each
        int value;
    } cases[] = {
        {"a notch up", {120}, 97},
        {"two notches down", {-240}, 103},
        {"a touchpad's half notches", {60, 60}, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        changes = 0;
        for (int turn : c.turns) {
            // The event is at (50, 50) in the viewport, with only a vertical angle delta.
            QWheelEvent wheel(QPointF(50, 50), table().viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, turn),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(table().viewport(), &wheel);
        }
        EXPECT_EQ(form.Pager.Value(), c.value);
        // Each case raises Change once, even the two half notches.
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(view<QScrollBar>(form.Pager).value(), c.value);
    }
}

// The popup, not the narrower box, must be as wide as the longest item's text.
TEST_F(GridListPeerTest, AComboListIsAsWideAsItsLongestItem)
{
    const std::string longest = "(CUSTOMISED)  Quarter to March, the second bank only";
    form.Names.AddItem("(PREVIOUS)");
    form.Names.AddItem(longest);
    settle();
    QComboBox& combo = view<QComboBox>(form.Names);
    // The test needs the editable form of the combo, which Names is built as.
    ASSERT_TRUE(combo.isEditable());
    ASSERT_LT(combo.width(), combo.fontMetrics().horizontalAdvance(qtgui::toQString(longest)))
        << "the box itself is narrower than its longest item";
    combo.showPopup();
    settle();
    EXPECT_GE(combo.view()->window()->width(), combo.view()->fontMetrics().horizontalAdvance(qtgui::toQString(longest)));
    combo.hidePopup();
}

} // namespace
