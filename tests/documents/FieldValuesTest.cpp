/*
 * Checks field-tag lookup against the DocumentTest book from three sources: a ledger record
 * number, the shown transaction onShow, and a customer code for mail merge. GetTemplateFieldValue
 * swaps a leading tag for its value, and both sources give fixed-width money and padded text.
 * GetLetterFieldValue fills only customer, company, today's-date and balance tags and returns
 * other tags unchanged. Further tests cover split transactions, half-penny VAT rounding, unknown
 * VAT codes and customers, and failures, which are reported in a message box that names the ID and
 * the text and give an empty result.
 */
#include <string>
#include <vector>

#include "DocumentTest.h"
#include "documents/FieldValues.h"
#include "runtime/Text.h"

namespace {

using documents::GetLetterFieldValue;
using documents::GetTemplateFieldValue;

class FieldValuesTest : public DocumentTest {};

TEST_F(FieldValuesTest, EveryTagFromEachSource)
{
    // The record source pads the customer's name to 20 characters and the address to 80, and the
    // other two sources give the same padded values.
    const std::string name = runtime::padRight("Acme Widgets Ltd", 20);
    const std::string address = runtime::padRight("1 High Street\r\nLeeds", 80);
    struct Case {
        const char* tag;
        std::string record;
        std::string editBox;
        std::string mailMerge;
    };
    // Columns are the expected results from record 1, from onShow and from the letter source; in
    // the letter column every tag except the customer, company, today's-date and balance tags
    // comes back as the tag itself.
    const std::vector<Case> cases = {
        {"~TG", "     117.50", "     117.50", "~TG"},
        {"~TN", "     100.00", "     100.00", "~TN"},
        {"~TV", "      17.50", "      17.50", "~TV"},
        {"~CN", name, name, name},
        {"~CA", address, address, address},
        {"~TR", "000123", "000123", "~TR"},
        {"~VC", "S  ", "S   Standard", "~VC"},
        {"~VR", "000000017.50", "000000017.50", "~VR"},
        {"~DT", "01/Jun/2025", "01/Jun/2025", "~DT"},
        {"~DD", "15/Jun/2025", "15/Jun/2025", "15/Jun/2025"},
        {"~YN", "Quill Traders", "Quill Traders", "Quill Traders"},
        {"~YA", "2 Low Road\r\nYork", "2 Low Road\r\nYork", "2 Low Road\r\nYork"},
        {"~YT", "01904 123456", "01904 123456", "01904 123456"},
        {"~TM", runtime::padRight("Widgets as ordered", 74), "Widgets as ordered", "~TM"},
        {"~ID", "", "", "~ID"},
        {"~IN", "", "", "~IN"},
        {"~IV", "", "", "~IV"},
        {"~IG", "", "", "~IG"},
        {"~IC", "", "", "~IC"},
        {"~VT", "", "", "~VT"},
        {"~NT", "", "", "~NT"},
        {"~GT", "", "", "~GT"},
        // Unpaid, undeleted invoices 000123, 000124 and 000128, less bill 000127.
        {"~KI", "     234.50", "     234.50", "     234.50"},
        {"~KB", "     204.50", "     204.50", "     204.50"},
    };
    // The balance rows add up to 117.50 + 70.00 + 47.00 = 234.50 for "~KI", and 234.50 − 30.00 =
    // 204.50 for "~KB" once the bill is subtracted.
    for (const Case& c : cases) {
        EXPECT_EQ(GetTemplateFieldValue(book, 1, c.tag), c.record) << c.tag;
        EXPECT_EQ(GetTemplateFieldValue(book, onShow, c.tag), c.editBox) << c.tag;
        EXPECT_EQ(GetLetterFieldValue(book, core::FixedText<6>("ACME"), c.tag), c.mailMerge) << c.tag;
    }
    // Valid lookups must raise no message box; the error tests below queue answers for the boxes
    // they expect.
    EXPECT_TRUE(services.messageBoxes().empty());
}

TEST_F(FieldValuesTest, OnlyALeadingTagInItsOwnCaseIsReplacedWhole)
{
    // A tag that does not start the text is left alone; a leading tag replaces the whole text, so
    // the trailing words are dropped.
    EXPECT_EQ(GetTemplateFieldValue(book, 1, "Total ~TG"), "Total ~TG");
    EXPECT_EQ(GetTemplateFieldValue(book, 1, "~TG and more words"), "     117.50");
    EXPECT_EQ(GetTemplateFieldValue(book, 1, "~tg"), "~tg");
    EXPECT_EQ(GetTemplateFieldValue(book, 1, "~XX"), "~XX");
    EXPECT_EQ(GetTemplateFieldValue(book, 1, ""), "");
}

TEST_F(FieldValuesTest, ASplitTransactionShowsItsStoredVatAndItsSplitColumns)
{
    // For a split transaction the VAT is the stored 7.45, not worked from a rate, and the net is
    // 70.00 − 7.45 = 62.55; the item tags list one line per split, and "~GT" adds the 70.00 total
    // as a last line.
    EXPECT_EQ(GetTemplateFieldValue(book, 2, "~TV"), "       7.45");
    EXPECT_EQ(GetTemplateFieldValue(book, 2, "~TN"), "      62.55");
    EXPECT_EQ(GetTemplateFieldValue(book, 2, "~ID"), runtime::padRight("Paper", 30) + "\r\n" + runtime::padRight("Books", 30));
    EXPECT_EQ(GetTemplateFieldValue(book, 2, "~IV"), "       7.45\r\n ");
    EXPECT_EQ(GetTemplateFieldValue(book, 2, "~IG"), "      50.00\r\n      20.00");
    EXPECT_EQ(GetTemplateFieldValue(book, 2, "~GT"), "      50.00\r\n      20.00\r\n      70.00");
}

// A VAT of exactly half a penny rounds up, and net and VAT add up to the gross.
TEST_F(FieldValuesTest, TheVatOfAHalfPennyRoundsUpAndTheNetTakesTheRest)
{
    // At 20 % the VAT is gross × 20 / 120: 39.69 gives 6.615, rounded up to 6.62 with net 33.07;
    // 0.03 gives 0.005, rounded to 0.01 with net 0.02; 10 gives 1.666… and becomes 1.67 with net
    // 8.33.
    addVatCode("T", 20, "Twenty");
    const struct {
        double gross;
        const char* vat;
        const char* net;
    } cases[] = {
        {39.69, "       6.62", "      33.07"},
        {0.03, "       0.01", "       0.02"},
        {10, "       1.67", "       8.33"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gross);
        // addInvoice asserts internally, so a failure there stops this test; each pass adds a new
        // last record, whose number UpperBound then gives.
        ASSERT_NO_FATAL_FAILURE(addInvoice("INV900", "INV", c.gross, "T"));
        const auto id = static_cast<std::int16_t>(book.ledger.Transactions.UpperBound());
        EXPECT_EQ(GetTemplateFieldValue(book, id, "~TV"), c.vat);
        EXPECT_EQ(GetTemplateFieldValue(book, id, "~TN"), c.net);
    }
}

TEST_F(FieldValuesTest, AVatCodeMissingFromTheListCountsAsRateZero)
{
    // Code "Q" is not in the VAT list, so its rate is taken as 0: VAT 0.00, net equal to the gross
    // and a rate of "000000000.00".
    onShow.VAT = "Q   Unknown";
    EXPECT_EQ(GetTemplateFieldValue(book, onShow, "~TV"), "       0.00");
    EXPECT_EQ(GetTemplateFieldValue(book, onShow, "~TN"), "     117.50");
    EXPECT_EQ(GetTemplateFieldValue(book, onShow, "~VR"), "000000000.00");
}

TEST_F(FieldValuesTest, AnUnknownCustomerHasNoNameOrAddress)
{
    const core::FixedText<6> nobody("NOBODY");
    // An unknown customer code gives empty name and address, and a zero balance rather than a
    // failure.
    EXPECT_EQ(GetLetterFieldValue(book, nobody, "~CN"), "");
    EXPECT_EQ(GetLetterFieldValue(book, nobody, "~CA"), "");
    EXPECT_EQ(GetLetterFieldValue(book, nobody, "~KI"), "       0.00");
}

TEST_F(FieldValuesTest, ARecordNumberOutsideTheTableIsReportedAndGivesNothing)
{
    // One OK answer is queued for each of the two error boxes the bad IDs raise.
    services.answerMessageBox(platform::Answer::OK);
    services.answerMessageBox(platform::Answer::OK);
    EXPECT_EQ(GetTemplateFieldValue(book, 999, "~TG"), "");
    EXPECT_EQ(GetTemplateFieldValue(book, 0, "~CN"), "");
    EXPECT_EQ(services.messageTexts(),
              (std::vector<std::string>{"Error extracting invoice details for ID =  999, text = ~TG : Subscript out of range",
                                        "Error extracting invoice details for ID =  0, text = ~CN : Subscript out of range"}));
    EXPECT_EQ(GetTemplateFieldValue(book, 999, "~DD"), "15/Jun/2025") << "today's date needs no record";
}

TEST_F(FieldValuesTest, AShownTransactionsFailureIsReportedUnderItsOwnNumber)
{
    // A rate of -100 % leaves no net to work the VAT out of.
    addVatCode("N", -100, "Negative");
    onShow.VAT = "N   Negative";
    services.answerMessageBox(platform::Answer::OK);
    // The failure gives an empty value and one box, which shows -99 in place of a record number.
    EXPECT_EQ(GetTemplateFieldValue(book, onShow, "~TV"), "");
    EXPECT_EQ(services.messageTexts(),
              (std::vector<std::string>{"Error extracting invoice details for ID = -99, text = ~TV : Division by zero"}));
}

} // namespace
