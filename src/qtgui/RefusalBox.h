#pragma once

#include <string>

namespace platform {
class Services;
}

namespace qtgui {

// A refusal of what the user did in a window of the Qt layer (a typed character, a file chosen):
// an error box titled as that window, through the services, so a test's services see it too.
void showRefusal(platform::Services& services, const std::string& title, const std::string& message);

} // namespace qtgui
