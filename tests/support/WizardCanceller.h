#pragma once

#include <QObject>
#include <QTimer>

#include "mainwindow/main/Main.h"

// With no company to reopen, the main window's start shows the start-up wizard first, modally:
// this presses its Cancel once it shows, which lets the main window open.
class WizardCanceller {
public:
    explicit WizardCanceller(mainwindow::Main& main)
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this, &main] {
            if (main.smartStart.Visible()) {
                timer_.stop();
                main.smartStart.btnCancel.userClick();
            }
        });
        timer_.start();
    }

private:
    QTimer timer_;
};
