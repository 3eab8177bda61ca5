/*
 * Implements the game's Table on a Qt graphics view: each call turns into changes to the items of
 * one BoardScene, which the view scales to fit its window. Game state reaches the piles through
 * RefreshBoard and Game::ShowCard. Preferences reach the board through ApplyPreferences, which
 * sets the card art, the structure pictures, the background and the label styles. Resizing goes
 * through ChooseLayout and Relayout and then FitBoard. A mouse press on an enabled pile goes to
 * MousePlay; other pointer activity is sent out as the pointerOver and pressedOn signals. The
 * moving_ flag and the mouse capture stop a layout change while a picture flies or a drag is held.
 */
#include "board/board_view.h"

#include <QScreen>
#include <QGraphicsProxyWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "board/appearance.h"
#include "board/board_fit.h"
#include "board/board_status_bar.h"
#include "board/card_viewer.h"
#include "board/flight.h"
#include "board/mouse_play.h"
#include "engine/text.h"
#include "opponent/speed.h"

namespace cv {
namespace {

// RefreshBoard passes this as the last argument to Game::ShowCard for a pile whose top card is 0;
// its other calls there pass 0.
constexpr int kEmptyMode = 88;
// Steps of a moving picture come due this far apart: the default 45 steps take about
// a tenth of a second and the smoothest setting (250) about half a second, while the
// flight's length is still set by its number of steps.
constexpr double kStepSeconds = 1.0 / 400.0;
// MoveAlong multiplies differences of the platform's Now() by this to get seconds.
constexpr double kSecondsPerDay = 86400.0;
// The fill of a marked card frame in ShowFrameMarker; an invalid QColor clears the fill.
const QColor kMarkedFrame(255, 215, 0);

// Converts using the view's explicit length, so the string_view needs no terminating null.
QString Text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Draws the picture of that name afresh; none without a drawing.
PictureDrawer DrawerFor(const NamedDrawer& draw, std::string name) {
  // No named drawer gives an empty PictureDrawer, which callers test with `if (tip)`. The lambda
  // owns its own copy of the name.
  if (!draw) return {};
  return [draw, name = std::move(name)](QSize pixels) { return draw(name, pixels); };
}

}  // namespace

BoardView::BoardView(const LayoutBase& base, QWidget* parent)
    : QGraphicsView(parent),
      base_(base),
      screenWide_(base.Wide),
      layout_(LayOutBoard(base)),
      Structure_(kFirstStructure) {
  setObjectName("picBoard");
  // The scene is built from layout_ and cards_, and both are initialised before the body runs.
  scene_ = std::make_unique<BoardScene>(layout_, cards_);
  mouse_ = std::make_unique<MousePlay>(*this);
  setScene(&scene_->scene());
  setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameShape(QFrame::NoFrame);
  // The whole board, roof included, from the window's top edge down.
  setSceneRect(ShownBoard(layout_));
  setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // Keys go to the window, which hands every one to the command handler.
  setFocusPolicy(Qt::NoFocus);
  // The menu strip appears when the pointer touches the top of the board.
  setMouseTracking(true);
  // The button hides itself before the signal goes out, so any handler already sees
  // DealButtonVisible() as false.
  connect(scene_->dealButton, &QPushButton::clicked, this, [this] {
    ShowDealButton(false);
    Q_EMIT dealClicked();
  });
  // The logo starts hidden; ShowLogo shows it and ClearBoard hides it again.
  scene_->imgLogo->hide();
}

BoardView::~BoardView() = default;

void BoardView::SetGame(Game* game) {
  // The old tick connection is dropped before the pointer changes, so ticks never reach a game
  // that was replaced. A null game leaves the clock with no connection.
  if (game_) disconnect(&clock_, &BoardClock::tick, this, nullptr);
  game_ = game;
  if (game_) connect(&clock_, &BoardClock::tick, this, [this] { game_->ClockTick(); });
}

void BoardView::SetPictures(const BoardPictures& pictures) {
  pictures_ = pictures;
  // Without a game the default preferences choose the deck. Each caption is then matched by its
  // objectName against the picture map, and a name that is not in the map gets a null pixmap.
  TakeCardArt(game_ ? game_->prefs : Preferences{});
  for (PictureItem* caption : scene_->captions) {
    const std::string name = caption->objectName().toStdString();
    const auto it = pictures_.captions.find(name);
    caption->SetPicture(it == pictures_.captions.end() ? QPixmap() : QPixmap::fromImage(it->second),
                        DrawerFor(pictures_.drawCaption, name));
  }
  const NamedDrawer& own = pictures_.drawOwn;
  scene_->ImgTurn1->SetPicture(QPixmap::fromImage(pictures_.turn[0]), DrawerFor(own, "turn_player.png"));
  scene_->ImgTurn2->SetPicture(QPixmap::fromImage(pictures_.turn[1]), DrawerFor(own, "turn_opponent.png"));
  scene_->imgMenu->SetPicture(QPixmap::fromImage(pictures_.menuTab), DrawerFor(own, "menu_tab.png"));
  // The pointer at the Deal button points left: the right-pointing picture turned over.
  PictureDrawer tip = DrawerFor(own, "tip.png");
  // The mirrored drawer wraps the original one, so the picture is drawn sharp at any size and
  // flipped after drawing.
  if (tip) tip = [right = std::move(tip)](QSize pixels) { return right(pixels).mirrored(true, false); };
  scene_->imgTip->SetPicture(QPixmap::fromImage(pictures_.tip[0].mirrored(true, false)), std::move(tip));
  scene_->imgTipUp->SetPicture(QPixmap::fromImage(pictures_.tip[1]), DrawerFor(own, "tip_up.png"));
  ApplyPileImages();
  FitBoard();
}

// ---- What the game shows

void BoardView::ShowCard(PileKind kind, int index, Card card, bool empty) {
  // A nonzero card shows its face. A card of 0 shows the empty picture when empty is set and the
  // back otherwise. An address that is not a pile is ignored.
  CardItem* pile = scene_->Pile({kind, index});
  if (!pile) return;
  pile->show();
  if (card != 0)
    pile->ShowFace(card);
  else if (empty)
    pile->ShowEmpty();
  else
    pile->ShowBack();
}

// The pile's own item serves as the flying card while picSmoke stands in at its place and shows
// what lies under it. The destination is sent back so the flight passes over it. After the flight
// the source is hidden and put back home, and ShowCard later shows it again. Nothing flies while
// the game is closing.
void BoardView::FlyCard(PileKind fromKind, int fromIndex, PileKind toKind, int toIndex, UnderCard under) {
  if (game_ && game_->Closing) return;
  CardItem* source = scene_->Pile({fromKind, fromIndex});
  CardItem* dest = scene_->Pile({toKind, toIndex});
  if (!source || !dest) return;
  const QPoint home = source->pos().toPoint();
  CardItem* smoke = scene_->picSmoke;
  smoke->setPos(home);
  scene_->BringToFront(smoke);
  scene_->SendToBack(dest);
  const QPoint target = dest->pos().toPoint();
  // Lets pending events run, so the board repaints with the smoke in place before the flight
  // starts.
  if (game_) game_->platform().ProcessEvents();
  smoke->ShowUnder(under);
  // The flying card passes over everything on its way, not only over its own pile.
  scene_->BringToFront(source);
  smoke->show();
  // Without a game the default step count is used, and MoveAlong then jumps straight to the end.
  const int steps = game_ ? game_->prefs.AnimSteps : kDefaultAnimSteps;
  MoveAlong(source, FlightPath(home, target, steps));
  if (game_) game_->Pause(0.001);
  source->hide();
  source->setPos(home);
}

void BoardView::MoveAlong(QGraphicsItem* item, const std::vector<QPoint>& path) {
  if (path.empty()) return;
  // Without a game nobody waits for the picture: it goes straight to the end.
  if (!game_) {
    item->setPos(path.back());
    return;
  }
  // One wait per display frame. A screen with no known rate passes 0 to FrameSeconds.
  const double frame = FrameSeconds(screen() ? screen()->refreshRate() : 0);
  const double start = game_->platform().Now();
  // The path is in the layout's places: the layout stays while the picture moves.
  moving_ = true;
  // Clears moving_ on every exit from the loop, so ChooseLayout is not blocked after the flight.
  const auto done = qScopeGuard([this] { moving_ = false; });
  // Each pass waits a frame and then jumps to the latest step due by elapsed time. A slow frame
  // therefore skips steps instead of stretching the flight. The loop ends when the last step has
  // been shown.
  for (size_t shown = 0; shown < path.size();) {
    game_->Pause(frame);
    // A close asked for meanwhile: every later wait returns at once, so finish now.
    const double elapsed = (game_->platform().Now() - start) * kSecondsPerDay;
    const size_t due = game_->Closing ? path.size() : StepsDue(elapsed, kStepSeconds, path.size());
    // No new step is due yet, so nothing moves and the loop waits another frame.
    if (due == shown) continue;
    shown = due;
    item->setPos(path[shown - 1]);
  }
}

void BoardView::BringToFront(PileKind kind, int index) {
  if (CardItem* pile = scene_->Pile({kind, index})) scene_->BringToFront(pile);
}

void BoardView::SetCountLabel(PileKind kind, int index, std::string_view text) {
  if (LabelItem* label = scene_->CountLabel(kind, index)) label->SetText(Text(text));
}

void BoardView::SetMessage(std::string_view text) { scene_->lblMessage->SetText(Text(text)); }

std::string BoardView::Message() const { return scene_->lblMessage->text().toStdString(); }

void BoardView::SetTurnLabel(std::string_view text) { scene_->lblTurn->SetText(Text(text)); }

void BoardView::ShowTurnMarker(int side, bool visible) {
  // Only sides 1 and 2 have markers; any other side is ignored.
  if (side == 1) scene_->ImgTurn1->setVisible(visible);
  if (side == 2) scene_->ImgTurn2->setVisible(visible);
}

void BoardView::ShowFrameMarker(int index, bool visible) {
  // Only frames 1 to 6 are touched. Element 0 of lblCardFrame is never changed here, and other
  // indexes are ignored.
  if (index >= 1 && index <= 6) scene_->lblCardFrame[index]->SetFill(visible ? kMarkedFrame : QColor());
}

void BoardView::SetStatusPanel(int panel, std::string_view text) {
  if (statusBar_) statusBar_->SetPanel(panel, Text(text));
}

void BoardView::EnablePiles(bool enabled) {
  // Player piles 1 to 3 and tableau piles 1 to 8 only. The opponent's and the centre piles keep
  // their state.
  for (int i = 1; i <= 3; ++i) scene_->picPlayer[i]->setEnabled(enabled);
  for (int t = 1; t <= 8; ++t) scene_->picTableau[t]->setEnabled(enabled);
}

void BoardView::EnablePile(PileKind kind, int index) {
  if (CardItem* pile = scene_->Pile({kind, index})) pile->setEnabled(true);
}

void BoardView::ShowTip(bool visible) {
  // The place is read from the current layout on every call, so after a relayout the pointer
  // appears at the right spot.
  scene_->imgTip->setPos(TipPointerRect(layout_).topLeft());
  scene_->imgTip->setVisible(visible);
}

void BoardView::PointUpAt(int opponentPile) {
  const QRect place = TipUpRect(layout_, opponentPile);
  // An empty rectangle from TipUpRect hides the pointer and leaves its position as it was.
  scene_->imgTipUp->setVisible(!place.isEmpty());
  if (!place.isEmpty()) scene_->imgTipUp->setPos(place.topLeft());
}

void BoardView::SetMessageFontSize(int points) {
  scene_->lblMessage->SetFont(BoardFont(points));
}

void BoardView::ShowDealButton(bool visible) { scene_->cmdDeal->setVisible(visible); }

bool BoardView::DealButtonVisible() const { return scene_->cmdDeal->isVisible(); }

void BoardView::MarkWinningStock(int owner) {
  CardItem* stock = scene_->Pile({Game::OwnerKind(owner), kStock});
  // Only the horizontal position of the under-card picture follows the stock. The game clock stops
  // with the mark.
  scene_->picSmoke->setX(stock->x());
  scene_->BringToFront(stock);
  clock_.Stop();
}

void BoardView::ClearBoard() {
  // The mouse is reset before ChooseLayout, which takes a new layout only while the mouse holds no
  // capture.
  mouse_->Reset();
  ChooseLayout();
  scene_->ArrangePiles(layout_);
  scene_->picSmoke->hide();
  for (int t = 1; t <= 8; ++t) {
    scene_->picCenter[t]->ShowEmpty();
    scene_->picTableau[t]->ShowEmpty();
    scene_->lblTabCnt[t]->SetText({});
  }
  for (PileKind kind : {PileKind::Player, PileKind::Opponent}) {
    for (int i = kStock; i <= kWaste; ++i) {
      scene_->Pile({kind, i})->ShowEmpty();
      scene_->CountLabel(kind, i)->SetText({});
    }
    // Each stock is emptied in the loop and then turned face down.
    scene_->Pile({kind, kStock})->ShowBack();
  }
  ShowTurnMarker(1, false);
  ShowTurnMarker(2, false);
  for (int f = 1; f <= 6; ++f) ShowFrameMarker(f, false);
  SetMessage({});
  SetTurnLabel({});
  // Panels 8, 2 and 3 are blanked; panel 1 is refilled below with the player's name.
  for (int panel : {8, 2, 3}) SetStatusPanel(panel, {});
  if (game_) {
    std::string name = game_->PlayerName;
    if (game_->SampleGame) {
      const std::string n = game_->platform().GetSetting("QZ", "Options", "Tip Number", "0");
      long number = 0;
      // A stored value that is not a number, or is out of range, makes std::stol throw; the number
      // then falls back to 0.
      try { number = std::stol(n); } catch (...) { number = 0; }
      name += "   Sample Game Number" + LeadingSpaceNumber(number);
    }
    SetStatusPanel(1, name);
  }
  scene_->imgLogo->hide();
  clock_.Stop();
  EnablePiles(true);
}

void BoardView::CloseBoard() { Q_EMIT closeRequested(); }

void BoardView::ShowMatchPanels(bool visible) {
  if (statusBar_) statusBar_->ShowMatchPanels(visible);
}

void BoardView::ShowLogo() { scene_->imgLogo->show(); }

void BoardView::RunGameClock(bool running) {
  if (running)
    clock_.Start();
  else
    clock_.Stop();
}

void BoardView::RefreshBoard() {
  if (!game_) return;
  Game& g = *game_;
  const GameState& s = g.state;
  // A top card of 0 passes kEmptyMode, and any other card passes 0.
  auto show = [&g](PileKind kind, int index, Card card) { g.ShowCard(kind, index, card, card == 0 ? kEmptyMode : 0); };
  for (int p = 0; p < 2; ++p) {
    const PileKind k = Game::OwnerKind(p);
    show(k, kReserve, s.ReserveTop(p));
    // The stock shows its top card face up only on its owner's turn (Turn 1 is side 0) and while
    // StockUp is set. The next lines override this: an empty stock is shown as empty, and at game
    // over the stock shows card 0.
    g.ShowCard(k, kStock, s.Turn - 1 == p && s.StockUp ? s.StockTop(p) : 0, 0);
    if (s.StockCnt[p] == 0) show(k, kStock, 0);
    show(k, kWaste, s.WasteTop(p));
    if (g.GameOver) g.ShowCard(k, kStock, 0, 0);
  }
  for (int t = 1; t <= 8; ++t) {
    show(PileKind::Center, t, s.CenterTop(t));
    show(PileKind::Tableau, t, s.TableauTop(t));
    SetCountLabel(PileKind::Tableau, t, std::to_string(s.TableauCnt[t]));
  }
  // The mat and deck colours are read again from the preferences before the labels are restyled
  // and inked against them.
  matColour_ = ColourOf(g.prefs.BoardColor);
  CardArt art = cards_.art();
  art.builtInBack = g.prefs.BackStyle == 0;
  art.deckColor = ColourOf(g.prefs.DeckColor);
  cards_.SetArt(art);
  ApplyLabelStyles();
  for (int p = 0; p < 2; ++p) {
    const PileKind k = Game::OwnerKind(p);
    SetCountLabel(k, kReserve, std::to_string(s.ReserveCnt[p]));
    SetCountLabel(k, kStock, std::to_string(s.StockCnt[p]));
    SetCountLabel(k, kWaste, std::to_string(s.WasteCnt[p]));
  }
  g.ShowCardCounts();
  // Drops the cached background so that a changed mat colour or picture is painted.
  resetCachedContent();
  scene_->scene().update();
}

void BoardView::ApplyLabelStyles() {
  if (!game_) return;
  // Sets each label's point size and colour from a LabelStyle.
  auto apply = [](LabelItem* label, const LabelStyle& style) {
    label->SetFont(BoardFont(style.pointSize));
    label->SetColour(ColourOf(style.colour));
  };
  const LabelStyle counts = CountLabelStyle(game_->prefs), messages = MessageLabelStyle(game_->prefs);
  for (PileKind kind : {PileKind::Player, PileKind::Opponent})
    for (int i = kStock; i <= kWaste; ++i) apply(scene_->CountLabel(kind, i), counts);
  apply(scene_->lblMessage, messages);
  apply(scene_->lblTurn, messages);
  apply(scene_->StatusMsg, counts);
  // Inking comes last because ReadableInk starts from the colour just set.
  InkLabels();
}

void BoardView::InkLabels() {
  // A null tile means the mat colour is behind the labels. An invalid mat colour falls back to the
  // default board colour.
  const QImage tile = backgrounds_.OnMatColour() ? QImage() : folder_.picture().toImage();
  const QColor mat = matColour_.isValid() ? matColour_ : ColourOf(Preferences{}.BoardColor);
  std::vector<Layer> layers;
  // Only visible structure pictures that have a picture count as layers behind the labels.
  for (const PictureItem* item : {scene_->imgTop, scene_->imgStairs, scene_->imgCol[0], scene_->imgCol[1],
                                  scene_->imgCol[2], scene_->imgCol[3]})
    if (item->isVisible() && !item->picture().isNull()) layers.push_back({item->pos().toPoint(), item->picture().toImage()});
  auto ink = [&](LabelItem* label, bool mayChange) {
    // MeanBehind averages what lies under the label's scene rectangle. ReadableInk then keeps the
    // label's colour or changes it, as mayChange allows.
    label->SetInk(ReadableInk(MeanBehind(label->sceneBoundingRect(), tile, mat, layers), label->colour(), mayChange));
  };
  // A font colour the player chose stays his; black is the colour nobody chose.
  const bool chosen = game_ && game_->prefs.FontColor != Preferences{}.FontColor;
  for (PileKind kind : {PileKind::Player, PileKind::Opponent})
    for (int i = kStock; i <= kWaste; ++i) ink(scene_->CountLabel(kind, i), !chosen);
  for (LabelItem* label : {scene_->lblMessage, scene_->lblTurn, scene_->StatusMsg}) ink(label, !chosen);
  // The structure's own colours for its counts stay, with a halo where they need one.
  for (int t = 1; t <= 8; ++t) ink(scene_->lblTabCnt[t], false);
  for (LabelItem* label : {scene_->lblTableau[0], scene_->lblTableau[1], scene_->lblCenterName}) ink(label, true);
}

// ---- Looks: pictures, structures, backgrounds

void BoardView::ApplyPreferences(const Preferences& prefs) {
  // The loader fills pictures_ before TakeCardArt reads from it. The background folder is set
  // before the stored background is shown. The label styles come last so that they are inked
  // against the new structure and background.
  if (loadCardStyles_) loadCardStyles_(prefs, pictures_);
  TakeCardArt(prefs);
  matColour_ = ColourOf(prefs.BoardColor);
  ChangeStructure(prefs.Structure);
  BackgroundName = prefs.BackgroundName;
  SetBackgroundFolder();
  ShowStoredBackground(backgrounds_, folder_, BackgroundName);
  if (game_) game_->prefs.BackgroundName = BackgroundName;
  ApplyPileImages();
  ApplyLabelStyles();
  resetCachedContent();
  scene_->scene().update();
}

void BoardView::TakeCardArt(const Preferences& prefs) {
  // Starts from the current art, so fields set elsewhere (tanEmpty, empty) are kept.
  CardArt art = cards_.art();
  art.faceSheet = QPixmap::fromImage(pictures_.faceSheet);
  art.back = QPixmap::fromImage(pictures_.back);
  art.draw = pictures_.drawCard;
  art.builtInBack = prefs.BackStyle == 0;
  art.deckColor = ColourOf(prefs.DeckColor);
  cards_.SetArt(art);
}

void BoardView::ApplyPileImages() {
  const Preferences prefs = game_ ? game_->prefs : Preferences{};
  const PileImages images = PileImagesFor(prefs, base_.Wide);
  CardArt art = cards_.art();
  art.tanEmpty = images.empty == EmptyPicture::TanTextured;
  // Picture 1 is the tan textured empty pile and picture 0 the other one. The panel choice follows
  // the same rule: 1 is metal and anything else is wood.
  art.empty = QPixmap::fromImage(pictures_.empty[art.tanEmpty ? 1 : 0]);
  cards_.SetArt(art);
  largeLogo_ = images.largeLogo;
  ShowLogoPicture();
  scene_->picPanel->SetPicture(QPixmap::fromImage(pictures_.panel[images.panel == 1 ? 1 : 0]),
                               DrawerFor(pictures_.drawOwn, images.panel == 1 ? "panel_metal.png" : "panel_wood.png"));
  scene_->scene().update();
}

int BoardView::ChangeStructure(int value) {
  const QString data = QString::fromStdString((game_ ? game_->AppPath : std::string()) + "/Data/");
  // The four columns share one file: decode it once.
  std::string lastFile;
  QPixmap lastPicture;
  PictureDrawer lastSharp;
  auto load = [&](StructureSlot slot, const std::string& file) {
    if (file != lastFile) {
      lastFile = file;
      const QImage image(data + QString::fromStdString(file));
      lastPicture = QPixmap::fromImage(image);
      lastSharp = ShippedDrawer(image, file);
    }
    // A file that cannot be read gives a null picture. The lambda then reports false to
    // SetStructure and leaves that slot's picture as it was.
    if (lastPicture.isNull()) return false;
    switch (slot) {
      case StructureSlot::Stairs: scene_->imgStairs->SetPicture(lastPicture, lastSharp); break;
      case StructureSlot::Top: scene_->imgTop->SetPicture(lastPicture, lastSharp); break;
      // Slots other than Stairs and Top index imgCol by their enum value.
      default: scene_->imgCol[static_cast<int>(slot)]->SetPicture(lastPicture, lastSharp); break;
    }
    return true;
  };
  Structure_ = cv::SetStructure(Structure_, value, load);
  // The structure pictures count toward PictureReach, so the board is fitted again. The tableau
  // counts then take the structure's font and colour.
  FitBoard();
  const LabelStyle counts = TableauCountStyle(Structure_);
  for (int t = 1; t <= 8; ++t) {
    scene_->lblTabCnt[t]->SetFont(BoardFont(counts.pointSize));
    scene_->lblTabCnt[t]->SetColour(ColourOf(counts.colour));
  }
  InkLabels();
  return Structure_;
}

PictureDrawer BoardView::ShippedDrawer(const QImage& image, const std::string& file) const {
  if (!pictures_.drawShipped || image.isNull()) return {};
  // Only the picture the game shipped there: one of the player's own stays as it is. Told
  // at the first drawing, not here: loading a structure must not wait for a drawing.
  auto shipped = std::make_shared<std::optional<bool>>();
  return [draw = pictures_.drawShipped, file, image, shipped](QSize pixels) {
    if (!shipped->has_value()) {
      const QImage own = draw(file, image.size());
      *shipped = !own.isNull() && own.convertToFormat(QImage::Format_ARGB32) == image.convertToFormat(QImage::Format_ARGB32);
    }
    return **shipped ? draw(file, pixels) : QImage();
  };
}

void BoardView::SetBackgroundFolder() {
  // Without a game the folder path begins at "/backgrounds".
  folder_.SetFolder(QString::fromStdString((game_ ? game_->AppPath : std::string()) + "/backgrounds"));
}

void BoardView::ShowAddedBackground(const std::string& title) {
  SetBackgroundFolder();
  LoadBackgroundList(backgrounds_, folder_.List(), BackgroundName);
  const auto& list = backgrounds_.BgList;
  const auto it = std::find(list.begin(), list.end(), title);
  // One before the picture, so that the step forward shows it.
  backgrounds_.BgIndex = it == list.end() ? backgrounds_.BgCount() : static_cast<int>(it - list.begin());
  StepBackground(kKeyDown);
}

bool BoardView::SelectBackground(const std::string& name) {
  SetBackgroundFolder();
  // The list is loaded into a copy, so a failed load leaves backgrounds_ and the board unchanged.
  BackgroundList list = backgrounds_;
  if (!LoadBackgroundList(list, folder_.List(), name)) return false;
  backgrounds_ = list;
  // The return value says whether the picture was painted, even though the list itself was taken.
  const bool shown = PaintBackground(backgrounds_, folder_, BackgroundName);
  if (game_) game_->prefs.BackgroundName = BackgroundName;
  InkLabels();
  resetCachedContent();
  viewport()->update();
  return shown;
}

QImage BoardView::BackgroundPicture() const {
  return backgrounds_.OnMatColour() ? QImage() : folder_.picture().toImage();
}

void BoardView::StepBackground(int key) {
  SetBackgroundFolder();
  cv::StepBackground(backgrounds_, folder_, BackgroundName, key);
  if (game_) game_->prefs.BackgroundName = BackgroundName;
  InkLabels();
  resetCachedContent();
  viewport()->update();
}

void BoardView::drawBackground(QPainter* painter, const QRectF& rect) {
  // Tiles start at the board's top-left corner and cover whatever the window shows.
  if (!backgrounds_.OnMatColour() && !folder_.picture().isNull())
    painter->fillRect(rect, QBrush(folder_.picture()));
  else
    painter->fillRect(rect, matColour_.isValid() ? matColour_ : ColourOf(Preferences{}.BoardColor));
}

void BoardView::resizeEvent(QResizeEvent* event) {
  // The layout is chosen before fitting, so that the fit uses the layout that results.
  QGraphicsView::resizeEvent(event);
  ChooseLayout();
  FitBoard();
}

void BoardView::ChooseLayout() {
  // One twip above kNarrowScreenTwips gives the wide base and the bare value gives the narrow
  // base; the large-fonts setting is kept.
  auto baseFor = [&](bool wide) { return LayoutBaseFor(kNarrowScreenTwips + (wide ? 1 : 0), base_.LargeFonts); };
  const std::vector<QRect> reach = scene_->PictureReach();
  auto shown = [&](bool wide) { return ShownBoard(LayOutBoard(baseFor(wide)), reach).size(); };
  // The narrow board never comes out smaller, so a narrow screen keeps it.
  const bool wide = screenWide_ && !NarrowSuits(viewport()->size(), shown(false), shown(true));
  // The layout may change only while no picture is moving and nothing is dragged, and only with no
  // game, after game over, or at Turn 0. Otherwise nothing changes and a later call, such as the
  // one in ClearBoard, tries again.
  const bool free = !moving_ && !mouse_->Captured() && (!game_ || game_->GameOver || game_->state.Turn == 0);
  if (wide != base_.Wide && free) Relayout(baseFor(wide));
}

void BoardView::Relayout(const LayoutBase& base) {
  // Every element is placed again before the pile images, which depend on base_.Wide. Then the
  // labels are inked at their new places, and last the board is fitted.
  base_ = base;
  layout_ = LayOutBoard(base);
  scene_->PlaceAll(layout_);
  ApplyPileImages();
  InkLabels();
  FitBoard();
}

void BoardView::FitBoard() {
  // The scene rectangle takes in the pictures' reach. A non-positive scale, for example from an
  // empty viewport, leaves the current transform in place.
  setSceneRect(ShownBoard(layout_, scene_->PictureReach()));
  const double scale = FitScale(viewport()->size(), sceneRect().size().toSize());
  if (scale > 0) setTransform(QTransform::fromScale(scale, scale));
  ShowLogoPicture();
}

void BoardView::ShowLogoPicture() {
  // The part of the scene now in the viewport decides whether the large logo fits whole.
  const QRectF visible = mapToScene(viewport()->rect()).boundingRect();
  const bool large = largeLogo_ && LargeLogoShows(visible, layout_.imgLogo);
  scene_->imgLogo->SetPicture(QPixmap::fromImage(pictures_.logo[large ? 1 : 0]),
                              DrawerFor(pictures_.drawOwn, large ? "logo_large.png" : "logo_small.png"));
}

// ---- The mouse

CardItem* BoardView::PileAt(QPoint viewPos) const {
  // Items come topmost first. The deal button or the menu strip blocks any pile under it. The
  // first card item decides: picSmoke and disabled piles return null instead of letting the
  // pointer through to a card below.
  for (QGraphicsItem* item : items(viewPos)) {
    // Pictures and labels let the pointer through; card pictures, the deal button and
    // the menu strip do not.
    if (item == scene_->cmdDeal || item == scene_->picPanel) return nullptr;
    if (auto* card = dynamic_cast<CardItem*>(item))
      return card != scene_->picSmoke && card->isEnabled() ? card : nullptr;
  }
  return nullptr;
}

QGraphicsObject* BoardView::ElementAt(QPoint viewPos) const {
  for (QGraphicsItem* item : items(viewPos))
    if (QGraphicsObject* object = item->toGraphicsObject(); object && !object->objectName().isEmpty()) return object;
  return nullptr;
}

void BoardView::mousePressEvent(QMouseEvent* event) {
  // A press on a pile goes to MousePlay in scene coordinates and goes no further.
  if (CardItem* pile = PileAt(event->pos())) {
    event->accept();
    mouse_->Press(pile, event->button(), mapToScene(event->pos()));
    return;
  }
  QGraphicsObject* element = ElementAt(event->pos());
  // A press on the deal button sends no signal, and the base class still delivers the click to the
  // button. The local point is in the element's coordinates, or in scene coordinates for the bare
  // board.
  if (element != scene_->cmdDeal) {
    const QPointF scenePos = mapToScene(event->pos());
    Q_EMIT pressedOn(element ? element->objectName() : QString(), element ? element->mapFromScene(scenePos) : scenePos);
  }
  QGraphicsView::mousePressEvent(event);
}

void BoardView::mouseMoveEvent(QMouseEvent* event) {
  // While MousePlay holds a capture, every move goes to it. Hover signals are sent only when no
  // button is down.
  if (mouse_->Captured()) {
    event->accept();
    mouse_->Move(mapToScene(event->pos()));
    return;
  }
  if (event->buttons() == Qt::NoButton) {
    QGraphicsObject* element = ElementAt(event->pos());
    const QPointF scenePos = mapToScene(event->pos());
    Q_EMIT pointerOver(element ? element->objectName() : QString(), element ? element->mapFromScene(scenePos) : scenePos);
  }
  QGraphicsView::mouseMoveEvent(event);
}

void BoardView::ShowPanel(bool visible) {
  if (visible) scene_->picPanel->show();
  else scene_->picPanel->hide();
}

bool BoardView::PanelShown() const { return scene_->picPanel->isVisible(); }

QPoint BoardView::GlobalFromScene(QPointF scenePoint) const {
  return viewport()->mapToGlobal(mapFromScene(scenePoint));
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
  // A release goes to MousePlay only when it holds a capture; otherwise the base class handles it.
  if (mouse_->Captured()) {
    event->accept();
    mouse_->Release();
    return;
  }
  QGraphicsView::mouseReleaseEvent(event);
}

void BoardView::mouseDoubleClickEvent(QMouseEvent* event) {
  // A double click on an enabled pile goes to MousePlay with the button used, and goes no further.
  if (CardItem* pile = PileAt(event->pos())) {
    event->accept();
    mouse_->DoubleClick(pile, event->button());
    return;
  }
  QGraphicsView::mouseDoubleClickEvent(event);
}

void BoardView::ViewCards(PileRef pile) {
  if (!game_) return;
  // The viewer is made on first use and reused afterwards, and it is shown the current state and
  // face sheet.
  if (!viewer_) viewer_ = new CardViewer(this);
  viewer_->ViewCards(game_->state, pile, cards_.art().faceSheet);
}

}  // namespace cv
