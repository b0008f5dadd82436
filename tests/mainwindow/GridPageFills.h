#pragma once

#include "platform/Grid.h"

// Counts the times the first row of a grid's page is filled: one for each time the page is drawn.
class GridPageFills : public platform::Grid::Observer {
public:
    explicit GridPageFills(platform::Grid& grid) : grid_(grid) { grid.setObserver(this); }
    ~GridPageFills() override { grid_.setObserver(nullptr); }
    GridPageFills(const GridPageFills&) = delete;
    GridPageFills& operator=(const GridPageFills&) = delete;

    void rowsInserting(int, int) override {}
    void rowsInserted() override {}
    void rowsRemoving(int, int) override {}
    void rowsRemoved() override {}
    void cellsChanged(int top, int left, int bottom, int) override
    {
        if (top == 1 && bottom == 1 && left == 1)
            ++count;
    }
    void resetting() override {}
    void reset() override {}

    int count = 0;

private:
    platform::Grid& grid_;
};
