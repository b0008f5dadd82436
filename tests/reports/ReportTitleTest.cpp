/*
 * Checks how a report title is built from the desk. The product name, the text for the report
 * kind, a colon, the company name and a timestamp from ReportTest's clock (09:30:05 on 15 June
 * 2025) are joined in that order. The first title stores its stamp in desk.ReportTimestamp, and
 * later titles reuse it until it is cleared or left blank. Some kinds give a fixed word or an
 * empty title, with no company or stamp.
 */
#include <string>

#include "ReportTest.h"
#include "reports/ReportTitle.h"

namespace {

using reports::BuildReportTitle;

class ReportTitleTest : public ReportTest {};

TEST_F(ReportTitleTest, TitleJoinsProductKindCompanyAndStamp)
{
    book.company.CompanyName = "Abc";
    const std::string title = BuildReportTitle(desk, reports::CurrentFilteredListKind);
    EXPECT_EQ(title, "Quillbook 2000-32 Current Filtered List : Abc 15/Jun/2025 09:30:05");
    // The 66 characters are 40 up to and including "List ", 2 for ": ", 4 for "Abc " and 20 for
    // the stamp.
    EXPECT_EQ(title.size(), 66u);
    EXPECT_EQ(desk.ReportTimestamp, "15/Jun/2025 09:30:05");
}

TEST_F(ReportTitleTest, TitleTextsByKind)
{
    book.company.CompanyName = "Abc";
    const std::string tail = "Abc 15/Jun/2025 09:30:05";
    // Kind 2's text is one character wider, which shows as a second space after its colon. Kinds
    // 10, 15, 18, 19, 0 and 25 give "INVOICE " or an empty string, with no company or stamp.
    const struct {
        int kind;
        std::string title;
    } cases[] = {
        {2, "Quillbook 2000-32 VAT Report            :  " + tail},
        {9, "Quillbook 2000-32 Bank Activity Report  : " + tail},
        {13, "Quillbook 2000-32 Income & Expenditure  : " + tail},
        {20, "Quillbook 2000-32 System Audit Report   : " + tail},
        {22, "Quillbook 2000-32 EEC Sales List        : " + tail},
        {23, "Quillbook 2000-32 EEC Acquisition List  : " + tail},
        {24, "Quillbook 2000-32 Current Filtered List Net of VAT : " + tail},
        {10, "INVOICE "},
        {15, ""},
        {18, ""},
        {19, ""},
        {0, ""},
        {25, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BuildReportTitle(desk, static_cast<reports::ReportKind>(c.kind)), c.title) << "kind " << c.kind;
}

TEST_F(ReportTitleTest, EveryTitleButThreeIsTwentyFiveCharacters)
{
    for (int kind = 1; kind <= 24; ++kind) {
        const std::size_t width = reports::ReportTitleText(static_cast<reports::ReportKind>(kind)).size();
        // Kind 2 is pinned at 26. The other exceptions only have to differ from 25.
        if (kind == 2)
            EXPECT_EQ(width, 26u);
        else if (kind == 10 || kind == 24 || (kind >= 15 && kind <= 19))
            EXPECT_NE(width, 25u) << "kind " << kind;
        else
            EXPECT_EQ(width, 25u) << "kind " << kind;
    }
}

TEST_F(ReportTitleTest, CompanyNameLosesItsPaddingAndIsCutToTwenty)
{
    book.company.CompanyName = "Northern Widget Suppliers";
    // "Northern Widget Suppliers", cut to 20 characters, becomes "Northern Widget Supp".
    EXPECT_EQ(BuildReportTitle(desk, reports::CurrentFilteredListKind), "Quillbook 2000-32 Current Filtered List : Northern Widget Supp 15/Jun/2025 09:30:05");
}

TEST_F(ReportTitleTest, OneReportKeepsItsStampWhileTheClockMoves)
{
    book.company.CompanyName = "Abc";
    const std::string first = BuildReportTitle(desk, reports::CurrentFilteredListKind);
    // The clock moves a minute, but the stored stamp still reads 09:30:05.
    setClock(9, 31, 0);
    EXPECT_EQ(BuildReportTitle(desk, reports::CurrentFilteredListKind), first);

    desk.ReportTimestamp.clear(); // the report ended
    EXPECT_EQ(BuildReportTitle(desk, reports::CurrentFilteredListKind), "Quillbook 2000-32 Current Filtered List : Abc 15/Jun/2025 09:31:00");
}

TEST_F(ReportTitleTest, BlankStampCountsAsNone)
{
    // A stamp of only spaces is replaced from the clock, as an empty one would be.
    desk.ReportTimestamp = "   ";
    BuildReportTitle(desk, reports::CurrentFilteredListKind);
    EXPECT_EQ(desk.ReportTimestamp, "15/Jun/2025 09:30:05");
}

} // namespace
