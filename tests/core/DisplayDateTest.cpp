/*
 * Tests how typed date text becomes the book's display form, what leaving a date text box does to
 * its text, and how the calendar picker starts from a box's text and answers the picked date. Most
 * checks use the BookTest fixture's book and scripted services. The expected results assume the
 * fixture's clock reads 15 June 2025: every bad date resets to that day, and a date typed without
 * a year takes 2025. Message boxes are counted on the scripted services, and each expected box has
 * its answer queued before the call that shows it.
 */
#include "BookTest.h"

#include "core/DateBox.h"
#include "core/DateText.h"
#include "core/PickDate.h"
#include "platform/Controls.h"
#include "platform/Form.h"

namespace {

class DisplayDate : public BookTest {};

TEST_F(DisplayDate, TypedDatesShowAsDayMonthYear)
{
    // Two-digit years split at 80. For example, "31.12.79" gives 2079 and "31/12/80" gives 1980. A
    // missing year takes the clock's year, so "15/3" gives 15/Mar/2025. Dots, dashes, slashes,
    // spaces and ISO order are all read.
    const std::pair<const char*, const char*> cases[] = {
        {"01/01/1950", "01/Jan/1950"},
        {"5-3-24", "05/Mar/2024"},
        {"29 February 2024", "29/Feb/2024"},
        {"31.12.79", "31/Dec/2079"},
        {"31/12/80", "31/Dec/1980"},
        {"15/3", "15/Mar/2025"},
        {"2 Feb", "02/Feb/2025"},
        {"2024-02-29", "29/Feb/2024"},
    };
    for (const auto& [typed, shown] : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(core::FormatDisplayDate(book.messages, typed), shown);
    }
    // No valid case may raise a message box.
    EXPECT_TRUE(services.messageBoxes().empty());
}

TEST_F(DisplayDate, ABadOrTooEarlyDateBecomesTodayAfterAMessage)
{
    // The century hint is for a year typed short, or none at all.
    const struct {
        const char* typed;
        bool hint;
    } cases[] = {{"31/12/1949", false}, {"29/02/2023", false}, {"29/02/23", true}, {"next week", true}, {"", true}};
    for (const auto& [typed, hint] : cases) {
        SCOPED_TRACE(typed);
        // A fresh ScriptedServices for each case lets the message-box count start from zero, so
        // the size check below sees only this case's box.
        platform::ScriptedServices scripted;
        scripted.setNow(*runtime::Date::fromYmd(2025, 6, 15));
        scripted.answerMessageBox(platform::Answer::OK);
        core::Messages messages(scripted);
        messages.MessagesEnabled = true;

        EXPECT_EQ(core::FormatDisplayDate(messages, typed), "15/Jun/2025");
        // ASSERT rather than EXPECT, so the indexing below is never reached when no box was shown.
        ASSERT_EQ(scripted.messageBoxes().size(), 1u);
        // The century hint ends with the clock's year, 2025. It is added only for the cases marked
        // true.
        EXPECT_EQ(scripted.messageBoxes()[0].box.text,
                  "'" + std::string(typed) + "' is not a valid date - resetting to today's date."
                      + (hint ? "\n\nFor years you must use the century i.e.  2025" : ""));
        EXPECT_EQ(scripted.messageBoxes()[0].box.icon, platform::Icon::Critical);
    }
}

TEST_F(DisplayDate, WhileMessagesAreOffABadDateSilentlyBecomesToday)
{
    // With messages off the date still resets to today, but nothing is shown.
    book.messages.MessagesEnabled = false;
    EXPECT_EQ(core::FormatDisplayDate(book.messages, "31/12/1949"), "15/Jun/2025");
    EXPECT_TRUE(services.messageBoxes().empty());
}

class DateBoxForm : public platform::Form {
public:
    // Date is a default member initializer, so it is constructed before this body runs. The text
    // box therefore already exists when endDesign() is called.
    explicit DateBoxForm(platform::Services& services) : Form(services, "DateBoxForm") { endDesign(); }
    platform::TextBox Date{*this, "Date"};
};

class DateBox : public BookTest {
protected:
    // The box's text after the user types `typed` and leaves it.
    std::string left(const std::string& typed)
    {
        form.Date.setText(typed);
        // LeaveDateBox rewrites the box's text in place. The helper reads the result back from the
        // box rather than from a return value.
        core::LeaveDateBox(book.messages, form.Date);
        return form.Date.Text();
    }
    // Declared in the fixture after the base, so the services it takes are already built.
    DateBoxForm form{services};
};

TEST_F(DateBox, LeavingReadsTheWholeTextInItsOwnYear)
{
    // The whole text is read, including spaces around the separators and leading or trailing
    // blanks. A named month with a full year is kept in that year.
    const std::pair<const char*, const char*> cases[] = {
        {"15 March 2025", "15/Mar/2025"},   {"3 August 2025", "03/Aug/2025"},
        {"15 August 2025", "15/Aug/2025"},  {"1 December 2024", "01/Dec/2024"},
        {"15 / 03 / 2025", "15/Mar/2025"},  {"15/03/2025   ", "15/Mar/2025"},
        {"  29 February 2024", "29/Feb/2024"},
    };
    for (const auto& [typed, shown] : cases) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(left(typed), shown);
    }
    EXPECT_TRUE(services.messageBoxes().empty());
}

