/*
 * Tests ListModel, the store of item texts and item data behind list and combo controls, and the
 * list controls that show it. ItemLog registers as a ListModel::Observer and records every
 * notification together with the model's ListCount at that moment. This shows that "before"
 * notifications arrive while the old count holds and "after" notifications arrive with the new
 * count. The ListControlTest fixture builds two LogWindows on one ScriptedServices, so that two
 * List1 controls can share one model. Tests then change that model directly or through either
 * control and check each control's choice, marks, NewIndex and events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWindow.h"
#include "platform/ListModel.h"
#include "runtime/Error.h"
#include "support/RaisedError.h"

namespace platform {
namespace {

// Reads every item in index order through List(i), so tests can compare a model's whole contents
// at once.
std::vector<std::string> itemsOf(const ListModel& model)
{
    std::vector<std::string> items;
    for (int i = 0; i < model.ListCount(); ++i)
        items.push_back(model.List(i));
    return items;
}

TEST(ListModelTest, SortedModelPlacesEachItemInCaselessTextOrderAfterItsEquals)
{
    struct Case {
        const char* name;
        std::vector<std::string> added;
        std::vector<std::string> expected;
        std::vector<int> places; // the index each add answered
    };
    // In "case ignored", bank lands at 0 and Apple sorts before it, also at 0. BANJO compares as
    // banjo: it comes after apple and before bank because j precedes k, so it lands at 1. "Fixed
    // columns by code" shows that comparison is by text, not number: BANK10 comes before BANK2.
    const Case cases[] = {
        {"ascending input", {"A", "B", "C"}, {"A", "B", "C"}, {0, 1, 2}},
        {"descending input", {"C", "B", "A"}, {"A", "B", "C"}, {0, 0, 0}},
        {"case ignored", {"bank", "Apple", "BANJO"}, {"Apple", "BANJO", "bank"}, {0, 0, 1}},
        {"equal texts keep their arrival order", {"abc", "ABC", "Abc"}, {"abc", "ABC", "Abc"}, {0, 1, 2}},
        {"prefix sorts first", {"ABCD", "ABC", ""}, {"", "ABC", "ABCD"}, {0, 0, 0}},
        {"fixed columns by code", {"BANK2 Second", "BANK1 First", "BANK10 Tenth"},
         {"BANK1 First", "BANK10 Tenth", "BANK2 Second"}, {0, 0, 1}},
        {"accented capitals fold, after the plain letters", {"\xE9t\xE9", "\xC9T\xC9", "z"},
         {"z", "\xE9t\xE9", "\xC9T\xC9"}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListModel model;
        model.setSorted(true);
        std::vector<int> places;
        for (const std::string& item : c.added)
            places.push_back(model.AddItem(item));
        EXPECT_EQ(itemsOf(model), c.expected);
        EXPECT_EQ(places, c.places);
    }
}

TEST(ListModelTest, UnsortedModelInsertsAtTheIndexAndSortingLaterOrdersWhatIsThere)
{
    ListModel model;
    model.AddItem("b");
    model.AddItem("c");
    // An index equal to the item count, as 3 is here, appends the item.
    model.AddItem("a", 0);
    model.AddItem("d", 3);
    EXPECT_EQ(itemsOf(model), (std::vector<std::string>{"a", "b", "c", "d"}));
    model.AddItem("B", 1);
    // Turning sorting on reorders the existing items. B and b compare equal, and they keep their
    // existing order, so B stays ahead of b.
    model.setSorted(true);
    EXPECT_EQ(itemsOf(model), (std::vector<std::string>{"a", "B", "b", "c", "d"}));
    // A sorted model ignores the index it is given.
    EXPECT_EQ(model.AddItem("aa", 4), 1);
}

TEST(ListModelTest, RemovalItemDataAndBadIndexes)
{
    ListModel model;
    for (const char* item : {"one", "two", "three"})
        model.setItemData(model.AddItem(item), static_cast<long>(std::string(item).size()));
    model.RemoveItem(1);
    EXPECT_EQ(itemsOf(model), (std::vector<std::string>{"one", "three"}));
    EXPECT_EQ(model.ItemData(1), 5);
    // Reading a text out of range answers an empty string instead of raising an error.
    EXPECT_EQ(model.List(7), "");
    EXPECT_EQ(model.List(-1), "");

    struct Bad {
        const char* name;
        std::function<void()> action;
        int error;
    };
    // With two items, AddItem at index 2 would append, so 3 is the first bad index for inserting.
    // Bad removals and inserts raise one error number, while bad ItemData and setList calls raise
    // another.
    const Bad bad[] = {
        {"remove past the end", [&] { model.RemoveItem(2); }, 5},
        {"remove negative", [&] { model.RemoveItem(-1); }, 5},
        {"insert past the end", [&] { model.AddItem("x", 3); }, 5},
        {"item data past the end", [&] { model.ItemData(2); }, 381},
        {"set list past the end", [&] { model.setList(2, "x"); }, 381},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(raisedErrorNumber(b.action), b.error);
    }
    // The failed calls left the items unchanged.
    EXPECT_EQ(itemsOf(model), (std::vector<std::string>{"one", "three"}));
    model.Clear();
    EXPECT_EQ(model.ListCount(), 0);
}

// Writes down what a model tells, with its item count at that moment.
class ItemLog : public ListModel::Observer {
public:
    // The log registers itself when constructed and removes itself in the destructor. Copying is
    // deleted so that each registration has exactly one removal.
    explicit ItemLog(ListModel& model) : model_(model) { model.addObserver(*this); }
    ~ItemLog() override { model_.removeObserver(*this); }
    ItemLog(const ItemLog&) = delete;
    ItemLog& operator=(const ItemLog&) = delete;
    std::vector<std::string> told;
    // When set, the next itemInserted notification removes this other observer from the model
    // while notifications are still going out.
    ListModel::Observer* detachOnInsert = nullptr;

private:
    // Appends the current ListCount to each entry, for example "inserted 0 @1".
    void note(const std::string& what) { told.push_back(what + " @" + std::to_string(model_.ListCount())); }
    void itemInserting(int index) override { note("inserting " + std::to_string(index)); }
    void itemInserted(int index) override
    {
        note("inserted " + std::to_string(index));
        if (detachOnInsert)
            model_.removeObserver(*detachOnInsert);
    }
    void itemRemoving(int index) override { note("removing " + std::to_string(index)); }
    void itemRemoved(int index) override { note("removed " + std::to_string(index)); }
    void itemChanged(int index) override { note("changed " + std::to_string(index)); }
    void itemsResetting() override { note("resetting"); }
    void itemsInserting(int first, int count) override
    {
        note("inserting " + std::to_string(first) + "+" + std::to_string(count));
    }
    void itemsInserted(int first, int count) override
    {
        note("inserted " + std::to_string(first) + "+" + std::to_string(count));
    }
    void cleared() override { note("cleared"); }
    void reordered() override { note("reordered"); }
    void modelDestroyed() override { note("destroyed"); }

    // Held by reference, so each ItemLog is declared after its model in the tests and is destroyed
    // before the model.
    ListModel& model_;
};

TEST(ListModelTest, ObserversAreToldBeforeAndAfterEachChange)
{
    ListModel model;
    ItemLog log(model);
    model.AddItem("b");
    model.AddItem("a", 0);
    model.setList(1, "c");
    model.RemoveItem(0);
    model.AddItem("a");
    model.setSorted(true);
    model.Clear();
    // setList fires a single "changed" with the count unchanged. RemoveItem fires "removing" at
    // count 2 and "removed" at count 1. setSorted fires "resetting" and then "reordered". Clear
    // fires "resetting" while the items are still there and "cleared" once the count is 0.
    EXPECT_EQ(log.told, (std::vector<std::string>{"inserting 0 @0", "inserted 0 @1", "inserting 0 @1", "inserted 0 @2",
                                                  "changed 1 @2", "removing 0 @2", "removed 0 @1", "inserting 1 @1",
                                                  "inserted 1 @2", "resetting @2", "reordered @2", "resetting @2",
                                                  "cleared @0"}));
}

// Items added together come at the end in their order, told as one change; a sorted model places
// each as AddItem does, and an empty batch tells nothing.
TEST(ListModelTest, ItemsAddedTogetherAreToldAsOneChange)
{
    ListModel model;
    ItemLog log(model);
    model.AddItem("b");
    // AddItems answers the index of the last item it added, 3 here, and -1 when it is given no
    // items.
    EXPECT_EQ(model.AddItems({"d", "a", "c"}), 3);
    EXPECT_EQ(model.AddItems({}), -1);
    EXPECT_EQ(itemsOf(model), (std::vector<std::string>{"b", "d", "a", "c"}));
    EXPECT_EQ(log.told, (std::vector<std::string>{"inserting 0 @0", "inserted 0 @1", "inserting 1+3 @1", "inserted 1+3 @4"}));

    model.setSorted(true);
    log.told.clear();
    // In a sorted model each item is placed and told separately: e lands at 4, then aa lands at 1.
    // The answer, 1, is the index of aa, the last item added.
    EXPECT_EQ(model.AddItems({"e", "aa"}), 1);
    EXPECT_EQ(itemsOf(model), (std::vector<std::string>{"a", "aa", "b", "c", "d", "e"}));
    EXPECT_EQ(log.told, (std::vector<std::string>{"inserting 4 @4", "inserted 4 @5", "inserting 1 @5", "inserted 1 @6"}));
}

TEST(ListModelTest, AnObserverDetachedWhileOthersAreToldHearsNoMore)
{
    ListModel model;
    ItemLog first(model);
    ItemLog second(model);
    // first is registered before second and is told first. On "inserted" it detaches second, so
    // second never hears that notification.
    first.detachOnInsert = &second;
    model.AddItem("x");
    EXPECT_EQ(first.told, (std::vector<std::string>{"inserting 0 @0", "inserted 0 @1"}));
    EXPECT_EQ(second.told, std::vector<std::string>{"inserting 0 @0"});
}

class ListControlTest : public ::testing::Test {
protected:
    ScriptedServices services;
    test::LogWindow window{services};
    // The second window is named "Other", so two List1 controls exist for the shared-model tests.
    test::LogWindow other{services, "Other"};
};

TEST_F(ListControlTest, TwoListsShowingOneModelSeeEveryChangeAndKeepTheirChoice)
{
    ListModel codes;
    codes.setSorted(true);
    window.List1.setModel(codes);
    other.List1.setModel(codes);
    // The model and both controls add to the same sorted store, giving BANK1, BANK2, BANK4.
    codes.AddItem("BANK2");
    window.List1.AddItem("BANK4");
    other.List1.AddItem("BANK1");
    EXPECT_EQ(window.List1.ListCount(), 3);
    EXPECT_EQ(other.List1.List(0), "BANK1");

    window.List1.setListIndex(1); // BANK2
    other.List1.setListIndex(2);  // BANK4
    window.log.clear();
    // BANK3 sorts to index 2. Other's choice moves from 2 to 3 and stays on BANK4, while window's
    // choice at 1 stays on BANK2.
    codes.AddItem("BANK3"); // goes between them
    EXPECT_EQ(window.List1.Text(), "BANK2");
    EXPECT_EQ(other.List1.ListIndex(), 3);
    EXPECT_EQ(other.List1.Text(), "BANK4");

    // Removing BANK2 through the other list clears window's choice to -1.
    other.List1.RemoveItem(1); // BANK2, chosen in the first window
    EXPECT_EQ(window.List1.ListIndex(), -1);
    EXPECT_EQ(other.List1.Text(), "BANK4");
    // Window's last add, BANK4, went in at 1. It moved to 2 when BANK1 arrived, to 3 when BANK3
    // arrived, and back to 2 after BANK2 was removed.
    EXPECT_EQ(window.List1.List(window.List1.NewIndex()), "BANK4") << "NewIndex follows its item";
    EXPECT_TRUE(window.log.empty()) << "model changes fire no events";

    // Clearing through one control empties the shared model, so the other control loses its items
    // and its choice.
    window.List1.Clear();
    EXPECT_EQ(other.List1.ListCount(), 0);
    EXPECT_EQ(other.List1.ListIndex(), -1);
}

// A list that shows a model keeps its choice and marks on their items while items are added
// together, and NewIndex names the last of them.
TEST_F(ListControlTest, ItemsAddedTogetherKeepTheChoiceAndMarks)
{
    window.List1.AddItem("a");
    window.List1.AddItem("b");
    window.List1.setListIndex(1);
    window.List1.AddItems({"c", "d"});
    EXPECT_EQ(window.List1.Text(), "b");
    // NewIndex is 3, the index of d, the last item of the batch. The new items carry no marks.
    EXPECT_EQ(window.List1.NewIndex(), 3);
    EXPECT_EQ(window.List1.ListCount(), 4);
    EXPECT_FALSE(window.List1.Selected(3));
    window.List1.setListIndex(3);
    EXPECT_EQ(window.List1.Text(), "d");
}

TEST_F(ListControlTest, ClickFiresWhenListIndexTakesANewValueByCodeOrUser)
{
    for (const char* item : {"a", "b", "c"})
        window.List1.AddItem(item);
    struct Step {
        const char* name;
        std::function<void()> action;
        int clicks;
    };
    const Step steps[] = {
        {"code chooses", [&] { window.List1.setListIndex(1); }, 1},
        {"code chooses the same", [&] { window.List1.setListIndex(1); }, 0},
        {"user chooses another", [&] { window.List1.userSelect(2); }, 1},
        {"code clears the choice", [&] { window.List1.setListIndex(-1); }, 1},
        {"selected mark of a single-select list", [&] { window.List1.setSelected(0, true); }, 1},
        {"user on a disabled list", [&] { window.List1.setEnabled(false); window.List1.userSelect(1); }, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        window.log.clear();
        step.action();
        EXPECT_EQ(std::count(window.log.begin(), window.log.end(), "List1_Click"), step.clicks);
    }
    // The final choice comes from setSelected, because the user's choice on the disabled list was
    // ignored.
    EXPECT_EQ(window.List1.ListIndex(), 0);
    // With three items, 3 is one past the last index and raises an error.
    EXPECT_THROW(window.List1.setListIndex(3), runtime::Error);
}

TEST_F(ListControlTest, MultiSelectMarksFireClickWhenTheyChange)
{
    window.List1.setMultiSelect(1);
    for (const char* item : {"a", "b", "c"})
        window.List1.AddItem(item);
    window.log.clear();
    window.List1.setSelected(0, true);
    window.List1.setSelected(2, true);
    // Marking an item that is already marked fires no Click, so three calls give two Clicks.
    window.List1.setSelected(2, true);
    EXPECT_EQ(std::count(window.log.begin(), window.log.end(), "List1_Click"), 2);
    EXPECT_EQ(window.List1.SelCount(), 2);
    // Marks follow their items: c moves from 2 to 1 and keeps its mark.
    window.List1.RemoveItem(0);
    EXPECT_FALSE(window.List1.Selected(0));
    EXPECT_TRUE(window.List1.Selected(1));
}

TEST_F(ListControlTest, ComboChoosingIsAClickTypingIsAChange)
{
    window.ensureLoaded(); // PAY, RCP
    window.log.clear();
    window.Combo.setListIndex(1);
    EXPECT_EQ(window.Combo.Text(), "RCP");
    EXPECT_EQ(window.log, (std::vector<std::string>{"Combo_Click"}));

    window.log.clear();
    window.Combo.setText("RC");
    EXPECT_EQ(window.Combo.ListIndex(), -1) << "a text unlike the chosen item leaves nothing chosen";
    // Setting the same text again fires no Change. The two Change entries come from the first
    // setText and from the user's edit.
    window.Combo.setText("RC");
    window.Combo.userSetText("RCX");
    EXPECT_EQ(window.log, (std::vector<std::string>{"Combo_Change", "Combo_Change"}));

    // A drop-down list takes only the texts of its items.
    window.Combo.setStyle(2);
    window.log.clear();
    // In a drop-down list the text is matched to an item without regard to case. The match chooses
    // PAY, takes the item's own spelling and fires Click instead of Change.
    window.Combo.setText("pay");
    EXPECT_EQ(window.Combo.ListIndex(), 0);
    EXPECT_EQ(window.Combo.Text(), "PAY");
    EXPECT_EQ(window.log, (std::vector<std::string>{"Combo_Click"}));
    // A text that matches no item raises an error and is not taken.
    EXPECT_EQ(raisedErrorNumber([&] { window.Combo.setText("XFR"); }), 383);
}

} // namespace
} // namespace platform

namespace platform {
namespace {

TEST_F(ListControlTest, AListOutlivingItsSharedModelFallsBackToAnEmptyOwnModel)
{
    {
        ListModel shortLived;
        shortLived.AddItem("gone");
        window.List1.setModel(shortLived);
        window.List1.setListIndex(0);
    }
    EXPECT_EQ(window.List1.ListCount(), 0);
    EXPECT_EQ(window.List1.ListIndex(), -1);
    window.List1.AddItem("own");
    EXPECT_EQ(window.List1.List(0), "own");
}

} // namespace
} // namespace platform
