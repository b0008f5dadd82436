#pragma once

#include <vector>

namespace core {

// What the book announces to the windows that show it. The book says what changed; each listener
// decides what to draw again.
enum class BookChange {
    // The transactions changed under the shown rows, or are about to be changed or read in bulk (an
    // import, a report): the transaction a window holds may be gone.
    Rows,
    // The current filter set-up was shown or read again.
    Filter,
    // The transactions now name another code: rows show what they did not.
    Code,
    // The code tables were emptied, for a new or loaded book.
    CodesCleared,
    // Auto-save is on and the book changed: it is due to be saved to its data file.
    SaveDue,
};

class BookListener {
public:
    virtual ~BookListener() = default;
    virtual void BookChanged(BookChange change) = 0;
};

// The book's listeners, told in the order they subscribed. A book nobody shows has none, and
// its announcements go nowhere.
class BookAnnouncer {
public:
    void Subscribe(BookListener& listener) { listeners_.push_back(&listener); }
    void Unsubscribe(const BookListener& listener) { std::erase(listeners_, &listener); }
    void Announce(BookChange change) const
    {
        // A copy: a listener may subscribe or leave while it is told.
        const std::vector<BookListener*> told = listeners_;
        for (BookListener* listener : told)
            listener->BookChanged(change);
    }

private:
    std::vector<BookListener*> listeners_;
};

} // namespace core
