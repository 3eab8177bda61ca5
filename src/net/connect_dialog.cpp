/*
 * A modal dialog where the player picks the host or remote role, gives the host's address when
 * remote, and sets a port, then confirms with Connect. The two radio buttons switch the address
 * label's text, whether the address box can be edited and the Connect button's caption.
 * ConnectClicked checks a remote address, fills choice_ with the role, port and address, and
 * accepts. reject instead resets choice_. The machine's own addresses come from every network
 * interface and are turned into one text by HostAddressText.
 */
#include "connect_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkInterface>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "connect_rules.h"
#include "engine/platform.h"
#include "engine/text.h"

namespace cv {
namespace {

QLabel* NamedLabel(const char* name, const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setWordWrap(true);
  return l;
}

}  // namespace

std::vector<std::string> MachineAddresses() {
  std::vector<std::string> out;
  // Every interface address is taken, loopback ones included, in the order the system lists them.
  for (const QHostAddress& a : QNetworkInterface::allAddresses()) out.push_back(a.toString().toStdString());
  return out;
}

// HostAddressText decides which of the addresses is shown.
std::string ConnectDialog::GetIPAddress() { return HostAddressText(MachineAddresses()); }

ConnectDialog::ConnectDialog(Platform& platform, const std::string& playerName, std::function<void()> openHelp,
                             QWidget* parent)
    : QDialog(parent),
      platform_(platform),
      openHelp_(std::move(openHelp)),
      option1_(new QRadioButton(tr("You are the HOST player"), this)),
      option2_(new QRadioButton(tr("You are the REMOTE player"), this)),
      text2_(new QLineEdit(QStringLiteral("192.168.1.1 (example)"), this)),
      text3_(new QLineEdit(QStringLiteral("1001"), this)),
      label5_(NamedLabel("Label5", tr("Click CONNECT to get your IP ADDRESS"), this)),
      cmdConnect_(new QPushButton(tr("Connect"), this)) {
  setObjectName("frmConnect");
  setWindowTitle(tr("Corvalle Connection"));
  setModal(true);
  option1_->setObjectName("Option1");
  option2_->setObjectName("Option2");
  text2_->setObjectName("Text2");
  text2_->setToolTip(tr("The HOST must give you this number."));
  text3_->setObjectName("Text3");
  text3_->setToolTip(tr("Leave the PORT# alone, unless you have a problem!"));
  cmdConnect_->setObjectName("cmdConnect");
  auto* cancel = new QPushButton(tr("&Cancel"), this);
  cancel->setObjectName("cmdCancel");
  auto* help = new QPushButton(tr("&Help"), this);
  help->setObjectName("cmdHelp");

  auto* heading = NamedLabel("Label1", tr("Internet Play"), this);
  QFont big = heading->font();
  // The heading is bold, at 1.6 times the dialog's font size.
  big.setPointSizeF(big.pointSizeF() * 1.6);
  big.setBold(true);
  heading->setFont(big);
  auto* name = NamedLabel("lblPlayerName",
                          tr("Your online player name is: ") + "\n" + QString::fromStdString(playerName), this);
  name->setToolTip(tr("Change your player name before connecting."));
  auto* setup = NamedLabel("lblSetup",
                           tr("One player must act as Host for an Internet game. The other player should click the "
                              "Remote option and then enter in the IP Address that the Host player gives you."),
                           this);

  auto* grid = new QGridLayout;
  grid->addWidget(option1_, 0, 0);
  grid->addWidget(option2_, 1, 0);
  // The player name spans the first two rows, beside the two role buttons.
  grid->addWidget(name, 0, 1, 2, 1);
  grid->addWidget(label5_, 2, 0);
  grid->addWidget(NamedLabel("Label6", tr("PORT Number:"), this), 2, 1);
  grid->addWidget(text2_, 3, 0);
  grid->addWidget(text3_, 3, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdConnect_);
  buttons->addWidget(cancel);
  buttons->addWidget(help);
  auto* all = new QVBoxLayout(this);
  all->addWidget(heading, 0, Qt::AlignHCenter);
  all->addLayout(grid);
  all->addWidget(setup);
  all->addLayout(buttons);
  setMinimumWidth(460);

  // The dialog's load: host chosen, the address box waits for the remote choice.
  option1_->setChecked(true);
  // Host is the starting role, so the address box stays disabled until Remote is picked.
  text2_->setEnabled(false);
  connect(option1_, &QRadioButton::clicked, this, &ConnectDialog::ChooseHost);
  connect(option2_, &QRadioButton::clicked, this, &ConnectDialog::ChooseRemote);
  connect(cmdConnect_, &QPushButton::clicked, this, &ConnectDialog::ConnectClicked);
  connect(cancel, &QPushButton::clicked, this, &ConnectDialog::reject);
  // The help button does nothing when no help callback was given.
  connect(help, &QPushButton::clicked, this, [this] {
    if (openHelp_) openHelp_();
  });
}

void ConnectDialog::ChooseHost() {
  label5_->setText(tr("Click CONNECT to get your IP ADDRESS"));
  text2_->setEnabled(false);
  cmdConnect_->setText(tr("Connect"));
}

// Besides enabling the box, this gives it focus and selects its sample text, so the first
// keystroke replaces it.
void ConnectDialog::ChooseRemote() {
  label5_->setText(tr("Enter the Host's IP Address here:"));
  label5_->setVisible(true);
  text2_->setEnabled(true);
  SelectAddress();
  cmdConnect_->setText(tr("Ready to Connect"));
}

void ConnectDialog::SelectAddress() {
  text2_->setFocus();
  text2_->selectAll();
}

void ConnectDialog::ConnectClicked() {
  const std::string br(kCrLf);
  // Only a remote player's address is checked; a host skips the check and leaves choice_.hostIP as
  // it was.
  if (option2_->isChecked()) {
    const std::string a(Trim(text2_->text().toStdString()));
    // A rejected address keeps the dialog open, with the text selected for retyping, and leaves
    // choice_ unchanged.
    switch (CheckHostAddress(a)) {
      case AddressCheck::Invalid:
        platform_.MessageBox("That's not a valid IP Address." + br + br + "Please get your HOST'S IP Address." + br +
                                 "You need to enter it for the connection to be made.",
                             "Internet/LAN Game", MessageIcon::Critical);
        SelectAddress();
        return;
      case AddressCheck::Format:
        platform_.MessageBox("Not a valid number. Must be in the format:" + br + "xxx.xxx.xxx.xxx",
                             "Incorrect IP Address!", MessageIcon::Critical);
        SelectAddress();
        return;
      case AddressCheck::Ok: choice_.hostIP = a; break;
    }
  }
  choice_.go = true;
  // Once Connect is accepted, the role can no longer be changed.
  option1_->setEnabled(false);
  option2_->setEnabled(false);
  choice_.port = PortFromText(text3_->text().toStdString());
  // role is 1 for the host and 0 for the remote player.
  choice_.role = option1_->isChecked() ? 1 : 0;
  if (choice_.role == 1) label5_->setText(tr("WAIT... Your IP Address will appear when ready:"));
  accept();
}

void ConnectDialog::reject() {
  // Cancelling resets every field of choice_ to its default values before the dialog closes.
  choice_ = ConnectChoice{};
  QDialog::reject();
}

}  // namespace cv
