/*
 * Serves a grid's shown cells to a Qt table view by reading the grid each time the view asks, and
 * turns the grid's observer notifications into Qt's begin and end model signals. The model
 * registers itself as the grid's observer when built and unregisters when destroyed, unless
 * release already dropped the grid. Every notification is run inside the form peer's applying
 * guard, so whatever the view does in reply is not taken as the user's. Qt needs each begin call
 * to be followed by its matching end call before another change starts.
 */
#include "qtgui/GridTableModel.h"

#include "qtgui/FormPeer.h"
#include "qtgui/QtText.h"

namespace qtgui {

namespace {

// Code 1 is right and 2 is centred; any other value, 0 included, falls to left. Every cell is
// centred vertically.
Qt::Alignment cellAlignment(int alignment)
{
    switch (alignment) {
    case 1: return Qt::AlignRight | Qt::AlignVCenter;
    case 2: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

GridTableModel::GridTableModel(platform::Grid& grid, FormPeer& form, QObject* parent)
    : QAbstractTableModel(parent), grid_(&grid), form_(form)
{
    grid.setObserver(this);
}

GridTableModel::~GridTableModel()
{
    if (grid_)
        grid_->setObserver(nullptr);
}

int GridTableModel::rowCount(const QModelIndex& parent) const
{
    // After release grid_ is null, so the view sees no rows or columns. A valid parent asks for
    // children, which a flat table never has.
    return parent.isValid() || !grid_ ? 0 : grid_->shownRows();
}

int GridTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !grid_ ? 0 : grid_->shownCols();
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !grid_)
        return {};
    const platform::Grid::ShownCell cell = grid_->shownCell(index.row(), index.column());
    if (role == Qt::DisplayRole)
        return toDisplayText(cell.text);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(cellAlignment(cell.alignment));
    return {};
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || !grid_)
        return Qt::NoItemFlags;
    if (grid_->shownCell(index.row(), index.column()).fixed)
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void GridTableModel::restyle()
{
    // The texts stay: only the alignment and which cells are fixed (their flags) change.
    if (rowCount() > 0 && columnCount() > 0)
        form_.applying([this] {
            // For a 3 by 4 grid this covers index(0,0) through index(2,3). Naming only the
            // alignment role lets the view keep the texts it already has.
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::TextAlignmentRole});
        });
}

void GridTableModel::release()
{
    form_.applying([this] {
        // The grid is dropped between begin and end, so the view's re-read after the reset finds
        // zero rows and columns.
        beginResetModel();
        grid_ = nullptr;
        endResetModel();
    });
}

void GridTableModel::rowsInserting(int first, int count)
{
    // Qt takes the last row inclusively: inserting 2 rows at row 5 gives first 5 and last 6.
    form_.applying([&] { beginInsertRows({}, first, first + count - 1); });
}

void GridTableModel::rowsInserted()
{
    form_.applying([this] { endInsertRows(); });
}

void GridTableModel::rowsRemoving(int first, int count)
{
    form_.applying([&] { beginRemoveRows({}, first, first + count - 1); });
}

void GridTableModel::rowsRemoved()
{
    form_.applying([this] { endRemoveRows(); });
}

void GridTableModel::cellsChanged(int top, int left, int bottom, int right)
{
    // Capturing by reference holds because applying runs the change before it returns.
    form_.applying([&] { emit dataChanged(index(top, left), index(bottom, right)); });
}

void GridTableModel::resetting()
{
    form_.applying([this] { beginResetModel(); });
}

void GridTableModel::reset()
{
    form_.applying([this] { endResetModel(); });
}

} // namespace qtgui
