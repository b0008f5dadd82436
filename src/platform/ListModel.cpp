/*
 * Keeps a list's items and tells every attached observer about each change, once before it while
 * the items are still as they were and once after. A sorted model places new items with
 * compareListText, a byte comparison after case folding, and switching Sorted on sorts the
 * existing items once with a stable sort. Bad indexes are handled differently by member: insertion
 * and removal raise runtime::InvalidProcedureCall, item access through at raises 381, and List
 * answers an empty string.
 */
#include "platform/ListModel.h"

#include <algorithm>
#include <utility>

#include "runtime/Error.h"

namespace platform {

namespace {

constexpr int InvalidPropertyArrayIndex = 381;

// Windows-1252 lower case: ASCII letters and the accented capitals 0xC0-0xDE except 0xD7 (x sign).
unsigned char foldCase(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<unsigned char>(c + 0x20);
    return c;
}

} // namespace

// Folded bytes decide first; if one text is a prefix of the other, the shorter sorts first. So
// "AB" against "abc" gives -1, and "Abc" against "aBC" gives 0.
int compareListText(const std::string& a, const std::string& b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned char x = foldCase(static_cast<unsigned char>(a[i]));
        const unsigned char y = foldCase(static_cast<unsigned char>(b[i]));
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

template <class Notify> void ListModel::notify(Notify notifyOne)
{
    // An observer may detach itself, or another, while told; walk a copy and skip those gone.
    const std::vector<Observer*> observers = observers_;
    for (Observer* observer : observers)
        if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end())
            notifyOne(*observer);
}

// Because notify walks a copy, an observer may call removeObserver from inside modelDestroyed.
ListModel::~ListModel()
{
    notify([](Observer& o) { o.modelDestroyed(); });
}

void ListModel::setSorted(bool sorted)
{
    // Switching Sorted off keeps the current order and tells no one.
    if (sorted_ == sorted)
        return;
    sorted_ = sorted;
    if (!sorted_)
        return;
    // The reset comes before the sort and reordered after it, so a view sees the whole reorder as
    // one change.
    notify([](Observer& o) { o.itemsResetting(); });
    // A stable sort keeps items that compare equal in their present order, so "abc" before "ABC"
    // stays that way.
    std::stable_sort(items_.begin(), items_.end(),
                     [](const Item& a, const Item& b) { return compareListText(a.text, b.text) < 0; });
    notify([](Observer& o) { o.reordered(); });
}

int ListModel::sortedPlace(const std::string& text) const
{
    // upper_bound puts the new item after all equal ones. With "a","B","b","c" present, adding "B"
    // lands at 3. This relies on items_ being in text order.
    const auto place = std::upper_bound(items_.begin(), items_.end(), text, [](const std::string& t, const Item& item) {
        return compareListText(t, item.text) < 0;
    });
    return static_cast<int>(place - items_.begin());
}

int ListModel::AddItem(const std::string& text, int index)
{
    // An unsorted model appends for -1 and for index == ListCount(). A sorted model ignores index
    // entirely, even an out-of-range one.
    int place = ListCount();
    if (sorted_)
        place = sortedPlace(text);
    else if (index != -1) {
        if (index < 0 || index > ListCount())
            throw runtime::Error(runtime::InvalidProcedureCall);
        place = index;
    }
    notify([place](Observer& o) { o.itemInserting(place); });
    items_.insert(items_.begin() + place, Item{text, 0});
    notify([place](Observer& o) { o.itemInserted(place); });
    return place;
}

int ListModel::AddItems(std::vector<std::string> texts)
{
    int place = -1;
    // When sorted, each text goes through AddItem, so observers get one insertion per item rather
    // than the batch calls. The answer is the last item's place, which need not be the highest
    // index.
    if (sorted_) {
        for (const std::string& text : texts)
            place = AddItem(text);
        return place;
    }
    // An empty batch on an unsorted model notifies no one and answers -1.
    if (texts.empty())
        return place;
    const int first = ListCount();
    const auto count = static_cast<int>(texts.size());
    notify([&](Observer& o) { o.itemsInserting(first, count); });
    items_.reserve(items_.size() + texts.size());
    for (std::string& text : texts)
        items_.push_back(Item{std::move(text), 0});
    notify([&](Observer& o) { o.itemsInserted(first, count); });
    return ListCount() - 1;
}

void ListModel::RemoveItem(int index)
{
    if (index < 0 || index >= ListCount())
        throw runtime::Error(runtime::InvalidProcedureCall);
    // itemRemoving comes before the erase so an observer can still read the item being removed.
    notify([index](Observer& o) { o.itemRemoving(index); });
    items_.erase(items_.begin() + index);
    notify([index](Observer& o) { o.itemRemoved(index); });
}

// Observers are told even when the model is already empty.
void ListModel::Clear()
{
    notify([](Observer& o) { o.itemsResetting(); });
    items_.clear();
    notify([](Observer& o) { o.cleared(); });
}

const ListModel::Item& ListModel::at(int index) const
{
    if (index < 0 || index >= ListCount())
        throw runtime::Error(InvalidPropertyArrayIndex, "Invalid property array index");
    return items_[static_cast<std::size_t>(index)];
}

ListModel::Item& ListModel::at(int index)
{
    // The non-const overload reuses the const one's range check and error 381.
    return const_cast<Item&>(std::as_const(*this).at(index));
}

std::string ListModel::List(int index) const
{
    if (index < 0 || index >= ListCount())
        return {};
    return items_[static_cast<std::size_t>(index)].text;
}

void ListModel::setList(int index, const std::string& text)
{
    // Only an after-call is made, and a sorted model is not re-sorted.
    at(index).text = text;
    notify([index](Observer& o) { o.itemChanged(index); });
}

long ListModel::ItemData(int index) const
{
    return at(index).data;
}

void ListModel::setItemData(int index, long data)
{
    // ItemData changes are not announced to observers.
    at(index).data = data;
}

void ListModel::addObserver(Observer& observer)
{
    // Duplicates are not checked: an observer added twice is told twice, and removeObserver drops
    // every copy at once.
    observers_.push_back(&observer);
}

void ListModel::removeObserver(Observer& observer)
{
    std::erase(observers_, &observer);
}

} // namespace platform
