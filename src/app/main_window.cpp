/*
 * The board window owns the view, status bar, game, records, computer opponent, command handler
 * and chat, and ties the platform's callbacks to its own sound player and dialogs. Start runs
 * StartUp with starting_ set, so a quit request during the start only sets quitAtStart_, and each
 * later step checks it. While the computer plays, closeEvent sets game_.Closing, interrupts pauses
 * and refuses the close; CloseIfAsked, run after each user action, then closes. Otherwise ExitLeft
 * keeps the game, shuts the records and quits. Keys anywhere in the window reach KeyCommand
 * through an application-wide filter.
 */
#include "main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDesktopServices>
#include <QEventLoop>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QtMath>
#include <QUrl>
#include <QWindowStateChangeEvent>

#include "board/art_pictures.h"
#include "board/board_status_bar.h"
#include "board/board_view.h"
#include "board/menu_strip.h"
#include "commands/popup_menu.h"
#include "commands/tip_window.h"
#include "board/sound_events.h"
#include "board/sound_files.h"
#include "cardart/cls_dll.h"
#include "commands/about_dialog.h"
#include "commands/browser.h"
#include "records/match_dialog.h"
#include "records/name_dialog.h"
#include "records/resume_file.h"
#include "records/save_dialog.h"
#include "records/scores_dialog.h"
#include "engine/text.h"
#include "net/connect_dialog.h"
#include "net/connect_rules.h"
#include "key_codes.h"
#include "opponent/speed.h"
#include "opponent/speed_dialog.h"
#include "window_geometry.h"

namespace cv {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QSize ScreenPixels() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen the layout is sized for 1024 by 768.
  return screen ? screen->size() : QSize(1024, 768);
}

// The display does not run at 96 dots per inch.
bool LargeFontsDisplay() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Logical dots per inch are rounded first, so 95.8 still counts as 96.
  return screen && qRound(screen->logicalDotsPerInchX()) != 96;
}

}  // namespace

MainWindow::MainWindow(QtPlatform& platform, const std::string& appPath, bool inspectMode, QWidget* parent)
    : QMainWindow(parent),
      platform_(platform),
      // The view scales the board to the window, so the layout never needs the
      // large-font adjustments; it starts with the screen's and then suits the window.
      view_(new BoardView(LayoutBaseFor(ScreenPixels().width() * kTwipsPerPixel, false), this)),
      bar_(new BoardStatusBar(this)),
      game_(*view_, platform),
      records_(game_),
      computer_(game_),
      commands_(game_, records_, *this),
      chat_(new ChatWindow(game_, records_, platform, *this, this)) {
  setObjectName("frmPlay");
  setWindowTitle(tr("Corvalle"));
  setCentralWidget(view_);
  setStatusBar(bar_);
  game_.AppPath = appPath;
  game_.SetOpponent(&computer_);
  view_->SetStatusBar(bar_);
  view_->SetGame(&game_);
  view_->InspectMode = inspectMode;
  commands_.InspectMode = inspectMode;
  // A default only: callers may set cardArtDir before Start, where CreateCardArt reads it.
  cardArtDir = QCoreApplication::applicationDirPath();
  platform_.parent = this;
  // The platform plays sound through this window; the destructor clears these callbacks and parent
  // so the platform keeps no pointer into a destroyed window.
  platform_.playSound = [this](const std::string& path) { sound_.Play(Q(path)); };
  platform_.stopSound = [this] { sound_.Stop(); };
  connect(view_, &BoardView::dealClicked, this, &MainWindow::DealClicked);
  connect(view_, &BoardView::closeRequested, this, [this] { close(); });
  connect(view_, &BoardView::pointerOver, this, &MainWindow::PointerOver);
  connect(view_, &BoardView::pressedOn, this, &MainWindow::PressedOn);
  // Installed on the application, not just the window, so a key pressed on any child widget is
  // seen before that widget gets it.
  qApp->installEventFilter(this);
  // Placed from the board's size now; OpenDoor places it again, or restores the stored place, once
  // the pictures are loaded.
  PlaceFirstWindow();
}

