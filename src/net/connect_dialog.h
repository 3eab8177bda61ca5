#pragma once
#include <QDialog>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace cv {

class Platform;

// Every address of this machine's network interfaces, in the order the system lists them.
std::vector<std::string> MachineAddresses();

// What the player chose in the connection dialog.
struct ConnectChoice {
  bool go = false;  // Connect accepted (netState 99); false when cancelled
  int role = 1;     // 1 host, 0 remote
  std::string hostIP;
  int port = 0;
};

// frmConnect: host or remote, the host's address and the port.
class ConnectDialog : public QDialog {
 public:
  ConnectDialog(Platform& platform, const std::string& playerName, std::function<void()> openHelp,
                QWidget* parent = nullptr);

  const ConnectChoice& Choice() const { return choice_; }
  // The host's transcript: where to find the addresses to pass on, and the addresses.
  static std::string GetIPAddress();

 protected:
  void reject() override;

 private:
  void ChooseHost();
  void ChooseRemote();
  void ConnectClicked();
  void SelectAddress();

  Platform& platform_;
  std::function<void()> openHelp_;
  ConnectChoice choice_;
  QRadioButton* option1_;
  QRadioButton* option2_;
  QLineEdit* text2_;
  QLineEdit* text3_;
  QLabel* label5_;
  QPushButton* cmdConnect_;
};

}  // namespace cv
