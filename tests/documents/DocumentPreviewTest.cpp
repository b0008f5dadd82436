/*
 * Previews filled templates through PreviewDocument and PreviewMailMergeLetter, then checks the
 * hand-over file and the program started on it. With the default output the filled template is
 * written as one template block and BILLPANE.EXE is started on it. With the Notepad output the
 * document is written as plain text and compared byte for byte with hand-written files. Started
 * programs and messages are read back from the scripted services.
 */
#include <string>
#include <vector>

#include "DocumentTest.h"
#include "core/TemplateRecord.h"
#include "datafile/TemplateBlock.h"
#include "documents/DocumentPreview.h"
#include "runtime/TextFile.h"
#include "support/FileBytes.h"

namespace {

class DocumentPreviewTest : public DocumentTest {
protected:
    // The kind is both the template's index in the book and the kind passed on; onShow is the
    // transaction filled in.
    void preview(int kind) { documents::PreviewDocument(desk, book.Templates[static_cast<std::size_t>(kind)], kind, onShow); }

    std::vector<std::string> startedCommands() const
    {
        std::vector<std::string> commands;
        for (const auto& started : services.startedPrograms())
            commands.push_back(started.commandLine);
        return commands;
    }

    // The filled template the viewer was started on, read back from the hand-over file.
    core::TemplateRecord handedOver() const
    {
        // Reads the file at reportPath back as one template block, as the viewer gets it.
        core::TemplateRecord document;
        runtime::TextReader file(reportPath());
        datafile::ReadTemplateBlock(file, document);
        return document;
    }

    // The plain-text documents were written by hand, line by line, for the fixture's invoice 000123.
    static std::string golden(const std::string& name)
    {
        return readBytes(std::filesystem::path(QB_TEST_DATA) / "documents" / name);
    }
};

TEST_F(DocumentPreviewTest, TheViewerGetsTheFilledTemplateUnderTheKindsName)
{
    preview(core::SimpleInvoice);

    EXPECT_EQ(startedCommands(), (std::vector<std::string>{"BILLPANE.EXE"}));
    // The hand-over holds exactly one template block, no more.
    EXPECT_EQ(reportLines().size(), static_cast<std::size_t>(datafile::TemplateBlockLineCount));
    const core::TemplateRecord document = handedOver();
    EXPECT_EQ(document.Name, "Simple Invoice");
    EXPECT_EQ(document.Objects[1].Text, "     117.50");
    EXPECT_EQ(document.Objects[4].Text, "2 Low Road\r\nYork");
    EXPECT_EQ(document.Objects[6].Text, "Thank you");
    // Fields are filled only in the handed-over copy: the book's template keeps its "~TG" field
    // and its own name, while the copy takes the kind's name.
    EXPECT_EQ(book.Templates[core::SimpleInvoice].Objects[1].Text, "~TG");
    EXPECT_EQ(book.Templates[core::SimpleInvoice].Name, "My Invoice");
    EXPECT_TRUE(services.messageBoxes().empty());
}

TEST_F(DocumentPreviewTest, TheMailMergeLetterIsNamedAfterItsCustomer)
{
    book.Templates[core::MailMergeLetter] = book.Templates[core::SimpleInvoice];
    book.Templates[core::MailMergeLetter].Objects[2].Text = "~CN";
    // The customer code is a six-character field, so "ACM" appears padded with three spaces in the
    // letter's name, and the transaction field "~TG" is left unfilled.
    documents::PreviewMailMergeLetter(desk, book.Templates[core::MailMergeLetter], core::FixedText<6>("ACM"));
    EXPECT_EQ(startedCommands(), (std::vector<std::string>{"BILLPANE.EXE"}));
    const core::TemplateRecord document = handedOver();
    EXPECT_EQ(document.Name, "Mail Merge Customer ACM   ");
    EXPECT_EQ(document.Objects[1].Text, "~TG");
}

TEST_F(DocumentPreviewTest, AMissingViewerIsReportedAndTheDocumentStaysWritten)
{
    // The failed start is reported as "File not found" only after the file is written, so the
    // whole block is still there.
    services.setStartProgramResult(false);
    services.answerMessageBox(platform::Answer::OK);
    preview(core::SimpleInvoice);
    EXPECT_EQ(services.messageTexts(),
              (std::vector<std::string>{"Error while attempting to preview document : File not found"}));
    EXPECT_EQ(reportLines().size(), static_cast<std::size_t>(datafile::TemplateBlockLineCount));
}

TEST_F(DocumentPreviewTest, AnUnwritableHandOverStartsNoViewer)
{
    // A folder at the hand-over path makes writing the file fail; one message reports it, and no
    // viewer starts.
    std::filesystem::create_directory(reportPath());
    services.answerMessageBox(platform::Answer::OK);
    preview(core::SimpleInvoice);
    EXPECT_TRUE(services.startedPrograms().empty());
    ASSERT_EQ(services.messageTexts().size(), 1u);
}

TEST_F(DocumentPreviewTest, WithAnEditorChosenTheInvoiceIsPlainText)
{
    // With Notepad chosen, the document is written as plain text to QB.TXT and the editor is
    // started on that file.
    host.output = reports::ReportOutput::Notepad;
    preview(core::SimpleInvoice);
    EXPECT_EQ(startedCommands(), (std::vector<std::string>{"Notepad.exe QB.TXT"}));
    EXPECT_EQ(readBytes(reportPath()), golden("simple-invoice.txt"));
}

TEST_F(DocumentPreviewTest, AMultiLineInvoiceListsItsSplits)
{
    host.output = reports::ReportOutput::Notepad;
    // Amounts are in pence: 70.00 net and 7.45 VAT under the split VAT code, with the fixture's
    // two splits as the lines.
    onShow.VAT = "SPL Split";
    onShow.VATAmount = core::Money::FromPence(745);
    onShow.Amount = core::Money::FromPence(7000);
    onShow.Splits = twoSplits();
    preview(core::MultiLineInvoice);
    EXPECT_EQ(readBytes(reportPath()), golden("multi-line-invoice.txt"));
}

TEST_F(DocumentPreviewTest, ARemittanceAdviceOfANegativeAmountShowsItsSize)
{
    host.output = reports::ReportOutput::Notepad;
    // A negative amount of 117.50 with 17.50 VAT; the golden file holds how the advice prints that
    // size.
    onShow.Amount = core::Money::FromPence(-11750);
    onShow.VAT = "SPL Split";
    onShow.VATAmount = core::Money::FromPence(1750);
    preview(core::RemittanceAdvice);
    EXPECT_EQ(readBytes(reportPath()), golden("remittance-advice.txt"));
}

} // namespace