void MainWindow::PlaceFirstWindow() {
  // Until a stored place says otherwise: as large as sits well on the screen, centred,
  // with room for the whole board above the status bar.
  const QSize board = view_->sceneRect().toAlignedRect().size();
  const int barHeight = bar_->sizeHint().height();
  const QRect avail = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                       : QRect(QPoint(0, 0), board + QSize(0, barHeight));
  // FirstWindowSize gives the size and alignedRect centres it in the available area; with no
  // screen, that area is the board plus the bar.
  setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, FirstWindowSize(avail.size(), board, barHeight), avail));
}

MainWindow::~MainWindow() {
  qApp->removeEventFilter(this);
  platform_.parent = nullptr;
  platform_.playSound = nullptr;
  platform_.stopSound = nullptr;
}

bool MainWindow::Start() {
  // starting_ changes what RequestClose does; it is cleared whatever StartUp returns.
  starting_ = true;
  const bool started = StartUp();
  starting_ = false;
  return started;
}

void MainWindow::RequestClose() {
  // After the start a request is an ordinary close, which closeEvent may refuse while a turn runs
  // and finish at the hand-over.
  if (!starting_) {
    close();
    // A quit signal asks only once: a close held back for the tutorial alone, with no
    // turn running to carry it out at the hand-over, is done now.
    if (!exited_ && !game_.ComputerBusy) close();
    return;
  }
  // Nothing is stored yet: the start notices the request after the message or dialog
  // open now, and nothing further waits for an answer.
  quitAtStart_ = true;
  // No close can happen yet. The start is told to stop, message boxes stop asking, pauses end, and
  // other windows, dialogs included, are dismissed, so StartUp reaches its next check.
  game_.Closing = true;
  platform_.StopAsking();
  platform_.InterruptPauses();
  CloseOtherWindows();
}

bool MainWindow::QuitDuringStart() {
  // Marks the window exited so Start's caller can tell a quit from a failure, and returns false
  // for StartUp to pass on.
  exited_ = true;
  records_.Close();
  CleanUpStuff();
  return false;
}

