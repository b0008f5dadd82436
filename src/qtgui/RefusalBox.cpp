/*
 * Shows a refusal as a critical message box through the services, with the caller's title.
 */
#include "qtgui/RefusalBox.h"

#include "platform/Services.h"

namespace qtgui {

void showRefusal(platform::Services& services, const std::string& title, const std::string& message)
{
    services.messageBox({.text = message, .title = title, .icon = platform::Icon::Critical});
}

} // namespace qtgui
