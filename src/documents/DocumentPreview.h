#pragma once

#include "core/FixedText.h"
#include "core/TemplateRecord.h"

namespace reports {
class ReportDesk;
}

namespace documents {

struct ShownTransaction;

// Shows a document before it is printed. With the document viewer as the chosen output, the
// template with its special fields filled from `shown` goes to "QB.TXT" under the kind's name and
// the viewer "BILLPANE.EXE" is started on it; otherwise the plain text of the invoice or remittance
// advice opens in the chosen editor. The stored template is never changed.
void PreviewDocument(reports::ReportDesk& desk, const core::TemplateRecord& tmpl, int kind,
                     const ShownTransaction& shown);
// The same in the viewer for the mail-merge letter `tmpl` to `customer`, named after the customer.
void PreviewMailMergeLetter(reports::ReportDesk& desk, const core::TemplateRecord& tmpl,
                            const core::FixedText<6>& customer);

} // namespace documents