bool MainWindow::StartUp() {
  const QString appPath = Q(game_.AppPath);
  lock_ = std::make_unique<QLockFile>(appPath + "/.corvalle.lock");
  // tryLock(0) returns at once; only a lock held elsewhere (LockFailedError) stops the start, and
  // any other lock error lets it go on without the lock.
  lock_->setStaleLockTime(0);
  if (!lock_->tryLock(0) && lock_->error() == QLockFile::LockFailedError) {
    platform_.MessageBox("The game is already running. Please check the Windows Task Bar or Windows Task Manager.",
                         "", MessageIcon::Critical);
    exitWithoutWork_ = true;
    return false;
  }
  const std::string missing = std::string("Unable to start Corvalle!") + std::string(kCrLf) + std::string(kCrLf) +
                              "Files are missing.";
  // The start needs both the players file and a Ready open of the records; if either is missing,
  // the same message is shown.
  if (!QFileInfo::exists(appPath + "/Data/players.sav") || records_.Open() != Records::OpenResult::Ready) {
    platform_.MessageBox(missing, "", MessageIcon::Critical);
    exitWithoutWork_ = true;
    return false;
  }
  try {
    // The card-art library is loaded from cardArtDir; a CardArtError is shown with its number and
    // text, then the records are closed and the start ends.
    cards_ = CreateCardArt();
  } catch (const CardArtError& e) {
    platform_.MessageBox("Unexpected error while setting up Corvalle" + std::string(kCrLf) + "Error # " +
                             LeadingSpaceNumber(e.Number()) + " occurred: " + std::string(kCrLf) + e.what(),
                         "", MessageIcon::Critical);
    records_.Close();
    CleanUpStuff();
    exitWithoutWork_ = true;
    return false;
  }
  // quitAtStart_ is checked after each step that can show a message or dialog, since a quit signal
  // may arrive while it is open.
  if (quitAtStart_) return QuitDuringStart();
  if (const auto intro = DirectSoundPath(DirectSound::IntroAtStart, game_.prefs, game_.AppPath)) PlayFile(*intro);

  const QSize screen = ScreenPixels();
  // Only a warning: the start goes on below 800 pixels wide.
  if (screen.width() < 800) {
    std::string msg = "Corvalle was designed for a minimum 800x600 screen resolution." + std::string(kCrLf) +
                      "The game will not display properly on your monitor.";
    if (LargeFontsDisplay())
      msg += std::string(kCrLf) + std::string(kCrLf) +
             "Your Windows Display is set to use Large Fonts. This reduces your screen resolution to below 800x600." +
             std::string(kCrLf) +
             "To change your Windows Font setting go to the Windows Control Panel, Display icon, and click the "
             "Settings tab.";
    platform_.MessageBox(msg, "", MessageIcon::Critical);
  }
  if (quitAtStart_) return QuitDuringStart();
  OpenDoor();
  view_->RefreshBoard();
  game_.ClearBoard();
  view_->ShowLogo();
  show();
  // Seeded from the platform after the board is shown; a platform that returns a fixed seed makes
  // the coin tosses repeat.
  game_.rng.Seed(platform_.ClockSeed());
  // No player record yet counts as the first run: the name is asked for and the tutorial opened,
  // instead of offering a kept game.
  const bool firstRun = records_.players.PlayerRecord == 0;
  if (firstRun && !quitAtStart_) ShowNameDialog();
  if (quitAtStart_) return QuitDuringStart();
  // exited_ set while the dialog was open means the window has already shut down.
  if (exited_) return false;
  // An idle board offers the next deal, unless the game left last time goes on; a
  // newcomer is taught first.
  if (firstRun) ShowTutorial();
  // No deal button while the tutorial runs, since the tutorial handles the deal itself.
  view_->ShowDealButton(!game_.TutorialOn);
  if (!firstRun) OfferKeptGame(game_, records_);
  if (quitAtStart_) return QuitDuringStart();
  return !exited_;
}

void MainWindow::OpenDoor() {
  SetUpSounds(game_.AppPath);
  view_->SetCardStyleLoader([this](const Preferences& p, BoardPictures& pictures) { LoadCardStyles(p, pictures); });
  view_->SetPictures(PicturesFromArt(store_));
  // SpeedDelay follows the stored speed before any game starts.
  game_.SpeedDelay = SpeedSeconds(game_.prefs.SpeedIndex);
  view_->ApplyPreferences(game_.prefs);
  view_->ApplyPileImages();
  // The stored window place is read from the program record of the players file.
  const ProgramRec program = DecodeProgramRec(records_.players.file().Read(11));
  const QSize screen = ScreenPixels();
  const WindowGeometry& w = program.window;
  // Stored places are in twips and are converted to pixels with kTwipsPerPixel; a place that fails
  // SensibleWindow for this screen is ignored.
  if (SensibleWindow(w, screen.width() * kTwipsPerPixel, screen.height() * kTwipsPerPixel)) {
    setWindowState(Qt::WindowNoState);
    setGeometry(w.left / kTwipsPerPixel, w.top / kTwipsPerPixel, w.width / kTwipsPerPixel, w.height / kTwipsPerPixel);
  } else {
    PlaceFirstWindow();  // now that the structure's pictures tell how far the board reaches
  }
  // The board starts idle, with no game running.
  game_.GameOver = true;
}

void MainWindow::LoadCardStyles(const Preferences& prefs, BoardPictures& pictures) {
  // Without a card-art library nothing is loaded and the pictures are left as they are.
  if (!cards_) return;
  try {
    cards_->GetCardFaces(prefs.FaceStyle, store_);
    cards_->GetCardBacks(prefs.BackStyle, store_);
  } catch (const CardArtError&) {
    // A style the library cannot give: the built-in pictures stay.
  }
  // Runs even after a failed style, so the pictures get whatever the store holds.
  TakeCardPictures(store_, pictures);
}

