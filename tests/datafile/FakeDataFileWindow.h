#pragma once

#include <filesystem>
#include <string>

#include "core/BookChangeCounter.h"
#include "datafile/DataFileWindow.h"

// Records what the book's operations ask of the main window, and what the book announces to it.
class FakeDataFileWindow : public datafile::DataFileWindow, public BookChangeCounter {
public:
    void setSaveItemEnabled(bool enabled) override { saveItemEnabled = enabled; }
    void setCaption(const std::string& text) override { caption = text; }
    int QueryScrollMax() const override { return scrollMax; }
    int QueryScrollValue() const override { return scrollValue; }
    void setQueryScroll(int max, int value) override
    {
        scrollMax = max;
        scrollValue = value;
    }
    void ResetGridRow() override { ++gridRowResets; }
    void RefitQueryGrid() override { ++gridRefits; }
    void ShowLoadedBook() override { ++loadedBookShown; }
    const std::filesystem::path& workingFolder() const override { return folder; }

    bool saveItemEnabled = false;
    std::string caption;
    int scrollMax = 0;
    int scrollValue = 0;
    int gridRowResets = 0;
    int gridRefits = 0;
    int loadedBookShown = 0;
    // Defaults to the process's current folder. The tests point it at their temporary folder, so
    // files written to the working folder land there.
    std::filesystem::path folder = std::filesystem::current_path();
};
