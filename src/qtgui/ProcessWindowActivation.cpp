#include "qtgui/ProcessWindowActivation.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace qtgui {
namespace {

// The EWMH source indication of a request that stands for the user's own command, as a task
// bar's does: the window manager does not hold it back as a program stealing the focus.
constexpr uint32_t SourceUserAction = 2;
// More than any window manager's list of windows holds, in 32-bit values.
constexpr uint32_t LongestProperty = 1 << 16;

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply> using ReplyOf = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name)
{
    const ReplyOf<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// A window's property of 32-bit values; empty when the window has none of that type.
std::vector<uint32_t> valuesOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    const ReplyOf<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, LongestProperty), nullptr));
    if (!reply || reply->format != 32 || reply->type != type)
        return {};
    const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

} // namespace

bool activateWindowOfProcess(qint64 process)
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || process <= 0)
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t activeWindow = atomNamed(connection, "_NET_ACTIVE_WINDOW");
    const xcb_atom_t processOf = atomNamed(connection, "_NET_WM_PID");
    for (const xcb_window_t window : valuesOf(connection, root, atomNamed(connection, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW)) {
        const std::vector<uint32_t> owner = valuesOf(connection, window, processOf, XCB_ATOM_CARDINAL);
        if (owner.size() != 1 || owner.front() != static_cast<uint32_t>(process))
            continue;
        xcb_client_message_event_t request{};
        request.response_type = XCB_CLIENT_MESSAGE;
        request.format = 32;
        request.window = window;
        request.type = activeWindow;
        request.data.data32[0] = SourceUserAction;
        request.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&request));
        xcb_flush(connection);
        return true;
    }
    return false;
}

} // namespace qtgui
