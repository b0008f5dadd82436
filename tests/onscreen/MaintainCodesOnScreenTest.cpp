/*
 * Shows the code maintenance window on its bank page through the Qt layer and checks its layout,
 * then that New and Done reach their handlers. The fixture adds one bank account through
 * AddCodeLine before opening the page, so the list holds one row. MaintainCodes is built over a
 * report desk and a calendar, and the calendar's owner form is ended from design first.
 */
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <gtest/gtest.h>

#include "OnScreenWindow.h"
#include "core/CodeLines.h"
#include "core/CodeTableEdits.h"
#include "mainwindow/dialogs/Calendar.h"
#include "mainwindow/codes/MaintainCodes.h"
#include "reports/FakeReportHost.h"

namespace {

class MaintainCodesOnScreen : public OnScreenWindow, public testing::Test {
protected:
    MaintainCodesOnScreen()
    {
        mainWindow.endDesign();
        core::BankAccountRecord bank;
        bank.Code = "BANK1";
        bank.Name = "Current";
        bank.StartBalance = core::MoneyOfPounds(100);
        const std::string line = core::FormatBankAccountLine(bank);
        // The full formatted line goes to the list, and its first 27 characters go to the combo.
        core::AddCodeLine(book.messages, book.codes.ListBankAccounts, book.codes.ComboBank, line, line.substr(0, 27), 6);
        codes.OpenOnPage(core::CodeKind::Bank);
        codes.Show();
        settle();
    }

    platform::Form mainWindow{services, "Main"};
    mainwindow::Calendar calendar{book, mainWindow};
    FakeReportHost reportHost;
    reports::ReportDesk desk{book, reportHost};
    mainwindow::MaintainCodes codes{book, desk, calendar};
};

TEST_F(MaintainCodesOnScreen, TheBankPageShowsItsControlsAndTheTable)
{
    EXPECT_EQ(widget<QGroupBox>(codes.FrameAccount).title(), QStringLiteral("Bank Accounts"));
    EXPECT_TRUE(widget<QGroupBox>(codes.FrameAccount).isVisible());
    EXPECT_FALSE(widget<QGroupBox>(codes.FrameVAT).isVisible());
    const QAbstractItemModel& list = *widget<QListView>(codes.ListBankAccounts).model();
    ASSERT_EQ(list.rowCount(), 1);
    // Only the start of the row is compared, not the whole formatted line.
    EXPECT_TRUE(list.index(0, 0).data().toString().startsWith(QStringLiteral("BANK1  Current")));
    EXPECT_EQ(widget<QLineEdit>(codes.TextBankCode).maxLength(), 6);
    EXPECT_FALSE(widget<QLineEdit>(codes.TextBankCode).isEnabled()) << "disabled until New or a double-click";
    // Save being the default button means Enter on the page presses it.
    EXPECT_TRUE(widget<QPushButton>(codes.CmdSaveBank).isDefault());
}

TEST_F(MaintainCodesOnScreen, NewAndCloseReachTheirHandlers)
{
    widget<QPushButton>(codes.CmdNewBank).click();
    settle();
    EXPECT_TRUE(widget<QLineEdit>(codes.TextBankCode).isEnabled());
    // New opens an empty account whose start balance shows as 0.00.
    EXPECT_EQ(widget<QLineEdit>(codes.TextStartBal).text(), QStringLiteral("0.00"));
    widget<QPushButton>(codes.CmdDone).click();
    settle();
    EXPECT_FALSE(codes.Visible());
    // Done hides the window and its bank frame as well.
    EXPECT_FALSE(codes.FrameAccount.Visible());
}

} // namespace