std::optional<WindowGeometry> MainWindow::CurrentGeometry() const {
  // A minimised window stores no place and a maximised one a default WindowGeometry; otherwise the
  // pixel rectangle is stored in twips, as height, left, top and width.
  if (isMinimized()) return std::nullopt;
  if (isMaximized()) return WindowGeometry{};
  const QRect g = geometry();
  return WindowGeometry{g.height() * kTwipsPerPixel, g.left() * kTwipsPerPixel, g.top() * kTwipsPerPixel,
                        g.width() * kTwipsPerPixel};
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The menu list is closed first, whether or not the close goes ahead.
  if (menu_) menu_->close();
  // After ExitLeft, QuitDuringStart or a failed start, the close is accepted with no further work;
  // ExitLeft(0) relies on this when it calls close().
  if (exitWithoutWork_ || exited_) {
    event->accept();
    return;
  }
  // A game of the tutorial is not kept for the next start.
  tutorialAtClose_ = tutorialAtClose_ || game_.TutorialOn;
  if (game_.ComputerBusy) {
    // The turn under way ends first; the board closes at the hand-over.
    if (tip_) tip_->close();
    game_.Closing = true;
    platform_.InterruptPauses();
    event->ignore();
    return;
  }
  // No turn runs: an open tutorial lets its wait go and the board closes now.
  if (tip_) tip_->close();
  // Mode 1: the close is already under way, so ExitLeft does not call close() again.
  ExitLeft(1);
  event->accept();
}

void MainWindow::ExitLeft(int mode) {
  chat_->ExitOnline();  // the peer is told before the files close
  // Set before the records shut, so a close event raised meanwhile is simply accepted.
  exited_ = true;
  game_.Closing = true;
  // Cleared so that CloseIfAsked and RequestClose treat no turn as running.
  game_.ComputerBusy = false;
  KeepGameOnClose(game_, records_, tutorialAtClose_);
  records_.Shutdown(CurrentGeometry());
  CleanUpStuff();
  if (mode == 0) close();
}

void MainWindow::CleanUpStuff() {
  if (!game_.prefs.SoundsOff()) sound_.Stop();
  CleanUpSounds(game_.AppPath);
  CloseOtherWindows();
  // Asks the application's event loop to end.
  QCoreApplication::quit();
}

void MainWindow::CloseOtherWindows() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w == this || !w->isVisible()) continue;
    // A dialog may refuse an ordinary close (the first player's name); the program's end
    // does not ask.
    if (auto* dialog = qobject_cast<QDialog*>(w))
      dialog->done(QDialog::Rejected);
    else
      w->close();
  }
}

void MainWindow::CloseIfAsked() {
  // Called after each user action: a close asked for while a turn ran is carried out now that the
  // action has returned.
  if (!game_.Closing || exited_) return;
  // Cleared first, or closeEvent would refuse the close again.
  game_.ComputerBusy = false;
  close();
}

void MainWindow::DealClicked() {
  view_->ShowDealButton(false);
  // During the tutorial, the tutorial decides how the deal goes.
  if (game_.TutorialOn && tip_)
    tip_->tutorial().DealClicked();
  else
    game_.NewGame();
  CloseIfAsked();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* w = qobject_cast<QWidget*>(watched);
    // Only keys for this window or its children are taken, and only before exit; returning true
    // keeps the widget from seeing the key.
    if (w && (w == this || isAncestorOf(w)) && !exited_) {
      const auto* key = static_cast<QKeyEvent*>(event);
      KeyCommand(*key);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) {
    // The board's clock is told of minimising and restoring, and gets the game's start for the
    // restore.
    if (isMinimized())
      view_->clock().Minimized(platform_.Now());
    else
      view_->clock().Restored(platform_.Now(), game_.GameStart);
    if (menu_) menu_->close();
    // The tutorial window follows the board into and out of the minimised state.
    if (tip_ && game_.TutorialOn) tip_->setVisible(!isMinimized());
  }
  QMainWindow::changeEvent(event);
}

