#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Form.h"

// A control's name, with its index in a control array.
inline std::string tabName(const platform::Control& control)
{
    return control.Index() < 0 ? control.Name() : control.Name() + "(" + std::to_string(control.Index()) + ")";
}

// The names of the controls the focus passes through as the user presses Tab (or Shift+Tab) on
// the form, from the control that has the focus until it is back there, that one last. It stops
// after as many presses as the form has controls: a round that never comes back ends there.
inline std::vector<std::string> tabRound(platform::Form& form, bool backwards = false)
{
    const platform::Control* start = form.ActiveControl();
    std::vector<std::string> round;
    for (std::size_t press = 0; press < form.controls().size(); ++press) {
        form.userKeyDown(platform::KeyTab, backwards ? 1 : 0);
        form.userKeyUp(platform::KeyTab, backwards ? 1 : 0);
        const platform::Control* at = form.ActiveControl();
        round.push_back(at ? tabName(*at) : "(none)");
        if (at == start)
            break;
    }
    return round;
}

// The controls the user can reach with Tab now, in the form's order of declaration.
inline std::vector<std::string> tabbableControls(const platform::Form& form)
{
    std::vector<std::string> names;
    for (const platform::Control* control : form.controls())
        if (control->TabStop() && form.canFocus(*control))
            names.push_back(tabName(*control));
    return names;
}

inline std::vector<std::string> sortedNames(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

// A Shift+Tab round listed as the same round going forward: each ends at the control it started
// from, and what comes before is reversed.
inline std::vector<std::string> asForwardRound(std::vector<std::string> backward)
{
    if (!backward.empty())
        std::reverse(backward.begin(), backward.end() - 1);
    return backward;
}

inline std::string joinedNames(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : " ") + name;
    return text;
}

// What is wrong with going round the form by Tab from the control that has the focus: empty when
// Tab passes every control the user can reach once and comes back, and Shift+Tab goes the same
// round the other way.
inline std::string tabRoundFault(platform::Form& form)
{
    if (!form.ActiveControl())
        return "no control has the focus";
    const std::string start = tabName(*form.ActiveControl());
    const std::vector<std::string> forward = tabRound(form);
    if (forward.back() != start)
        return "Tab does not come back to " + start + ": " + joinedNames(forward);
    if (sortedNames(forward) != sortedNames(tabbableControls(form)))
        return "Tab passes " + joinedNames(forward) + " of " + joinedNames(tabbableControls(form));
    const std::vector<std::string> backward = tabRound(form, true);
    if (asForwardRound(backward) != forward)
        return "Shift+Tab goes " + joinedNames(backward) + " after Tab went " + joinedNames(forward);
    return {};
}
