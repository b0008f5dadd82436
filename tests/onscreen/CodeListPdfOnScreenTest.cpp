/*
 * Prints the bank account list through the Qt printer to a PDF and checks, from the word boxes
 * pdftotext reports, that balances with different numbers of digits share a right edge. The
 * fixture adds two accounts and a reconciled payment of 70 from BANK01, so BANK01's current
 * balance is 930 while CASH01 stays at 50. PdfWords runs the external tool and parses its HTML
 * output; RightEdges then picks the right edges of one word text. The pdftotext tool must be
 * installed: if it fails, PdfWords returns no words and the size assertions fail.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "OnScreenWindow.h"
#include "core/CodeLines.h"
#include "core/TransactionEdits.h"
#include "core/TransactionRecord.h"
#include "reports/CancelForm.h"
#include "reports/CodeListPrint.h"
#include "reports/FakeReportHost.h"
#include "reports/ReportDesk.h"
#include "support/BoundedCommand.h"
#include "support/FileBytes.h"

namespace {

// A word of a PDF page as pdftotext places it, in points.
struct PlacedWord {
    std::string text;
    double left = 0;
    double right = 0;
};

// The words of a PDF file by `pdftotext -bbox` (poppler-utils), in reading order.
std::vector<PlacedWord> PdfWords(const std::filesystem::path& pdf)
{
    // The HTML goes beside the PDF, in the test's temporary folder.
    const std::filesystem::path boxes = pdf.parent_path() / "words.html";
    // Paths are single-quoted so that spaces in the temporary folder's path survive the shell.
    const std::string command = "pdftotext -bbox '" + pdf.string() + "' '" + boxes.string() + "'";
    // A non-zero status yields an empty list, which the callers' size checks then report.
    if (RunBounded(command, "pdftotext -bbox") != 0)
        return {};
    const std::string html = readBytes(boxes);
    // Groups 1 and 2 capture xMin and xMax; yMin and yMax must match but are not kept; group 3 is
    // the word text up to the next tag.
    const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="[0-9.]+" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re");
    std::vector<PlacedWord> words;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it)
        words.push_back({(*it)[3].str(), std::stod((*it)[1].str()), std::stod((*it)[2].str())});
    return words;
}

// The right edges of the words that read `text`, in reading order.
std::vector<double> RightEdges(const std::vector<PlacedWord>& words, const std::string& text)
{
    std::vector<double> edges;
    for (const PlacedWord& word : words)
        if (word.text == text)
            edges.push_back(word.right);
    return edges;
}

// The bank list printed by the Qt printer to a PDF file, in the proportional report font.
class CodeListPdfOnScreen : public OnScreenWindow, public testing::Test {
protected:
    CodeListPdfOnScreen()
    {
        addAccount("BANK01", "Barclays Current", 1000);
        addAccount("CASH01", "Petty Cash", 50);
        core::TransactionFields cheque;
        cheque.Date = "10/Apr/2024";
        cheque.Reference = "CHQ100";
        cheque.Type = "PAY";
        cheque.Amount = core::MoneyOfPounds(70);
        // A payment of 70 from BANK01 takes its current balance from 1,000 to 930.
        cheque.Bank = "BANK01";
        cheque.Reconciled = true;
        core::AddTransaction(book, cheque, {});
        // 720 twips is half an inch for each margin.
        desk.Settings.LeftMargin = 720;
        desk.Settings.TopMargin = 720;
    }

    void addAccount(const std::string& code, const std::string& name, double startBalance)
    {
        core::BankAccountRecord account;
        account.Code = code;
        account.Name = name;
        account.DateOpened = "01/Apr/2024";
        account.StartBalance = core::MoneyOfPounds(startBalance);
        book.codes.ListBankAccounts.AddItem(core::FormatBankAccountLine(account));
    }

    FakeReportHost host;
    reports::ReportDesk desk{book, host, folder.path()};
};

TEST_F(CodeListPdfOnScreen, BalancesLineUpOnTheirRightEdgesWhateverTheirDigits)
{
    desk.PrintJobWindow().ShowJob("Bank Account Report", reports::BankCodesTag);
    ASSERT_TRUE(std::filesystem::exists(folder.path() / "out.pdf"));

    const std::vector<PlacedWord> words = PdfWords(folder.path() / "out.pdf");
    const std::vector<double> thousand = RightEdges(words, "1,000.00");
    const std::vector<double> current = RightEdges(words, "930.00");
    const std::vector<double> fifty = RightEdges(words, "50.00");
    ASSERT_EQ(thousand.size(), 1u);
    ASSERT_EQ(current.size(), 1u);
    // "50.00" appears twice because no transaction touches CASH01: its opening and its current
    // balance.
    ASSERT_EQ(fifty.size(), 2u);
    // The opening balances, then the current ones.
    EXPECT_NEAR(thousand[0], fifty[0], 0.5);
    EXPECT_NEAR(current[0], fifty[1], 0.5);
    // A gap over 50 points shows the two 50.00 sit in different columns, not one word found twice
    // in the same column.
    EXPECT_GT(fifty[1] - fifty[0], 50.0) << "two columns apart";
}

} // namespace
