/*
 * Runs the modal date picker from a typed date, reads back its choice as "dd/mm/yyyy", then clears
 * PickedDate so no pick appears to be running.
 */
#include "core/PickDate.h"

#include "core/Book.h"
#include "runtime/Date.h"

namespace core {

std::string PickDate(Book& book, DatePicker& calendar, std::string_view text)
{
    const auto start = runtime::parseDate(text, book.services().now().year());
    calendar.PickedDate = start ? *start : book.services().now().dateOnly();
    calendar.Show(true);
    const std::string picked = runtime::format(calendar.PickedDate, "dd/mm/yyyy");
    calendar.PickedDate = runtime::Date();
    return picked;
}

} // namespace core
