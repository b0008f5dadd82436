/*
 * Wraps message boxes and the mouse pointer around platform::Services. Each public box method
 * picks a beep, buttons, icon and default button and passes them to show. show sounds the beep,
 * then hands over to showSilently, which resets the pointer and asks the services for the box.
 * MessagesEnabled gates only error boxes, which Refuse builds on.
 */
#include "core/Messages.h"

#include "platform/Form.h"

namespace core {

void SetMousePointer(platform::Services& services, int pointer)
{
    services.setMousePointer(pointer);
}

platform::Answer Messages::show(const std::string& message, platform::Beep beep, platform::Buttons buttons,
                                platform::Icon icon, int defaultButton)
{
    // The beep sounds before the box opens, because messageBox answers only once the user closes
    // it.
    services_.beep(beep);
    return showSilently(message, buttons, icon, defaultButton);
}

platform::Answer Messages::showSilently(const std::string& message, platform::Buttons buttons, platform::Icon icon,
                                        int defaultButton)
{
    SetMousePointer(services_, DefaultPointer);
    platform::MessageBox box;
    box.text = message;
    box.title = ProductTitle;
    box.buttons = buttons;
    box.icon = icon;
    box.defaultButton = defaultButton;
    return services_.messageBox(box);
}

platform::Answer Messages::AskYesNo(const std::string& message)
{
    return show(message, platform::Beep::Question, platform::Buttons::YesNo, platform::Icon::Question, 2);
}

platform::Answer Messages::AskYesNoCancel(const std::string& message)
{
    return show(message, platform::Beep::Question, platform::Buttons::YesNoCancel, platform::Icon::Question, 3);
}

void Messages::ShowErrorBox(const std::string& message)
{
    // While boxes are off, the pointer is still reset, so an hourglass a caller set does not
    // linger; no beep sounds either.
    if (!MessagesEnabled) {
        SetMousePointer(services_, DefaultPointer);
        return;
    }
    show(message, platform::Beep::Critical, platform::Buttons::OK, platform::Icon::Critical, 1);
}

void Messages::Refuse(const std::string& message, platform::Control& control)
{
    ShowErrorBox(message);
    // The focus moves even when the error box stayed silent.
    control.form().focusIfReachable(control);
}

void Messages::ShowInfoBox(const std::string& message)
{
    show(message, platform::Beep::Information, platform::Buttons::OK, platform::Icon::Information, 1);
}

void Messages::ShowWarningBox(const std::string& message)
{
    show(message, platform::Beep::Exclamation, platform::Buttons::OK, platform::Icon::Exclamation, 1);
}

void Messages::ShowPlainBox(const std::string& message)
{
    // Calls showSilently directly, skipping show, so this box makes no sound.
    showSilently(message, platform::Buttons::OK, platform::Icon::None, 1);
}

} // namespace core
