/*
 * Tells whether a blank code record of each table is still empty, and cuts a table line to the
 * part kept in its mirror, by code kind.
 */
#include "mainwindow/codes/CodeRecords.h"

#include "core/TextTests.h"
#include "runtime/Text.h"

namespace mainwindow {

bool IsBankAccountRecordEmpty(const core::BankAccountRecord& record)
{
    // Text fields count as empty when blank by core::IsBlank, and both money fields must equal a
    // default Money; a record with only a start balance is not empty.
    return core::IsBlank(record.Code.view()) && core::IsBlank(record.Name.view()) && core::IsBlank(record.Address.view())
        && core::IsBlank(record.Tel.view()) && core::IsBlank(record.DateOpened.view()) && record.Balance == core::Money()
        && record.StartBalance == core::Money();
}

bool IsVatCodeRecordEmpty(const core::VatCodeRecord& record)
{
    // A rate of exactly 0 with blank code and name is empty.
    return core::IsBlank(record.Code.view()) && core::IsBlank(record.Name.view()) && record.Rate == 0;
}

bool IsCustomerRecordEmpty(const core::CustomerRecord& record)
{
    return core::IsBlank(record.Code.view()) && core::IsBlank(record.Name.view()) && core::IsBlank(record.Address.view())
        && core::IsBlank(record.Tel.view()) && core::IsBlank(record.Fax.view());
}

bool IsCategoryRecordEmpty(const core::CategoryRecord& record)
{
    return core::IsBlank(record.Code.view()) && core::IsBlank(record.Name.view());
}

std::string MirrorText(core::CodeKind kind, const std::string& line)
{
    switch (kind) {
    case core::CodeKind::Bank:
    // Bank and customer lines keep their first 27 characters.
    case core::CodeKind::Customer: return runtime::left(line, 27);
    // A VAT line keeps its first 4 characters joined to 20 characters that runtime::mid takes from
    // position 17, at most 24 characters in all.
    case core::CodeKind::Vat: return runtime::left(line, 4) + runtime::mid(line, 17, 20);
    case core::CodeKind::Category: return line;
    }
    // Reached only for a kind value outside the four cases; the line is returned whole.
    return line;
}

} // namespace mainwindow
