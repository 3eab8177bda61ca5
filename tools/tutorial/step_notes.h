#pragma once
// The tutorial script's own notes: after a step's marker, words the program never
// reads that say what the step asks for and where the cards it names lie, so that the
// script can be checked against the deal it is written for.
//
//   move=P2>C1   the move the step asks for (P1 alone: turn up the Stock)
//   try=P2>T5:13 a move the step asks the player to try, refused with that rule code
//   P2=7H        the top card of that pile when the step is shown
//
// Piles: P1..P3 the player's Stock, Reserve, Waste; O1..O3 the computer's; T1..T8 the
// Tableau; C1..C8 the Centers. Cards: A 2..10 J Q K, then C D H S.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/rules.h"

namespace cv::tutorial {

struct NoteMove {
  PileRef from, to;  // to.kind None: the Stock turned up
  int refusal = 0;   // for a try: the rule code expected
};

struct Claim {
  PileRef pile;
  Card card = 0;
};

struct StepNotes {
  std::optional<NoteMove> move, attempt;
  std::vector<Claim> claims;
  std::string error;  // "" when the notes read cleanly
};

StepNotes ReadStepNotes(std::string_view notes);
std::optional<PileRef> ReadPile(std::string_view code);
Card ReadCard(std::string_view code);
// "7 of Hearts", "Ace of Spades": as the script's text names cards.
std::string CardName(Card card);
std::string PileCode(PileRef pile);
// Every card the text names, in order.
std::vector<Card> NamedCards(std::string_view text);

}  // namespace cv::tutorial
