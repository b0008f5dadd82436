/*
 * Gives list boxes and combo boxes a list of items held in a ListModel, which setModel can swap
 * for another one. The control observes its model and keeps its own ListIndex, NewIndex, TopIndex
 * and per-item selection marks in step with the model's inserts, removals, clears and reorders.
 * setListIndex changes ListIndex with a chosen hook and a Click, while moveIndex changes it
 * silently. ComboBox adds an edit part whose text changes fire Change, and ListBox adds multiple
 * selection over the same marks. keepDesign and restoreDesign save and bring back the design-time
 * items and settings.
 */
#include "platform/ListControls.h"

#include <algorithm>

#include "platform/TextEditing.h"
#include "runtime/Error.h"

namespace platform {

namespace {

[[noreturn]] void invalidValue()
{
    throw runtime::Error(380, "Invalid property value");
}

} // namespace

// ---- ListControl ----

ListControl::ListControl(Parent parent, std::string name, int index) : Control(parent, std::move(name), index)
{
    // Registers with the current model, so the change callbacks below keep the indices in step;
    // the destructor undoes this.
    model_->addObserver(*this);
}

ListControl::~ListControl()
{
    model_->removeObserver(*this);
}

void ListControl::setModel(ListModel& model)
{
    // Passing the model already in use returns before touch, so it neither loads the form nor
    // resets anything.
    if (&model == model_)
        return;
    touch();
    model_->removeObserver(*this);
    model_ = &model;
    model_->addObserver(*this);
    // Indices from the old model mean nothing in the new one, so they all reset and the marks are
    // rebuilt unset, one per item; no Click fires.
    listIndex_ = -1;
    newIndex_ = -1;
    topIndex_ = 0;
    selected_.assign(static_cast<std::size_t>(model_->ListCount()), false);
    changed("List");
}

int ListControl::ListIndex() const { touch(); return listIndex_; }

// Changes ListIndex with no Click and no chosen call, for moves that are a side effect.
void ListControl::moveIndex(int index)
{
    if (listIndex_ == index)
        return;
    listIndex_ = index;
    changed("ListIndex");
}

void ListControl::setListIndex(int index)
{
    touch();
    // Valid values run from -1 (no item) to ListCount-1; anything else is error 380. Setting the
    // current index again fires nothing. Otherwise chosen runs before Click, so a combo box
    // already shows the item when the handler runs.
    if (index < -1 || index >= model_->ListCount())
        invalidValue();
    if (index == listIndex_)
        return;
    moveIndex(index);
    chosen();
    fire(Click);
}

int ListControl::ListCount() const { touch(); return model_->ListCount(); }
std::string ListControl::List(int index) const { touch(); return model_->List(index); }
void ListControl::setList(int index, const std::string& text) { touch(); model_->setList(index, text); }
long ListControl::ItemData(int index) const { touch(); return model_->ItemData(index); }
void ListControl::setItemData(int index, long data) { touch(); model_->setItemData(index, data); }

int ListControl::AddItem(const std::string& text, int index)
{
    touch();
    // NewIndex takes the position the model answers, not the index passed in, and overwrites any
    // shift the insert callback made.
    newIndex_ = model_->AddItem(text, index);
    return newIndex_;
}

void ListControl::AddItems(std::vector<std::string> texts)
{
    touch();
    // A negative answer from the model leaves NewIndex as it was.
    if (const int last = model_->AddItems(std::move(texts)); last >= 0)
        newIndex_ = last;
}

void ListControl::RemoveItem(int index) { touch(); model_->RemoveItem(index); }
void ListControl::Clear() { touch(); model_->Clear(); }
int ListControl::NewIndex() const { touch(); return newIndex_; }
bool ListControl::Sorted() const { touch(); return model_->Sorted(); }
void ListControl::setSorted(bool sorted) { touch(); model_->setSorted(sorted); }
int ListControl::TopIndex() const { touch(); return topIndex_; }

void ListControl::setTopIndex(int index)
{
    touch();
    // An empty list accepts 0; otherwise the index must name an item, so with 3 items, 3 is error
    // 380.
    if (index < 0 || (index > 0 && index >= model_->ListCount()))
        invalidValue();
    assign(topIndex_, index, "TopIndex");
}

void ListControl::userSelect(int index)
{
    if (userCanAct())
        setListIndex(index);
}

void ListControl::itemInserted(int index)
{
    itemsInserted(index, 1);
}

void ListControl::itemsInserted(int first, int count)
{
    // Runs while the model inserts. The marks gain unset entries, and ListIndex and NewIndex at or
    // after the insertion point shift by the count: with ListIndex 2, inserting three items at 1
    // moves it to 5, while -1 stays -1.
    selected_.insert(selected_.begin() + first, static_cast<std::size_t>(count), false);
    if (listIndex_ >= first)
        listIndex_ += count;
    if (newIndex_ >= first)
        newIndex_ += count;
    changed("List");
}

void ListControl::itemRemoved(int index)
{
    selected_.erase(selected_.begin() + index);
    // Removing the current item leaves no item current, and no Click fires; later indices move up
    // by one. TopIndex is pulled back inside the shorter list, or to 0 when the list is empty.
    if (listIndex_ == index)
        listIndex_ = -1;
    else if (listIndex_ > index)
        --listIndex_;
    if (newIndex_ == index)
        newIndex_ = -1;
    else if (newIndex_ > index)
        --newIndex_;
    topIndex_ = std::min(topIndex_, std::max(0, model_->ListCount() - 1));
    changed("List");
}

void ListControl::itemChanged(int /*index*/)
{
    changed("List");
}

void ListControl::cleared()
{
    selected_.clear();
    listIndex_ = -1;
    newIndex_ = -1;
    topIndex_ = 0;
    changed("List");
}

void ListControl::reordered()
{
    // Item positions changed, so every mark and ListIndex are dropped; NewIndex is kept.
    selected_.assign(selected_.size(), false);
    listIndex_ = -1;
    changed("List");
}

void ListControl::modelDestroyed()
{
    // The control falls back to its own model and registers before calling Clear, so any notice
    // Clear sends reaches this control too.
    model_ = &ownModel_;
    ownModel_.addObserver(*this);
    ownModel_.Clear();
}

void ListControl::keepDesign()
{
    Control::keepDesign();
    designItems_.clear();
    // Only the items of the control's own model count as design-time values; a shared model's
    // items are left out, though its Sorted setting is recorded.
    if (model_ == &ownModel_)
        for (int i = 0; i < ownModel_.ListCount(); ++i)
            designItems_.push_back(ownModel_.List(i));
    designSorted_ = model_->Sorted();
}

void ListControl::restoreDesign()
{
    Control::restoreDesign();
    // Sorted is restored before the items are added back, so they go in under the design-time
    // setting. A shared model keeps its items; only this control's indices and marks are reset.
    if (model_ == &ownModel_) {
        ownModel_.Clear();
        ownModel_.setSorted(designSorted_);
        for (const std::string& item : designItems_)
            ownModel_.AddItem(item);
    }
    listIndex_ = -1;
    newIndex_ = -1;
    topIndex_ = 0;
    selected_.assign(static_cast<std::size_t>(model_->ListCount()), false);
}

// ---- ListBox ----

std::string ListBox::Text() const
{
    return List(ListIndex());
}

int ListBox::MultiSelect() const { touch(); return multiSelect_; }
void ListBox::setMultiSelect(int mode) { assign(multiSelect_, mode, "MultiSelect"); }

bool ListBox::Selected(int index) const
{
    touch();
    if (index < 0 || index >= static_cast<int>(selected_.size()))
        throw runtime::Error(381, "Invalid property array index");
    // With MultiSelect 0 the marks are not used: only the current item counts as selected.
    if (multiSelect_ == 0)
        return index == ListIndex();
    return selected_[static_cast<std::size_t>(index)];
}

void ListBox::setSelected(int index, bool on)
{
    touch();
    if (index < 0 || index >= static_cast<int>(selected_.size()))
        throw runtime::Error(381, "Invalid property array index");
    // Single selection goes through setListIndex, so Click fires there; clearing an item that is
    // not current does nothing.
    if (multiSelect_ == 0) {
        if (on)
            setListIndex(index);
        else if (index == ListIndex())
            setListIndex(-1);
        return;
    }
    auto mark = selected_.begin() + index;
    // An unchanged mark fires nothing. A change also makes the item current without a second
    // Click, and then one Click fires.
    if (*mark == on)
        return;
    *mark = on;
    moveIndex(index);
    changed("Selected");
    fire(Click);
}

int ListBox::SelCount() const
{
    touch();
    // Single selection counts 0 or 1, taken from ListIndex.
    if (multiSelect_ == 0)
        return ListIndex() >= 0 ? 1 : 0;
    return static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
}

void ListBox::userSetSelected(int index, bool on)
{
    if (userCanAct())
        setSelected(index, on);
}

void ListBox::keepDesign()
{
    ListControl::keepDesign();
    designMultiSelect_ = multiSelect_;
}

void ListBox::restoreDesign()
{
    ListControl::restoreDesign();
    multiSelect_ = designMultiSelect_;
}

// ---- ComboBox ----

const std::string& ComboBox::Text() const { touch(); return state_.text; }

void ComboBox::storeText(const std::string& text)
{
    // Change fires only when the text really differs.
    if (text == state_.text)
        return;
    state_.text = text;
    changed("Text");
    fire(Change);
}

void ComboBox::setText(const std::string& text)
{
    touch();
    // Style 2 has no editable text: the text must match an item by compareListText, and that item
    // then becomes current with a Click. No match is error 383.
    if (state_.style == 2) {
        for (int i = 0; i < ListCount(); ++i)
            if (compareListText(List(i), text) == 0) {
                setListIndex(i);
                return;
            }
        throw runtime::Error(383, "'Text' property is read-only");
    }
    // Text that differs from the current item's text leaves no item current, without an event;
    // matching text keeps the item.
    if (ListIndex() >= 0 && List(ListIndex()) != text)
        moveIndex(-1);
    state_.selStart = 0;
    state_.selLength = 0;
    storeText(text);
}

int ComboBox::Style() const { touch(); return state_.style; }
void ComboBox::setStyle(int style) { assign(state_.style, style, "Style"); }
int ComboBox::SelStart() const { touch(); return state_.selStart; }

void ComboBox::setSelStart(int start)
{
    touch();
    // Clamped to the text, and the selection collapses: with text "abc", 10 gives 3.
    state_.selStart = std::clamp(start, 0, static_cast<int>(state_.text.size()));
    state_.selLength = 0;
    changed("SelStart");
}

int ComboBox::SelLength() const { touch(); return state_.selLength; }

void ComboBox::setSelLength(int length)
{
    touch();
    // Clamped to what follows SelStart: with "abc" and SelStart 1, 5 gives 2.
    state_.selLength = std::clamp(length, 0, static_cast<int>(state_.text.size()) - state_.selStart);
    changed("SelLength");
}

int ComboBox::MaxLength() const { touch(); return state_.maxLength; }
void ComboBox::setMaxLength(int length) { assign(state_.maxLength, length, "MaxLength"); }

void ComboBox::userSetText(const std::string& text)
{
    if (!userCanAct() || state_.style == 2)
        return;
    // A positive MaxLength cuts the text: with 3, "abcdef" becomes "abc" and the caret goes to its
    // end.
    const std::string kept = state_.maxLength > 0 ? text.substr(0, static_cast<std::size_t>(state_.maxLength)) : text;
    if (ListIndex() >= 0 && List(ListIndex()) != kept)
        moveIndex(-1);
    state_.selStart = static_cast<int>(kept.size());
    state_.selLength = 0;
    storeText(kept);
}

void ComboBox::typeCharacter(int keyAscii)
{
    if (!userCanAct() || state_.style == 2)
        return;
    // userSetText puts the caret at the end of the text, so the edit's own caret has to be set
    // after it.
    if (auto edit = typeInto(state_.text, state_.selStart, state_.selLength, keyAscii, false, state_.maxLength)) {
        userSetText(edit->text);
        state_.selStart = edit->caret;
    }
}

void ComboBox::chosen()
{
    // Choosing an item shows it in the edit part; that is a Click, not a Change.
    const std::string text = List(ListIndex());
    // Called by setListIndex before Click. It writes the text directly instead of through
    // storeText, so no Change fires, and the selection collapses to the start.
    if (text == state_.text)
        return;
    state_.text = text;
    state_.selStart = 0;
    state_.selLength = 0;
    changed("Text");
}

void ComboBox::focusArrived()
{
    // Gaining the focus selects all of the edit text, except in style 2, which takes no edits.
    if (state_.style == 2)
        return;
    state_.selStart = 0;
    state_.selLength = static_cast<int>(state_.text.size());
    changed("SelLength");
}

void ComboBox::keepDesign()
{
    ListControl::keepDesign();
    // The edit part's whole state is kept alongside the list's design values.
    design_ = state_;
}

void ComboBox::restoreDesign()
{
    ListControl::restoreDesign();
    state_ = design_;
}

} // namespace platform
