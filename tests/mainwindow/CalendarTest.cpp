/*
 * Tests the calendar date picker by opening it through core::PickDate with a scripted modal
 * handler, then reading back what it drew on Picture1 as recorded strokes. The picture is treated
 * as a 90 by 90 unit grid of 10-unit cells. Row 0 holds the month title, row 1 the day names and
 * rows 2 to 7 the six weeks, with columns 1 to 7 running from Sunday. Helpers convert grid units
 * to twips, press the mouse at a day cell, and map a drawn day number back to its cell from 1 to
 * 42. Every script ends with an action that closes the calendar.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/BookTest.h"
#include "core/PickDate.h"
#include "mainwindow/dialogs/Calendar.h"
#include "support/TabRound.h"

using mainwindow::Calendar;

namespace {

constexpr long LightBlue = 0xFF0000;
constexpr long LightGreen = 0x00FF00;

// The clock says 15 June 2025, a Sunday.
class CalendarTest : public BookTest {
protected:
    // The main window is fixed at left 1000, top 1000, width 9000 and height 7000. The placement
    // test works out where the calendar should sit from these numbers.
    CalendarTest()
    {
        mainWindow.endDesign();
        mainWindow.Move(1000, 1000, 9000, 7000);
    }

    // Opens the calendar on `text` through the date boxes' picker, runs `script` on it and answers
    // what the date box would receive.
    std::string pick(const std::string& text, std::function<void(Calendar&)> script)
    {
        // The script runs when the calendar shows. PickDate returns the text the date box would
        // receive, which is the text passed in when no day is taken.
        services.onModal<Calendar>("Calendar", std::move(script));
        return core::PickDate(book, calendar, text);
    }

    // The centre of a point of the 90 x 90 grid, in twips on the picture.
    static double twipsX(Calendar& c, double units) { return units * c.Picture1.ScaleWidth() / 90; }
    static double twipsY(Calendar& c, double units) { return units * c.Picture1.ScaleHeight() / 90; }
    static void pressAt(Calendar& c, double unitsX, double unitsY)
    {
        // The move comes first, at the same point as the press, because a press after a move over
        // another point picks no day.
        c.Picture1.userMouseMove(0, 0, twipsX(c, unitsX), twipsY(c, unitsY));
        c.Picture1.userMouseDown(1, 0, twipsX(c, unitsX), twipsY(c, unitsY));
    }
    static void clickCell(Calendar& c, int cell)
    {
        // Cell numbers run left to right, then down. For cell 18: column (17 % 7) + 1 = 4 gives x
        // 45, and row 17 / 7 + 2 = 4 gives y 45, the centre of the third week's Wednesday.
        pressAt(c, ((cell - 1) % 7 + 1) * 10 + 5, ((cell - 1) / 7 + 2) * 10 + 5);
    }

    // The cell (1 to 42 over the weeks) a drawn day number is centred in.
    static int cellOfText(const Calendar& c, const platform::PictureStroke& run)
    {
        // This reverses clickCell using the centre of the drawn text. A number centred at (45, 45)
        // gives column 4 plus (4 - 2) * 7 = 18.
        const double unitsX = (run.x1 + c.Picture1.TextWidth(run.text) / 2) * 90 / c.Picture1.ScaleWidth();
        const double unitsY = (run.y1 + c.Picture1.TextHeight(run.text) / 2) * 90 / c.Picture1.ScaleHeight();
        return static_cast<int>(unitsX / 10) + (static_cast<int>(unitsY / 10) - 2) * 7;
    }
    static std::vector<const platform::PictureStroke*> drawn(const Calendar& c, platform::PictureStroke::Kind kind)
    {
        std::vector<const platform::PictureStroke*> result;
        // Only strokes of the asked kind are kept, in the order they were drawn.
        for (const platform::PictureStroke& stroke : c.Picture1.drawing())
            if (stroke.kind == kind)
                result.push_back(&stroke);
        return result;
    }
    static const platform::PictureStroke* findText(const Calendar& c, const std::string& text)
    {
        for (const platform::PictureStroke* run : drawn(c, platform::PictureStroke::Kind::Text))
            if (run->text == text)
                return run;
        return nullptr;
    }
    static std::vector<std::string> texts(const Calendar& c)
    {
        std::vector<std::string> result;
        for (const platform::PictureStroke* run : drawn(c, platform::PictureStroke::Kind::Text))
            result.push_back(run->text);
        return result;
    }

    // mainWindow is declared before calendar, so it already exists when calendar is built with it
    // as its owner.
    platform::Form mainWindow{services, "Main"};
    Calendar calendar{book, mainWindow};
};

TEST_F(CalendarTest, OpeningDrawsTheMonthOfTheDateWithItsFirstInItsWeekdayColumn)
{
    struct Case {
        const char* date;
        const char* title;
        int lastDay;
        int cellOfFirst;
    };
    // cellOfFirst is the weekday column of the 1st, counting Sunday as 1. The last day must then
    // sit at cellOfFirst + lastDay - 1. For August 2026 that is 7 + 30 = 37, in the sixth week.
    // The count of lastDay + 1 must be zero, so no day beyond the month is drawn.
    const Case cases[] = {
        {"15/03/2026", "March-2026", 31, 1},     // the 1st a Sunday
        {"10/08/2026", "August-2026", 31, 7},    // the 1st a Saturday: the 31st needs the sixth week
        {"03/01/2026", "January-2026", 31, 5},   // the scroll bar's own month: the title still follows
        {"29/02/2028", "February-2028", 29, 3},  // a leap year
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        pick(c.date, [&](Calendar& cal) {
            ASSERT_NE(findText(cal, c.title), nullptr);
            const auto drawn = texts(cal);
            EXPECT_EQ(std::count(drawn.begin(), drawn.end(), std::to_string(c.lastDay)), 1);
            EXPECT_EQ(std::count(drawn.begin(), drawn.end(), std::to_string(c.lastDay + 1)), 0);
            // Day 1 is drawn as " 1", with a leading space.
            ASSERT_NE(findText(cal, " 1"), nullptr);
            EXPECT_EQ(cellOfText(cal, *findText(cal, " 1")), c.cellOfFirst);
            EXPECT_EQ(cellOfText(cal, *findText(cal, std::to_string(c.lastDay))), c.cellOfFirst + c.lastDay - 1);
            for (const char* day : {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"})
                EXPECT_NE(findText(cal, day), nullptr) << day;
            // 49 cell outlines: the day names' row and six weeks.
            EXPECT_EQ(CalendarTest::drawn(cal, platform::PictureStroke::Kind::Box).size(), 49u);
            // Label5 closes the calendar without picking a day.
            cal.Label5.userClick();
        });
    }
}

TEST_F(CalendarTest, TodayIsBoldLightBlueAndTheOtherDaysPlainBlack)
{
    // The label names the opening date, while only the clock's day, the 15th, is bold light blue.
    // Every other text run, the title and day names included, must be plain black.
    pick("01/06/2025", [&](Calendar& cal) {
        EXPECT_EQ(cal.Label3.Caption(), "Sunday, 1 June 2025");
        for (const platform::PictureStroke* run : drawn(cal, platform::PictureStroke::Kind::Text)) {
            const bool today = run->text == "15";
            SCOPED_TRACE(run->text);
            EXPECT_EQ(run->font.bold, today);
            EXPECT_EQ(run->colour, today ? LightBlue : platform::Black);
        }
        cal.Label5.userClick();
    });
}

TEST_F(CalendarTest, ClickingADayPicksItAcrossMonthAndYearEnds)
{
    struct Case {
        const char* start;
        int cell;
        const char* picked;
    };
    // Cells outside the month pick the neighbouring month's days. 1 January 2026 is a Thursday in
    // cell 5, so cell 1 is four days earlier, 28 December 2025. 1 December 2026 is in cell 3, so
    // the 31st is in cell 33, cell 34 is 1 January and cell 42 is 9 January.
    const Case cases[] = {
        {"15/03/2026", 20, "20/03/2026"},
        {"15/01/2026", 1, "28/12/2025"},  // before the 1st (a Thursday): the last days of December
        {"15/12/2026", 34, "01/01/2027"}, // after the 31st: the next year
        {"15/12/2026", 42, "09/01/2027"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " cell " + std::to_string(c.cell));
        EXPECT_EQ(pick(c.start, [&](Calendar& cal) { clickCell(cal, c.cell); }), c.picked);
        EXPECT_FALSE(calendar.isLoaded()) << "a pick closes the calendar";
    }
}

TEST_F(CalendarTest, APickFillsTheCellLightGreenAndNamesTheDate)
{
    pick("15/03/2026", [&](Calendar& cal) {
        bool filled = false;
        std::string label;
        // The hook reads the label and fills at the moment the label changes, while the picture
        // still shows the pick. It captures locals by reference, so it is cleared before the
        // script returns.
        cal.Label3.Change = [&] {
            label = cal.Label3.Caption();
            for (const platform::PictureStroke* stroke : drawn(cal, platform::PictureStroke::Kind::FilledBox))
                filled = filled || (stroke->colour == LightGreen && stroke->x1 == twipsX(cal, 40) && stroke->y1 == twipsY(cal, 40));
        };
        clickCell(cal, 18); // Wednesday 18th: column 4, third week row
        EXPECT_TRUE(filled);
        EXPECT_EQ(label, "Wednesday, 18 March 2026");
        cal.Label3.Change = nullptr;
    });
}

TEST_F(CalendarTest, ScrollingMonthAndYearShowsAnotherMonthToPickFrom)
{
    EXPECT_EQ(pick("15/03/2026", [&](Calendar& cal) {
                  // Stepping the month by 9 from March gives December, and stepping the year by -2
                  // from 2026 gives 2024.
                  cal.MScroll.userStep(9); // December
                  cal.YScroll.userStep(-2);
                  EXPECT_NE(findText(cal, "December-2024"), nullptr);
                  const auto drawn = texts(cal);
                  EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "31"), 1) << "the old month was cleared";
                  clickCell(cal, 1); // 1 December 2024 is a Sunday
              }),
              "01/12/2024");
}

TEST_F(CalendarTest, TodayShowsTheCurrentMonthAndKeepsTheCalendarOpen)
{
    EXPECT_EQ(pick("15/03/2026", [&](Calendar& cal) {
                  // The Today button redraws the clock's month but leaves the scroll bars at March
                  // 2026, and the calendar stays open for a pick.
                  cal.Command1.userClick();
                  EXPECT_TRUE(cal.isLoaded());
                  EXPECT_NE(findText(cal, "June-2025"), nullptr);
                  EXPECT_EQ(findText(cal, "March-2026"), nullptr);
                  EXPECT_EQ(cal.MScroll.Value(), 3) << "the scroll bars stay";
                  EXPECT_EQ(cal.YScroll.Value(), 2026);
                  clickCell(cal, 16); // Monday 16 June 2025
              }),
              "16/06/2025");
}

TEST_F(CalendarTest, ADateBefore1950OpensOnToday)
{
    // A date before 1950 is not shown. The clock's date is both drawn and named in the label.
    pick("01/01/1940", [&](Calendar& cal) {
        EXPECT_NE(findText(cal, "June-2025"), nullptr);
        EXPECT_EQ(cal.Label3.Caption(), "Sunday, 15 June 2025");
        cal.Label5.userClick();
    });
}

TEST_F(CalendarTest, ClosingWithoutADayLeavesTheDate)
{
    // None of these closes picks a day. The presses fall in the title row, the day-name row, or
    // columns 0 and 8 beside the day cells, or else follow a move to another point.
    const std::pair<const char*, std::function<void(Calendar&)>> closes[] = {
        {"the label", [](Calendar& cal) { cal.Label5.userClick(); }},
        {"the close box", [](Calendar& cal) { cal.userClose(); }},
        {"the title", [](Calendar& cal) { pressAt(cal, 45, 5); }},
        {"the day names", [](Calendar& cal) { pressAt(cal, 35, 15); }},
        {"left of the columns", [](Calendar& cal) { pressAt(cal, 5, 45); }},
        {"right of the columns", [](Calendar& cal) { pressAt(cal, 85, 45); }},
        {"a press after moving to a day elsewhere",
         [](Calendar& cal) {
             cal.Picture1.userMouseMove(0, 0, twipsX(cal, 35), twipsY(cal, 35));
             cal.Picture1.userMouseDown(1, 0, twipsX(cal, 85), twipsY(cal, 45));
         }},
    };
    for (const auto& [how, close] : closes) {
        SCOPED_TRACE(how);
        EXPECT_EQ(pick("15/03/2026", close), "15/03/2026");
        EXPECT_FALSE(calendar.isLoaded());
    }
}

TEST_F(CalendarTest, EnterTakesTheShownDateAndEscapeLeavesTheDate)
{
    struct Case {
        const char* what;
        std::function<void(Calendar&)> browse;
        int key;
        const char* label; // under "Selected Date" as the key goes down
        const char* picked;
    };
    // The label is read before the key. Stepping from 31 March cuts the day to the shown month's
    // length: 30 April, or 29 February after going back a month and forward two years to 2028.
    // Escape keeps the original date even though the label has moved on.
    const Case cases[] = {
        {"Enter at once", [](Calendar&) {}, platform::KeyReturn, "Tuesday, 31 March 2026", "31/03/2026"},
        {"Enter a month on: the day cut to April's end", [](Calendar& cal) { cal.MScroll.userStep(1); },
         platform::KeyReturn, "Thursday, 30 April 2026", "30/04/2026"},
        {"Enter in the February of a leap year",
         [](Calendar& cal) {
             cal.MScroll.userStep(-1);
             cal.YScroll.userStep(2);
         },
         platform::KeyReturn, "Tuesday, 29 February 2028", "29/02/2028"},
        {"Enter after Today", [](Calendar& cal) { cal.Command1.userClick(); }, platform::KeyReturn,
         "Sunday, 15 June 2025", "15/06/2025"},
        {"Escape after browsing", [](Calendar& cal) { cal.MScroll.userStep(1); }, platform::KeyEscape,
         "Thursday, 30 April 2026", "31/03/2026"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string label;
        EXPECT_EQ(pick("31/03/2026",
                       [&](Calendar& cal) {
                           c.browse(cal);
                           // Focus goes to the year bar before the key, so Enter is not taken by
                           // the Today button, which has its own test.
                           cal.YScroll.setFocus();
                           label = cal.Label3.Caption();
                           cal.userKeyDown(c.key);
                       }),
                  c.picked);
        EXPECT_EQ(label, c.label);
        EXPECT_FALSE(calendar.isLoaded());
    }
}

TEST_F(CalendarTest, TabGoesRoundItAndEnterOnTheTodayButtonPressesIt)
{
    EXPECT_EQ(pick("15/03/2026", [&](Calendar& cal) {
                  // An empty text from tabRoundFault means tabbing went round the form's controls
                  // as expected.
                  EXPECT_EQ(tabRoundFault(cal), "");
                  cal.Command1.setFocus();
                  // Enter with focus on the Today button acts as a click, so the calendar stays
                  // open on June 2025. Escape then closes it without changing the date.
                  cal.userKeyDown(platform::KeyReturn);
                  EXPECT_TRUE(cal.isLoaded());
                  EXPECT_NE(findText(cal, "June-2025"), nullptr);
                  cal.userKeyDown(platform::KeyEscape);
              }),
              "15/03/2026");
}

TEST_F(CalendarTest, TheYearWarningShowsOnceAProgramRun)
{
    // 2050 is still quiet. The first year above it shows the warning once, with its queued OK.
    // Later years, even in a second opening of the calendar, show nothing more, so the once-only
    // flag lasts longer than one opening.
    pick("15/03/2026", [&](Calendar& cal) {
        cal.YScroll.setValue(2050);
        EXPECT_TRUE(services.messageBoxes().empty()) << "2050 itself is quiet";
        services.answerMessageBox(platform::Answer::OK);
        cal.YScroll.setValue(2051);
        cal.YScroll.setValue(2049);
        cal.YScroll.setValue(2060);
        cal.Label5.userClick();
    });
    pick("15/03/2026", [&](Calendar& cal) {
        cal.YScroll.setValue(2070);
        cal.Label5.userClick();
    });
    ASSERT_EQ(services.messageTexts(), std::vector<std::string>{"I doubt very much that you will be using this program now!"});
    EXPECT_EQ(services.messageBoxes()[0].box.icon, platform::Icon::Exclamation);
    EXPECT_EQ(services.messageBoxes()[0].box.title, "Quillbook 2000-32");
}

TEST_F(CalendarTest, ItSitsCentredAboveTheMainWindowAndInsideTheScreen)
{
    struct Case {
        double mainLeft, mainTop;
        double left, top;
    };
    // The calendar is centred across the main window's width. Its top is centred over the main
    // height less 700. It is then kept on a 15360 by 11520 screen: pushed to 10 on the left, or to
    // the screen's width or height less its own on the right and at the bottom.
    services.setScreenSize(15360, 11520);
    const double width = calendar.Width();
    const double height = calendar.Height();
    const Case cases[] = {
        {1000, 1000, 1000 + (9000 - width) / 2, 1000 + (7000 - height - 700) / 2},
        {-4000, 1000, 10, 1000 + (7000 - height - 700) / 2},        // off the left edge
        {12000, 1000, 15360 - width, 1000 + (7000 - height - 700) / 2}, // off the right edge
        {1000, 9000, 1000 + (9000 - width) / 2, 11520 - height},     // off the bottom
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mainLeft) + "," + std::to_string(c.mainTop));
        mainWindow.Move(c.mainLeft, c.mainTop);
        pick("15/03/2026", [&](Calendar& cal) {
            EXPECT_DOUBLE_EQ(cal.Left(), c.left);
            EXPECT_DOUBLE_EQ(cal.Top(), c.top);
            cal.Label5.userClick();
        });
    }
}

} // namespace
