/*
 * Judges card moves: the finders return the first pile that a card or top fits, and CanPlay and
 * CanTurnStock return a rule code that RuleText turns into the message shown. The finders only
 * read the GameState passed in and scan piles 1 to 8 in order, so when several piles fit, the
 * lowest-numbered one wins. CanPlay and CanTurnStock call the finders to apply the must-play rules
 * before the ordinary destination rule gets its turn.
 */
#include "rules.h"

namespace cv {

namespace {

// Only values 1 to 13 with suits 1 to 4 take the fast path in CheckCenter and CheckTableau.
bool IsCardOf(int value, int suit) { return value >= 1 && value <= 13 && suit >= 1 && suit <= 4; }

// A build pile holding as many cards as a whole suit takes no more, whatever its top:
// built by the rules its top is a King or an Ace, but an online peer's moves are not
// judged, and a card more would not fit its table.
bool Full(int count) { return count >= kBuildPileSize - 1; }

}  // namespace

// The scans run many times for every move of the computer, so a real card looks for the
// one or two tops it fits by number; anything else goes through the rule itself.
Found CheckCenter(const GameState& s, int value, int suit) {
  if (IsCardOf(value, suit)) {
    // The card one below in the same suit is the top it needs, while an Ace needs an empty pile,
    // whose top reads as 0. Example: value 5 with suit 2 looks for MakeCard(2, 4).
    const Card wanted = value == 1 ? 0 : MakeCard(suit, value - 1);
    for (int f = 1; f <= 8; ++f)
      if (s.CenterTop(f) == wanted && !Full(s.CenterCnt[f])) return {true, f};
    return {};
  }
  // Anything that is not a card is judged against each top's own value and suit, and an empty top
  // accepts any suit.
  for (int f = 1; f <= 8; ++f) {
    const Card top = s.CenterTop(f);
    if (value == CardValue(top) + 1 && (suit == CardSuit(top) || top == 0) && !Full(s.CenterCnt[f])) return {true, f};
  }
  return {};
}

Found CheckTableauOpen(const GameState& s) {
  for (int t = 1; t <= 8; ++t)
    if (s.TableauTop(t) == 0) return {true, t};
  return {};
}

Found CheckTableau(const GameState& s, int value, int suit, int skip) {
  if (IsCardOf(value, suit)) {
    // Nothing lies one above a King, so a King fits no tableau top.
    if (value == 13) return {};
    const bool black = IsBlackSuit(suit);
    // These are the only two tops the card may go on: one higher, with the suits picked by the
    // card's colour. The pile named by skip is passed over.
    const Card a = MakeCard(black ? 2 : 1, value + 1), b = MakeCard(black ? 3 : 4, value + 1);
    for (int t = 1; t <= 8; ++t) {
      const Card top = s.TableauTop(t);
      if (t != skip && (top == a || top == b) && !Full(s.TableauCnt[t])) return {true, t};
    }
    return {};
  }
  for (int t = 1; t <= 8; ++t) {
    if (t == skip) continue;
    const Card top = s.TableauTop(t);
    if (OppositeColours(CardSuit(top), suit) && value == CardValue(top) - 1 && !Full(s.TableauCnt[t])) return {true, t};
  }
  return {};
}

Found CheckPlayer(const GameState& s, int value, int suit, int index) {
  // Any index other than kWaste reads the local Reserve, and an empty pile accepts nothing.
  const Card top = index == kWaste ? s.WasteTop(kLocal) : s.ReserveTop(kLocal);
  if (top == 0) return {};
  const int tv = CardValue(top);
  // The card must be the same suit and one up or one down, for example a 6 or an 8 of the top's
  // suit on a 7.
  if (suit == CardSuit(top) && (value == tv + 1 || value == tv - 1)) return {true, index};
  return {};
}

Found TableauToCenter(const GameState& s) {
  for (int t = 1; t <= 8; ++t) {
    const Card top = s.TableauTop(t);
    if (!CheckCenter(s, CardValue(top), CardSuit(top))) continue;
    // With two packs the same card can top two tableau piles. Unless Turn is 1 or this pile holds
    // a single card, the first other pile with that top and fewer cards is taken instead. Example:
    // piles 2 (five cards) and 6 (two cards) both show the card, so pile 6 is returned.
    if (s.Turn == 1 || s.TableauCnt[t] == 1) return {true, t};
    for (int u = 1; u <= 8; ++u)
      if (u != t && s.TableauTop(u) == top && s.TableauCnt[u] < s.TableauCnt[t]) return {true, u};
    return {true, t};
  }
  return {};
}

Card TopCard(const GameState& s, PileKind kind, int index) {
  // An unknown player index, a tableau or center index outside 1 to 8, or PileKind::None all give
  // 0.
  switch (kind) {
    case PileKind::Player:
    case PileKind::Opponent: {
      const int o = kind == PileKind::Player ? kLocal : kOpponent;
      if (index == kStock) return s.StockTop(o);
      if (index == kReserve) return s.ReserveTop(o);
      if (index == kWaste) return s.WasteTop(o);
      return 0;
    }
    case PileKind::Tableau: return index >= 1 && index <= 8 ? s.TableauTop(index) : 0;
    case PileKind::Center: return index >= 1 && index <= 8 ? s.CenterTop(index) : 0;
    case PileKind::None: break;
  }
  return 0;
}

namespace {

// Equal suits count as the same colour even when neither IsBlackSuit nor IsRedSuit holds for them.
bool SameColour(int a, int b) { return a == b || (IsBlackSuit(a) && IsBlackSuit(b)) || (IsRedSuit(a) && IsRedSuit(b)); }

int DestinationRule(const GameState& s, Card card, PileRef to, Card destTop) {
  const int fs = CardSuit(card), fv = CardValue(card);
  const int ts = CardSuit(destTop), tv = CardValue(destTop);
  switch (to.kind) {
    case PileKind::Center:
      // An empty center pile takes only an Ace. Otherwise the card must be the same suit, one
      // higher, and the pile not full, else the result is code 1.
      if (s.CenterTop(to.index) == 0 && fv == 1) return kAllowed;
      return (fs == ts && fv == tv + 1 && !Full(s.CenterCnt[to.index])) ? kAllowed : 1;
    case PileKind::Tableau:
      // An empty tableau takes any card. Otherwise the card must be the other colour and one lower
      // on a pile that is not full, else the result is code 2.
      if (s.TableauTop(to.index) == 0) return kAllowed;
      if (SameColour(fs, ts) || Full(s.TableauCnt[to.index])) return 2;
      return fv == tv - 1 ? kAllowed : 2;
    case PileKind::Opponent:
      // The opponent's Stock and any Player pile give 0, which RuleText has no text for. Other
      // opponent piles take a card of the same suit one up or down, else code 3.
      if (to.index == kStock) return 0;
      return (fs == ts && (fv == tv - 1 || fv == tv + 1)) ? kAllowed : 3;
    case PileKind::Player:
      return 0;
    case PileKind::None:
      break;
  }
  return kAllowed;
}

}  // namespace

int CanPlay(const GameState& s, PileRef from, Card card, PileRef to, Card destTop) {
  const int fs = CardSuit(card), fv = CardValue(card);
  // The order of the checks decides which message wins: for a Stock card, the empty-tableau rule
  // (7) comes before the must-play-to-Center rule (11).
  if (from.kind == PileKind::Player) {
    if (from.index == kStock) {
      if (s.ReserveCnt[kLocal] > 0 && CheckTableauOpen(s)) return 7;
      if (to.kind != PileKind::Center && CheckCenter(s, fv, fs)) return 11;
      // A Stock card turned onto one's own Waste is refused with 10 while any tableau pile is
      // empty.
      if (to.kind == PileKind::Player && to.index == kWaste) return CheckTableauOpen(s) ? 10 : kAllowed;
    } else if (from.index == kWaste) {
      // A Waste card may never be played, wherever it is headed.
      return 6;
    } else if (from.index == kReserve) {
      if (to.kind != PileKind::Center && CheckCenter(s, fv, fs)) return 13;
      if (to.kind == PileKind::Player) {
        if (to.index == kReserve) return 5;
        // Reserve onto one's own Waste gives 0, which RuleText has no text for.
        if (to.index == kWaste) return 0;
      }
    }
  }
  // Every case not settled above, including every source that is not a Player pile, falls to the
  // destination's own rule.
  return DestinationRule(s, card, to, destTop);
}

int CanTurnStock(const GameState& s) {
  // An empty Reserve lifts every stock-turning rule. Otherwise codes 7, 8 and 9 are tried in that
  // order.
  if (s.ReserveCnt[kLocal] == 0) return kAllowed;
  if (CheckTableauOpen(s)) return 7;
  const Card r = s.ReserveTop(kLocal);
  if (CheckCenter(s, CardValue(r), CardSuit(r))) return 8;
  if (TableauToCenter(s)) return 9;
  return kAllowed;
}

std::string_view RuleText(int code) {
  switch (code) {
    case 1: return "Center piles are built up in sequence and suit.";
    case 2: return "Tableau piles are built down in alternating colors.";
    case 3: return "Cards played to your opponent's Reserve or Wastepile must be in suit and up or down sequence.";
    case 5: return "You can't play a card to your own Reserve pile.";
    case 6: return "Once a card has been placed on your Wastepile, you cannot play it.";
    case 7: return "STOP! You must fill an empty Tableau with your Reserve card before playing your Stock card!";
    case 8:
      return "STOP! Your Reserve card is playable to the Center Foundation. You must play your Reserve card there "
             "before turning over your Stock card!";
    case 9:
      return "STOP! Tableau cards that can be played to the Center, must be moved there before turning over your "
             "Stock card!";
    case 10: return "STOP! You must fill empty Tableau spaces before ending your turn!";
    case 11:
      return "STOP! Your hand Stock card is playable to the Center Foundation. You must play your Stock card there "
             "immediately!";
    case 13:
      return "STOP! Your Reserve card is playable to the Center Foundation. You must play that card there "
             "immediately!";
    case 14: return "That card cannot be played to the Center.";
    // Codes without a text, such as 0 or 4, give an empty string.
    default: return "";
  }
}

}  // namespace cv
