/*
 * Adapts a platform::ListModel to a Qt list model by observing it and reading each row's text from
 * it only when the view asks. Every notification of the source becomes one matching Qt begin/end
 * signal, sent through the form's applying guard. begin() sets changing_ and end() clears it and
 * then runs itemsChanged_, so a view hears of a change only after the rows are settled.
 */
#include "qtgui/ListItemsModel.h"

#include <utility>

#include "qtgui/FormPeer.h"
#include "qtgui/QtText.h"

namespace qtgui {

ListItemsModel::ListItemsModel(FormPeer& form, std::function<void()> itemsChanged, QObject* parent)
    : QAbstractListModel(parent), form_(form), itemsChanged_(std::move(itemsChanged))
{
}

ListItemsModel::~ListItemsModel()
{
    if (source_)
        source_->removeObserver(*this);
}

void ListItemsModel::follow(platform::ListModel& source)
{
    // Following the same list again does nothing, so the view keeps its rows and choice without a
    // reset.
    if (&source == source_)
        return;
    form_.applying([&] {
        beginResetModel();
        if (source_)
            source_->removeObserver(*this);
        source_ = &source;
        source_->addObserver(*this);
        endResetModel();
    });
}

int ListItemsModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: only the invisible root has rows, and with no source there are none.
    return parent.isValid() || !source_ ? 0 : source_->ListCount();
}

QVariant ListItemsModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || !source_)
        return {};
    return toQString(source_->List(index.row()));
}

void ListItemsModel::begin(const std::function<void()>& announce)
{
    changing_ = true;
    form_.applying(announce);
}

void ListItemsModel::end(const std::function<void()>& confirm)
{
    form_.applying(confirm);
    // changing_ is cleared before itemsChanged_ runs, so the peer may show its choice from there.
    changing_ = false;
    itemsChanged_();
}

void ListItemsModel::itemInserting(int index)
{
    itemsInserting(index, 1);
}

void ListItemsModel::itemInserted(int index)
{
    itemsInserted(index, 1);
}

void ListItemsModel::itemsInserting(int first, int count)
{
    // For example, first 2 and count 3 announce rows 2 to 4, since Qt's range is inclusive.
    begin([&] { beginInsertRows({}, first, first + count - 1); });
}

void ListItemsModel::itemsInserted(int /*first*/, int /*count*/)
{
    end([this] { endInsertRows(); });
}

void ListItemsModel::itemRemoving(int index)
{
    begin([&] { beginRemoveRows({}, index, index); });
}

void ListItemsModel::itemRemoved(int /*index*/)
{
    end([this] { endRemoveRows(); });
}

void ListItemsModel::itemChanged(int index)
{
    // A changed item adds or removes no rows, so it skips begin/end and does not run
    // itemsChanged_.
    form_.applying([&] { emit dataChanged(this->index(index), this->index(index)); });
}

void ListItemsModel::itemsResetting()
{
    begin([this] { beginResetModel(); });
}

void ListItemsModel::cleared()
{
    // Both cleared and reordered close the reset that itemsResetting opened, so one of them must
    // follow it.
    end([this] { endResetModel(); });
}

void ListItemsModel::reordered()
{
    end([this] { endResetModel(); });
}

void ListItemsModel::modelDestroyed()
{
    // The list's own items go with the list, whose peer is about to be let go: nothing is shown again.
    form_.applying([this] {
        beginResetModel();
        // With source_ null, rowCount and data answer nothing, and the destructor does not touch
        // the departed list.
        source_ = nullptr;
        endResetModel();
    });
}

} // namespace qtgui