void MainWindow::PanelHide() {
  view_->ShowPanel(false);
  if (menu_) menu_->close();
}

void MainWindow::HidePanel() { view_->ShowPanel(false); }

bool MainWindow::PanelVisible() const { return view_->PanelShown(); }

void MainWindow::PointerOver(const QString& element, QPointF local) {
  if (view_->PanelShown()) {
    // With the panel shown, the menu list closes when the pointer is on the panel within 10 units
    // of its left edge or 23 of its top.
    if (element == "picPanel" && menu_ && (local.x() < 10 || local.y() < 23)) menu_->close();
    return;
  }
  const int top = qFloor(view_->sceneRect().top());
  // The panel opens for any of three: the bare board within 5 units of the scene's top and left of
  // the board's width less 100; the menu image; or the top image above 82 in the wide layout.
  const bool show = (element.isEmpty() && local.y() < top + 5 && local.x() < view_->layout().board.width() - 100) ||
                    element == "imgMenu" || (element == "imgTop" && local.y() < 82 && view_->Wide());
  if (!show) return;
  view_->ShowPanel(true);
  if (const auto sound = DirectSoundPath(DirectSound::MenuOpen, game_.prefs, game_.AppPath)) PlayFile(*sound);
}

void MainWindow::PressedOn(const QString& element, QPointF local) {
  if (element == "picPanel") {
    StripPress(local);
    return;
  }
  // A press on the bare board arms the keys.
  if (element.isEmpty()) commands_.KeysArmed = true;
  if (element == "imgLogo") view_->Element("imgLogo")->hide();
  if (view_->PanelShown() && (element.isEmpty() || element == "imgLogo" || element == "imgStairs" ||
                              element == "lblMessage" || element == "lblTurn"))
    PanelHide();
}

void MainWindow::StripPress(QPointF local) {
  const int x = static_cast<int>(local.x()), y = static_cast<int>(local.y());
  // Presses during a deal or outside the title band do nothing.
  if (game_.Dealing || !InTitleBand(y)) return;
  const int title = static_cast<int>(MenuTitleAt(x));
  if (menu_) menu_->close();
  if (title == 0) return;
  if (const auto click = DirectSoundPath(DirectSound::MenuClick, game_.prefs, game_.AppPath)) PlayFile(*click);
  if (title == kGameMenu && game_.netState != 0) {
    platform_.MessageBox("Use the Internet Menu during Internet games", "Linmora Online", MessageIcon::Information);
    return;
  }
  // The internet menu is ignored offline when state.Turn is above 1.
  if (title == kInternetMenu && game_.state.Turn > 1 && game_.netState == 0) return;

  auto* menu = new PopupMenu(title, MenuEntries(title, commands_.CurrentMenuState()), QPixmap(), this,
                             {view_->transform().m11(), game_.prefs.SoundTheme == 1});
  menu_ = menu;
  menu->soundMode = game_.prefs.SoundMode;
  // Directly under the pressed title.
  static constexpr int kTitleLeft[] = {0, 31, 195, 348, 500};
  const QGraphicsObject* strip = view_->Element("picPanel");
  // kTitleLeft gives each title's left edge on the strip, indexed by title; the list is placed at
  // that edge's foot, mapped to screen coordinates.
  const QPointF under = strip->mapToScene(QPointF(kTitleLeft[title], strip->boundingRect().height()));
  menu->move(view_->GlobalFromScene(under));
  bool chosen = false;
  int index = 0, soundMode = game_.prefs.SoundMode, webChoice = 0;
  // The list is waited on in a nested event loop, so this function returns only after a choice or
  // a dismissal; the results are copied when closed fires.
  QEventLoop wait;
  connect(menu, &PopupMenu::closed, &wait, [&] {
    chosen = menu->chosen();
    index = menu->index();
    soundMode = menu->soundMode;
    webChoice = menu->webChoice;
    wait.quit();
  });
  // Cleared before showing, so MenuChosen is true only for a choice made in this list.
  commands_.MenuChosen = false;
  menu->show();
  wait.exec();  // the board stays alive while the list is open
  if (chosen) {
    commands_.MenuChosen = true;
    commands_.MenuNumber = title;
    commands_.MenuIndex = index;
    commands_.WebChoice = webChoice;
    // The sound mode changed inside the list is stored only for the options menu's first entry.
    if (title == kOptionsMenu && index == 1) game_.prefs.SoundMode = static_cast<int16_t>(soundMode);
    commands_.MenuChoice();
  }
  // Reset afterwards so no later command sees this menu as current.
  commands_.MenuNumber = 0;
  commands_.MenuIndex = 0;
  CloseIfAsked();
}

