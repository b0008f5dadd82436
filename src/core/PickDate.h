#pragma once

#include <string>
#include <string_view>

#include "platform/Form.h"
#include "runtime/Date.h"

namespace core {

class Book;

// A date-picker window: shown modally, it starts from its PickedDate and, when closed with a
// choice, leaves the chosen date there; a cancel leaves it as it was.
class DatePicker : public platform::Form {
public:
    using platform::Form::Form;

    // The date of the pick that runs; zero while none runs.
    runtime::Date PickedDate;
};

// Runs the date picker `calendar` from the date in `text` and answers the picked date as
// "dd/mm/yyyy"; a cancel answers the starting date. A text that is not a date starts the picker at
// today's date.
std::string PickDate(Book& book, DatePicker& calendar, std::string_view text);

} // namespace core
