#pragma once

#include <QApplication>
#include <gtest/gtest.h>

#include "QtTestApplication.h"
#include "qtgui/QtServices.h"
#include "support/TempFolder.h"

// The Qt services on the offscreen platform, with a folder of the test's own where they print.
class QtServicesFixture : public testing::Test {
protected:
    QApplication& app = qtTestApplication();
    TempFolder folder;
    qtgui::QtServices services{qtgui::QtServices::Options{folder.path() / "out.pdf"}};
};
