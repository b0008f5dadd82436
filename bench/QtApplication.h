#pragma once

#include <QApplication>

#include "qtgui/WidgetFonts.h"

namespace bench {

// The one application of the benchmarks that show windows, on the offscreen platform unless another
// is chosen, with the font stand-ins the programs install. It lives as long as the process: by the
// time static objects are destroyed, Qt's own statics are gone and tearing it down would crash.
inline QApplication& application()
{
    static int argc = 1;
    static char name[] = "qb_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* const app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* made = new QApplication(argc, argv);
        qtgui::installFontSubstitutes();
        return made;
    }();
    return *app;
}

} // namespace bench
