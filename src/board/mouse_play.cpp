/*
 * Turns mouse events on pile pictures into game actions. Press records the captured pile and, for
 * the player's piles and the Tableau, starts a drag. StartDrag shows picSmoke at the pile's home
 * so the card beneath stays visible. Move makes the dragged card follow the cursor, and Release
 * hands the drop to DropCard. DropCard hit-tests the spot and either lets the game place the move
 * or slides the card home. DoubleClick sends a top card straight to a Center. Dragging, captured_,
 * dragged_, home_ and grab_ are shared across these calls, moving_ turns presses away while a move
 * is placed, and Reset clears them all.
 */
#include "board/mouse_play.h"

#include <cmath>

#include "board/board_view.h"
#include "board/drag.h"

namespace cv {
namespace {
constexpr int kTurnRefused = 0, kNotToCenter = 14;
}

bool MousePlay::NotYourTurn() const { return game_->state.Turn > 1 && !view_.DealButtonVisible(); }

void MousePlay::Press(CardItem* pile, Qt::MouseButton button, QPointF at) {
  // The game is fetched afresh on every press and may be absent.
  game_ = view_.game();
  // The Centers take no presses at all.
  if (!game_ || moving_ || pile->pile().kind == PileKind::Center) return;
  // In inspect mode a right click shows the pile's cards instead of playing.
  if (button == Qt::RightButton && view_.InspectMode) {
    view_.ViewCards(pile->pile());
    return;
  }
  // Cards are played with the left button only.
  if (button != Qt::LeftButton) return;
  // Captured before the kind-specific checks, so Release always finds the pressed pile, even when
  // the press was refused.
  captured_ = pile;
  if (pile->pile().kind == PileKind::Player)
    PressOwnPile(pile, at);
  else if (pile->pile().kind == PileKind::Tableau)
    PressTableau(pile, at);
}

void MousePlay::ClearMessage() {
  Game& g = *game_;
  // The message is cleared outside the tutorial and network games, or when it shows a refusal. The
  // refusal flag is reset either way.
  if ((!g.TutorialOn && !g.NetworkGame()) || g.RefusalShown) view_.SetMessage({});
  g.RefusalShown = false;
}

void MousePlay::PressOwnPile(CardItem* pile, QPointF at) {
  Game& g = *game_;
  if (g.state.Turn == 0) return;
  if (NotYourTurn()) {
    g.RuleMessage(kTurnRefused);
    return;
  }
  // A drag already under way keeps its dragged pile and home.
  if (Dragging == 0) StartDrag(pile, at);
  view_.SetTurnLabel({});
  ClearMessage();
  const int i = pile->pile().index;
  if (i == kStock && !g.PressOwnStock()) {
    Dragging = 0;  // the press turned the card up, recycled the Waste or was refused
    return;
  }
  g.SetSelection(PileKind::Player, i, g.TopCard(PileKind::Player, i));
  // No card was selected, so no drag follows.
  if (g.SelCard == 0) Dragging = 0;
}

void MousePlay::PressTableau(CardItem* pile, QPointF at) {
  Game& g = *game_;
  // No game on, or the deal still running: the Tableau is not to be touched.
  if (g.state.Turn == 0) return;
  ClearMessage();
  if (NotYourTurn()) {
    g.RuleMessage(kTurnRefused);
    return;
  }
  const int t = pile->pile().index;
  // An empty Tableau pile starts no drag and selects nothing.
  if (g.state.TableauCnt[t] == 0) return;
  if (Dragging == 0) StartDrag(pile, at);
  g.SetSelection(PileKind::Tableau, t, g.state.TableauTop(t));
}

void MousePlay::StartDrag(CardItem* pile, QPointF at) {
  Dragging = 1;
  dragged_ = pile;
  // Remembered both for sliding back and for telling a click from a drop.
  home_ = pile->pos().toPoint();
  CardItem* under = view_.boardScene().picSmoke;
  under->setPos(home_);
  under->ShowUnder(UnderCardForDrag(game_->state, pile->pile()));
  under->show();
  // The cursor's offset into the card, so the card does not jump under the pointer.
  grab_ = at - pile->pos();
  view_.boardScene().BringToFront(under);
  view_.boardScene().BringToFront(pile);
}

void MousePlay::Move(QPointF at) {
  // Only the pile that was both pressed and dragged follows the mouse.
  if (Dragging != 1 || captured_ != dragged_ || !game_) return;
  if (dragged_->pile().kind == PileKind::Player && game_->state.Turn >= 2) return;
  const QPointF corner = at - grab_;
  // The corner is rounded to whole pixels.
  dragged_->setPos(std::round(corner.x()), std::round(corner.y()));
}

void MousePlay::Release() {
  // Cleared first, so a repeated release does nothing.
  CardItem* pile = captured_;
  captured_ = nullptr;
  game_ = view_.game();
  if (!pile || !game_) return;
  Game& g = *game_;
  // HandOver is called on every release over the player's piles, whatever happened before it.
  if (pile->pile().kind == PileKind::Player) {
    if (NotYourTurn())
      g.RuleMessage(kTurnRefused);
    else if (Dragging == 1 && g.SelCard != 0)
      DropCard();
    else if (Dragging == 1)
      g.platform().Beep();
    // The Stock card dropped on the own Waste ends the turn when the button comes up.
    g.HandOver();
  } else if (pile->pile().kind == PileKind::Tableau && Dragging == 1) {
    DropCard();
  }
}

void MousePlay::DropCard() {
  Game& g = *game_;
  g.platform().ProcessEvents();
  if (Dragging != 1 || !dragged_) return;
  Dragging = 0;
  CardItem* pile = dragged_;
  const QPoint at = pile->pos().toPoint();
  // Dragging is already 0 here, so a later release drops nothing.
  if (at == home_) return;  // a click without movement
  const PileRef source = pile->pile();
  if (const auto target = HitTest(view_.layout(), source, at)) {
    // The card snaps onto the target before the game checks the move.
    pile->setPos(PileRect(view_.layout(), *target).topLeft());
    // During the tutorial a switched-off Tableau pile takes no card.
    const CardItem* dest = view_.boardScene().Pile(*target);
    const bool closed = target->kind == PileKind::Tableau && g.TutorialOn && !dest->isEnabled();
    moving_ = true;
    // A Tableau pile switched off during the tutorial always refuses. On success the dragged
    // picture goes back home, and the game takes the card from the selected source.
    if (!closed && g.PlaceLocalMove(source, *target)) {
      view_.boardScene().BringToFront(view_.boardScene().picSmoke);
      pile->setPos(home_);
      g.TakeFromSource(g.SelPile, g.SelIndex);
      moving_ = false;
      return;
    }
    moving_ = false;
  }
  // No pile was hit, or the move was refused.
  SlideHome(pile);
}

void MousePlay::SlideHome(CardItem* pile) {
  view_.MoveAlong(pile, SlideBackPath(pile->pos().toPoint(), home_));
}

void MousePlay::DoubleClick(CardItem* pile, Qt::MouseButton button) {
  game_ = view_.game();
  if (!game_ || moving_ || button != Qt::LeftButton) return;
  captured_ = pile;  // the release of the second click comes to the same pile
  Game& g = *game_;
  const PileRef from = pile->pile();
  const bool own = from.kind == PileKind::Player;
  // Only the Tableau and the player's Stock and Reserve take double clicks.
  if ((!own && from.kind != PileKind::Tableau) || (own && from.index == kWaste)) return;
  if (g.state.Turn != 1) return;
  const Card card = g.TopCard(from.kind, from.index);
  if (card == 0) return;
  // A Stock card the first click could not turn up is not played unseen.
  if (own && from.index == kStock && !g.state.StockUp) return;
  g.SetSelection(from.kind, from.index, card);
  if (own) {
    // Shows picSmoke under the own pile, keeping the grab offset. Dragging is then reset so the
    // second click's release drops nothing.
    StartDrag(pile, pile->pos() + grab_);
    Dragging = 0;
  }
  // Looks for a Center the card can go on; none shows a rule message.
  const Found f = CheckCenter(g.state, CardValue(card), CardSuit(card));
  if (!f) {
    g.RuleMessage(kNotToCenter);
    return;
  }
  if (!g.CanPlay(from, card, {PileKind::Center, f.index}, g.state.CenterTop(f.index))) return;
  moving_ = true;
  // The card flies first, is then placed on the Center, and only then is it taken from its source.
  g.FlyCard(from.kind, from.index, PileKind::Center, f.index);
  g.PlaceOnCenter(f.index);
  g.TakeFromSource(from.kind, from.index);
  moving_ = false;
  pile->show();
  view_.boardScene().BringToFront(pile);
}

void MousePlay::Reset() {
  Dragging = 0;
  moving_ = false;
  captured_ = dragged_ = nullptr;
}

}  // namespace cv
