/*
 * Checks that the announcer tells listeners in subscription order and stops telling those that
 * unsubscribe, and that SaveIfAutoSave asks for a save only when auto-save is on and the book is
 * changed. Each NamedListener writes its one-letter name into a vector they all share, so a single
 * vector records the order in which every listener was told.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BookTest.h"
#include "BookChangeCounter.h"
#include "core/BookChanges.h"

namespace {

// Notes each listener's name as it is told.
class NamedListener : public core::BookListener {
public:
    // The vector is held by reference and must outlive the listener; the test declares it before
    // the listeners for this reason.
    NamedListener(std::vector<char>& heard, char name) : heard_(heard), name_(name) {}
    void BookChanged(core::BookChange) override { heard_.push_back(name_); }

private:
    std::vector<char>& heard_;
    char name_;
};

// The first Rows reaches a, b and c; after b leaves, the second reaches only a and c, giving a b c
// a c.
TEST(BookAnnouncer, TellsEachListenerInTheOrderItSubscribedAndNoneThatLeft)
{
    std::vector<char> heard;
    NamedListener a(heard, 'a');
    NamedListener b(heard, 'b');
    NamedListener c(heard, 'c');
    core::BookAnnouncer announcer;
    announcer.Subscribe(a);
    announcer.Subscribe(b);
    announcer.Subscribe(c);
    announcer.Announce(core::BookChange::Rows);
    announcer.Unsubscribe(b);
    announcer.Announce(core::BookChange::Rows);
    EXPECT_EQ(heard, (std::vector<char>{'a', 'b', 'c', 'a', 'c'}));
}

class AutoSaveTest : public BookTest {};

TEST_F(AutoSaveTest, AChangedBookIsDueToBeSavedOnlyWithAutoSaveOn)
{
    struct Case {
        bool autoSave;
        bool changed;
        int saves;
    };
    // Each case gives the auto-save setting, the book state and the SaveDue count expected; only
    // auto-save on with a changed book gives one.
    const Case cases[] = {{true, true, 1}, {true, false, 0}, {false, true, 0}, {false, false, 0}};
    for (const Case& c : cases) {
        // A fresh counter for each case keeps earlier saves out of the count, and it is
        // unsubscribed at the end of the pass, before it goes out of scope.
        BookChangeCounter window;
        book.changes.Subscribe(window);
        book.AutoSave = c.autoSave;
        // Each case sets the book state explicitly, so no pass inherits the state left by the one
        // before.
        if (c.changed)
            book.MarkChanged(core::BookChange::Transactions);
        else
            book.MarkUnchanged();
        book.SaveIfAutoSave();
        EXPECT_EQ(window.saves, c.saves) << c.autoSave << c.changed;
        book.changes.Unsubscribe(window);
    }
}

} // namespace