void MainWindow::ShowSpeedDialog() {
  // The dialog stores the player's settings through the callback.
  SpeedDialog dialog(game_, [this] { records_.players.StorePlayerSettings(); }, this);
  dialog.exec();
}

void MainWindow::SetStructure(int key) { game_.prefs.Structure = static_cast<int16_t>(view_->ChangeStructure(key)); }

void MainWindow::StepBackground(int key) {
  view_->StepBackground(key);
  if (game_.netState != 0) chat_->TileBackground();  // the chat wears the board's background
}

void MainWindow::ToggleStatusBar() {
  bar_->setVisible(!bar_->isVisible());
  SizeStatusBar();
}

bool MainWindow::StatusBarVisible() const { return bar_->isVisible(); }

void MainWindow::SizeStatusBar() { bar_->updateGeometry(); }

std::string MainWindow::InputBox(const std::string& prompt) {
  return QInputDialog::getText(this, tr("Corvalle"), Q(prompt)).toStdString();
}

void MainWindow::PlayFile(const std::string& path) { sound_.Play(Q(path)); }

void MainWindow::KeyCommand(const QKeyEvent& event) {
  // Keys the game has no use for still count as the first key that arms the others.
  commands_.KeyCommand(GameKeyCode(event.key()), GameShiftState(event.modifiers()));
  CloseIfAsked();
}

std::optional<int16_t> MainWindow::AskMatchTarget() {
  MatchDialog dialog(records_.match, platform_, this);
  dialog.exec();
  if (dialog.DialogCancelled() || !records_.match.MatchOn) return std::nullopt;
  return records_.match.MatchPoints;
}

void MainWindow::ShowNameDialog() {
  NameDialog dialog(game_, records_, this, this);
  dialog.exec();
  view_->RefreshBoard();
  game_.ClearBoard();
  view_->ShowDealButton(true);
}

std::optional<SaveChoice> MainWindow::ShowSaveDialog(int mode) {
  SaveDialog dialog(game_, records_, mode, commands_.InspectMode, this);
  dialog.exec();
  // networkRestore_ is recorded even when the dialog is cancelled; RunRestoreDialog combines it
  // with the cancel flag.
  networkRestore_ = mode == SaveDialog::kRestore && dialog.NetworkRestore();
  // A slot of 0 counts as no choice.
  if (dialog.DialogCancelled() || dialog.SaveSlot() == 0) return std::nullopt;
  return SaveChoice{dialog.SaveSlot(), dialog.SaveLabel()};
}

void MainWindow::ShowScores() {
  // Without blocking the board: the scores stay open beside the game.
  auto* dialog = new ScoresDialog(game_, records_, this);
  // Deletes itself when closed; the window keeps no pointer to it.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->show();
}

void MainWindow::ShowOptionsDialog() {
  // The dialog hands the board its keys, F6 among them: one Preferences at a time.
  if (options_) {
    options_->activateWindow();
    return;
  }
  OptionsDialog dialog(game_, *this, this);
  options_ = &dialog;
  dialog.exec();
}

std::unique_ptr<clsDLL> MainWindow::CreateCardArt() {
  return std::make_unique<clsDLL>(cardArtDir);
}

QImage MainWindow::CurrentBackground() { return view_->BackgroundPicture(); }

bool MainWindow::SelectBackground(const std::string& name) { return view_->SelectBackground(name); }

