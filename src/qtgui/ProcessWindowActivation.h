#pragma once

#include <QtGlobal>

namespace qtgui {

// Asks the window manager to bring forward, with the keyboard focus, the top-level window that a
// process of ours shows: on X11 the _NET_ACTIVE_WINDOW request for the managed window whose
// _NET_WM_PID is that process. Answers whether the request was made; not where the program is not
// on X11, no window manager keeps a list of its windows, or the process shows no window (yet).
bool activateWindowOfProcess(qint64 process);

} // namespace qtgui
