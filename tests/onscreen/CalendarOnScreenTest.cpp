/*
 * Shows the calendar dialog through the Qt layer and checks its widgets, then that real clicks
 * reach its handlers. The fixture ends the owner form's design and sets a picked date of 15 March
 * 2026 before Show, so the scroll bars and date label start from it. The second test presses
 * Today, then sends a mouse press to a day cell whose position is worked out in twips and turned
 * into pixels.
 */
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "OnScreenWindow.h"
#include "mainwindow/dialogs/Calendar.h"

namespace {

class CalendarOnScreen : public OnScreenWindow, public testing::Test {
protected:
    CalendarOnScreen()
    {
        mainWindow.endDesign();
        mainWindow.Move(0, 0, 9000, 7000);
        // fromYmd's result is dereferenced, so the date given must be a valid one.
        calendar.PickedDate = *runtime::Date::fromYmd(2026, 3, 15);
        calendar.Show();
        settle();
    }

    platform::Form mainWindow{services, "Main"};
    mainwindow::Calendar calendar{book, mainWindow};
};

TEST_F(CalendarOnScreen, ItShowsItsControls)
{
    EXPECT_TRUE(widget<QWidget>(calendar.Picture1).isVisible());
    // The month and year scroll bars hold the picked date's month, 3, and year, 2026.
    EXPECT_EQ(widget<QScrollBar>(calendar.MScroll).value(), 3);
    EXPECT_EQ(widget<QScrollBar>(calendar.YScroll).value(), 2026);
    EXPECT_EQ(widget<QPushButton>(calendar.Command1).text(), QStringLiteral("&Today"));
    EXPECT_EQ(widget<QLabel>(calendar.Label3).text(), QStringLiteral("Sunday, 15 March 2026"));
    EXPECT_EQ(widget<QLabel>(calendar.Label5).text(), QStringLiteral("Select a Date or Click here to Close"));
    EXPECT_FALSE(calendar.Picture1.drawing().empty());
}

TEST_F(CalendarOnScreen, TodayAndAClickOnADayReachTheirHandlers)
{
    widget<QPushButton>(calendar.Command1).click();
    settle();
    // The title is formatted from the services' clock, so the check holds on any day the test
    // runs.
    const std::string title = runtime::format(services.now(), "Mmmm-yyyy");
    bool titled = false;
    for (const platform::PictureStroke& stroke : calendar.Picture1.drawing())
        titled = titled || (stroke.kind == platform::PictureStroke::Kind::Text && stroke.text == title);
    EXPECT_TRUE(titled) << "Today shows the current month";

    // The middle of the first cell of the third week row, inside the picture's border.
    QWidget& picture = widget<QWidget>(calendar.Picture1);
    const double border = platform::PictureBox::BorderWidth;
    // Offsets are counted in ninetieths of the picture's inner width so they land in the same cell
    // whatever size the picture has; the border is added because the scale is measured inside it.
    const double unit = calendar.Picture1.ScaleWidth() / 90;
    // pixels turns twips into screen pixels at 1440 twips to the logical inch.
    const QPointF at(pixels(border + 15 * unit), pixels(border + 45 * unit));
    QMouseEvent down(QEvent::MouseButtonPress, at, picture.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&picture, &down);
    settle();
    EXPECT_FALSE(calendar.isLoaded()) << "a pick closes the calendar";
    // The test takes weekday 0 as Sunday, the first column of the grid.
    EXPECT_EQ(calendar.PickedDate.weekday(), 0) << "a Sunday was picked";
    // Today moved the calendar to the current month, so the picked day lies in it.
    EXPECT_EQ(calendar.PickedDate.month(), services.now().month());
}

} // namespace