void MainWindow::ShowAbout() {
  AboutDialog dialog(platform_, game_.AppPath, this);
  dialog.exec();
}

void MainWindow::OpenManual() { LaunchBrowser(platform_, ManualUrl(game_.AppPath)); }

void MainWindow::OpenWebSite(int choice) {
  // The addresses a friend may connect to are this machine's own: no web page needed.
  if (choice == 2) {
    platform_.MessageBox(AddressListText(MachineAddresses()), "IP Address Check", MessageIcon::Information);
    return;
  }
  LaunchBrowser(platform_, ManualUrl(game_.AppPath));
}

void MainWindow::OpenConnectHelp() { LaunchBrowser(platform_, ManualUrl(game_.AppPath, "Connect")); }

bool MainWindow::RunRestoreDialog(bool& secureSave) {
  // Cleared first so only the dialog run by this command can set it.
  networkRestore_ = false;
  commands_.GameCommand(5);
  const bool cancelled = commands_.DialogCancelled;
  commands_.DialogCancelled = false;
  // Secure save only for a network restore that was not cancelled.
  secureSave = !cancelled && networkRestore_;
  return !cancelled;
}

void MainWindow::AddBackground() {
  const QString folder = Q(game_.AppPath) + "/backgrounds";
  const QString file = QFileDialog::getOpenFileName(this, tr("Add Background Picture"), folder,
                                                    tr("Pictures (*.jpg *.gif *.bmp *.JPG *.GIF *.BMP)"));
  if (file.isEmpty()) return;
  const QFileInfo info(file);
  const QString title = info.fileName();
  // Compared without case, so a picture already in the folder is not copied onto itself.
  if (info.absoluteFilePath().toUpper() != (folder + "/" + title).toUpper()) {
    // Copied beside the target first, so a failed copy never costs the picture there.
    const QString target = folder + "/" + title, part = target + ".part";
    QFile::remove(part);
    // Copy to .part, remove the old target, then rename; any failing step removes the part and
    // shows the error.
    if (!QFile::copy(file, part) || (QFile::exists(target) && !QFile::remove(target)) || !QFile::rename(part, target)) {
      QFile::remove(part);
      platform_.MessageBox("Here's the problem:" + std::string(kCrLf) + "Error  75" + std::string(kCrLf) +
                               ": Path/File access error (" + target.toStdString() + ")",
                           "", MessageIcon::Exclamation);
      return;
    }
  }
  view_->ShowAddedBackground(title.toStdString());
}

void MainWindow::SetupInternet() {
  chat_->SetupInternet();
  CloseIfAsked();
}

void MainWindow::NetRecoverGame(bool restart) {
  // Set before the recovery so that it runs with this restart flag.
  chat_->net().NetRestart = restart;
  chat_->net().NetRecoverGame();
}

void MainWindow::ShowTutorial() {
  // The tip window is made once and reused by later tutorials.
  if (!tip_) tip_ = std::make_unique<TipDialog>(game_, records_.saved, *this, this);
  // Below the computer's piles, which the tutorial points at.
  const QRect stock = PileRect(view_->layout(), {PileKind::Opponent, kStock});
  tip_->Open(view_->GlobalFromScene(QPointF(stock.left(), stock.bottom() + 3)).y());
  // A maximised, full-screen or screenless window is not moved beside the tip.
  if (isMaximized() || isFullScreen() || !screen()) return;
  // A window's position is that of its frame.
  move(BoardLeftBesideTip(frameGeometry(), tip_->frameGeometry().left(), screen()->availableGeometry()), y());
}

void MainWindow::EnablePile(PileKind kind, int index) { view_->EnablePile(kind, index); }

void MainWindow::ShowTip(bool visible) { view_->ShowTip(visible); }

void MainWindow::PointUpAt(int opponentPile) { view_->PointUpAt(opponentPile); }

void MainWindow::SetMessageFontSize(int points) { view_->SetMessageFontSize(points); }

}  // namespace cv