TEST_F(DateBox, ABlankBoxStaysAndATextThatIsNoDateWholeIsRefused)
{
    // A blank or all-space box is left exactly as typed, with no message.
    EXPECT_EQ(left(""), "");
    EXPECT_EQ(left("   "), "   ");
    EXPECT_TRUE(services.messageBoxes().empty());

    // Its first 11 characters would read as 15 March 2020.
    services.answerMessageBox(platform::Answer::OK);
    // The date prefix alone would pass, but the trailing words make the whole text fail, so the
    // box resets to today.
    EXPECT_EQ(left("15 March 2020 or so  "), "15/Jun/2025");
    // rfind with position 0 succeeds only at the start, so this checks that the box text begins
    // with the quoted message. The quote drops the trailing spaces that were typed.
    EXPECT_EQ(onlyBox().text.rfind("'15 March 2020 or so' is not a valid date - resetting to today's date.", 0), 0u);
}

class PickDate : public BookTest {
protected:
    // The name must match the key given to onModal, so the scripted handler runs when this picker
    // is shown.
    core::DatePicker calendar{services, "Calendar"};
};

TEST_F(PickDate, ThePickerStartsFromTheTextAndAnswersThePickedDate)
{
    runtime::Date startedFrom;
    // The handler stands in for the user. It records the date the picker opened on, then sets the
    // date being picked.
    services.onModal("Calendar", [&](platform::Form&) {
        startedFrom = calendar.PickedDate;
        calendar.PickedDate = *runtime::Date::fromYmd(2024, 3, 17);
    });
    // The picker answers numeric dd/mm/yyyy, unlike the dd/Mon/yyyy display form it was given.
    EXPECT_EQ(core::PickDate(book, calendar, "05/Mar/2024"), "17/03/2024");
    EXPECT_EQ(startedFrom, *runtime::Date::fromYmd(2024, 3, 5));
    // After the pick, PickedDate is back to a default Date, so the next call cannot see a stale
    // value.
    EXPECT_EQ(calendar.PickedDate, runtime::Date()) << "the shared date is cleared after the pick";
    EXPECT_EQ(services.modalForms(), std::vector<std::string>{"Calendar"});
}

TEST_F(PickDate, ACancelAnswersTheStartingDateAndAnUnreadableTextStartsAtToday)
{
    // An empty handler leaves PickedDate as it started, which acts as a cancel. The starting date
    // comes back.
    services.onModal("Calendar", [](platform::Form&) {});
    EXPECT_EQ(core::PickDate(book, calendar, "05/Mar/2024"), "05/03/2024");

    runtime::Date startedFrom;
    services.onModal("Calendar", [&](platform::Form&) { startedFrom = calendar.PickedDate; });
    // Text that is no date starts the picker at today and, unlike FormatDisplayDate, raises no
    // message.
    EXPECT_EQ(core::PickDate(book, calendar, "not a date"), "15/06/2025");
    EXPECT_EQ(startedFrom, *runtime::Date::fromYmd(2025, 6, 15));
    EXPECT_TRUE(services.messageBoxes().empty());
}

} // namespace
