/*
 * Tests ConnectDialog through its child widgets, found by object name with the Control and Click
 * helpers. A RecordingPlatform collects each message box as "title|text". The fixture builds one
 * dialog per test for the player "Ann", with a help callback that counts presses. The tests cover
 * the opening texts, switching between host and remote, rejected addresses, the Choice left by
 * Connect, both ways to cancel, and the host's address transcript.
 */
#include "net/connect_dialog.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "support/fakes.h"
#include "support/widgets.h"

namespace cv {
namespace {

using test::Click;
using test::Control;

class ConnectDialogTest : public ::testing::Test {
 protected:
  // The help callback only increments helps, so a test can count cmdHelp clicks.
  ConnectDialogTest() : dialog(platform, "Ann", [this] { ++helps; }) {}

  void TypeAddress(const QString& text) { Control<QLineEdit>(dialog, "Text2")->setText(text); }

  test::RecordingPlatform platform;
  int helps = 0;
  // Members are built in declaration order, so platform and helps exist before dialog's
  // constructor uses them.
  ConnectDialog dialog;
};

TEST_F(ConnectDialogTest, OpensAsHostWithItsTexts) {
  EXPECT_EQ(dialog.windowTitle(), "Corvalle Connection");
  EXPECT_TRUE(Control<QRadioButton>(dialog, "Option1")->isChecked());
  EXPECT_FALSE(Control<QLineEdit>(dialog, "Text2")->isEnabled());
  EXPECT_EQ(Control<QLineEdit>(dialog, "Text2")->text(), "192.168.1.1 (example)");
  EXPECT_EQ(Control<QLineEdit>(dialog, "Text3")->text(), "1001");
  EXPECT_EQ(Control<QLabel>(dialog, "lblPlayerName")->text(), "Your online player name is: \nAnn");
  EXPECT_EQ(Control<QLabel>(dialog, "Label5")->text(), "Click CONNECT to get your IP ADDRESS");
  EXPECT_EQ(Control<QLineEdit>(dialog, "Text3")->toolTip(), "Leave the PORT# alone, unless you have a problem!");
  Click(dialog, "cmdHelp");
  EXPECT_EQ(helps, 1);
}

TEST_F(ConnectDialogTest, RemoteThenHostDisablesTheAddressAgain) {
  Click(dialog, "Option2");
  EXPECT_TRUE(Control<QLineEdit>(dialog, "Text2")->isEnabled());
  EXPECT_EQ(Control<QPushButton>(dialog, "cmdConnect")->text(), "Ready to Connect");
  EXPECT_EQ(Control<QLabel>(dialog, "Label5")->text(), "Enter the Host's IP Address here:");
  // Choosing remote selects the whole example text in the address box.
  EXPECT_EQ(Control<QLineEdit>(dialog, "Text2")->selectedText(), "192.168.1.1 (example)");
  Click(dialog, "Option1");
  EXPECT_FALSE(Control<QLineEdit>(dialog, "Text2")->isEnabled());
  EXPECT_EQ(Control<QPushButton>(dialog, "cmdConnect")->text(), "Connect");
  EXPECT_EQ(Control<QLabel>(dialog, "Label5")->text(), "Click CONNECT to get your IP ADDRESS");
}

TEST_F(ConnectDialogTest, BadAddressesKeepTheDialogOpen) {
  struct Case {
    const char* typed;
    const char* box;
  };
  // The dialog must be shown, or isVisible could not tell whether Connect closed it.
  dialog.show();
  Click(dialog, "Option2");
  // The blank and 16-character addresses get the generic box and "10.0.0" gets the format box, the
  // same split as CheckHostAddress's Invalid and Format results.
  for (const Case& c : {Case{"   ", "Internet/LAN Game|That's not a valid IP Address."},
                        Case{"1234567890123456", "Internet/LAN Game|That's not a valid IP Address."},
                        Case{"10.0.0", "Incorrect IP Address!|Not a valid number. Must be in the format:\r\n"
                                       "xxx.xxx.xxx.xxx"}}) {
    platform.boxes.clear();
    TypeAddress(c.typed);
    Click(dialog, "cmdConnect");
    ASSERT_EQ(platform.boxes.size(), 1u) << c.typed;
    // rfind(prefix, 0) == 0 checks only that the box starts with the expected title and text.
    EXPECT_EQ(platform.boxes[0].rfind(c.box, 0), 0u) << platform.boxes[0];
    EXPECT_TRUE(dialog.isVisible()) << c.typed;
    EXPECT_FALSE(dialog.Choice().go);
    // After a rejected address the role buttons stay enabled; a successful Connect disables them.
    EXPECT_TRUE(Control<QRadioButton>(dialog, "Option1")->isEnabled());
  }
}

TEST_F(ConnectDialogTest, ConnectGivesRoleAddressAndPort) {
  struct Case {
    bool remote;
    const char* address;
    const char* port;
    int role;
    const char* hostIP;
    int portNumber;
  };
  // As remote, the address is trimmed and "2500" becomes port 2500. As host, role is 1, the typed
  // address is dropped, and "abc" gives port 0 without any box.
  for (const Case& c : {Case{true, "  10.0.0.7 ", "2500", 0, "10.0.0.7", 2500},
                        Case{false, "ignored", "abc", 1, "", 0}}) {
    test::RecordingPlatform p;
    // A null help callback is accepted when help is never clicked.
    ConnectDialog d(p, "Ann", nullptr);
    d.show();
    if (c.remote) Click(d, "Option2");
    Control<QLineEdit>(d, "Text2")->setText(c.address);
    Control<QLineEdit>(d, "Text3")->setText(c.port);
    Click(d, "cmdConnect");
    EXPECT_TRUE(p.boxes.empty());
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(d.Choice().go);
    EXPECT_EQ(d.Choice().role, c.role);
    EXPECT_EQ(d.Choice().hostIP, c.hostIP);
    EXPECT_EQ(d.Choice().port, c.portNumber);
    EXPECT_FALSE(Control<QRadioButton>(d, "Option2")->isEnabled());
  }
}

TEST_F(ConnectDialogTest, CancelAndTheCloseBoxBothCancel) {
  dialog.show();
  Click(dialog, "cmdCancel");
  EXPECT_FALSE(dialog.Choice().go);
  EXPECT_FALSE(dialog.isVisible());
  // A second dialog checks that the window's close box leaves the same cancelled Choice as
  // cmdCancel.
  ConnectDialog other(platform, "Ann", nullptr);
  other.show();
  other.close();
  EXPECT_FALSE(other.Choice().go);
  EXPECT_FALSE(other.isVisible());
}

TEST(MachineAddresses, TheHostTranscriptListsEachAddress) {
  const std::vector<std::string> all = MachineAddresses();
  ASSERT_FALSE(all.empty());  // the loopback at least
  const std::string text = ConnectDialog::GetIPAddress();
  // Each machine address must appear right after a CRLF in the transcript.
  for (const std::string& a : all) EXPECT_NE(text.find("\r\n" + a), std::string::npos) << a;
}

}  // namespace
}  // namespace cv
