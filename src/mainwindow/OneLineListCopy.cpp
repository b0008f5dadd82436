/*
 * Builds and keeps up a one-line copy of a list model, for list controls to show. The constructor
 * fills the copy from the source and then registers as the source's observer. Each insert, remove
 * or change in the source repeats on the copy at the same index, and a clear or reorder clears or
 * rebuilds it. modelDestroyed drops the source pointer, so the destructor and showEachAs stop
 * touching it. showEachAs lets a caller swap in a computed text for each item.
 */
#include "mainwindow/OneLineListCopy.h"

#include "datafile/LineBreakEscape.h"

namespace mainwindow {

// The item arrives by value, so both calls change only this copy and the caller's string keeps its
// bytes.
std::string ShownOnOneLine(std::string item)
{
    datafile::EscapeLineBreaks(item);
    datafile::FlattenLineBreaks(item);
    return item;
}

OneLineListCopy::OneLineListCopy(platform::ListModel& source) : source_(&source)
{
    // Filling before registering means the copy starts complete, and no observer call can arrive
    // while it is built.
    refill();
    source_->addObserver(*this);
}

OneLineListCopy::~OneLineListCopy()
{
    // Null once modelDestroyed has run, so a source that is gone is never called.
    if (source_)
        source_->removeObserver(*this);
}

std::string OneLineListCopy::shownItem(int index) const
{
    return ShownOnOneLine(source_->List(index));
}

void OneLineListCopy::showEachAs(const std::function<std::string(const std::string& item)>& shownAs)
{
    if (!source_)
        return;
    // Only lines whose shown text differs are set, so unchanged rows are not rewritten.
    for (int i = 0; i < source_->ListCount(); ++i)
        if (std::string item = ShownOnOneLine(shownAs(source_->List(i))); item != shown_.List(i))
            shown_.setList(i, item);
}

void OneLineListCopy::refill()
{
    shown_.Clear();
    for (int i = 0; i < source_->ListCount(); ++i)
        shown_.AddItem(shownItem(i));
}

void OneLineListCopy::itemInserted(int index)
{
    shown_.AddItem(shownItem(index), index);
}

void OneLineListCopy::itemRemoved(int index)
{
    shown_.RemoveItem(index);
}

void OneLineListCopy::itemChanged(int index)
{
    shown_.setList(index, shownItem(index));
}

void OneLineListCopy::cleared()
{
    shown_.Clear();
}

void OneLineListCopy::reordered()
{
    refill();
}

void OneLineListCopy::modelDestroyed()
{
    source_ = nullptr;
    shown_.Clear();
}

} // namespace mainwindow
