/*
 * Builds and shuffles the two decks, deals them into Reserve, Tableau and Stock piles (all arrays
 * 1-based), chooses numbered sample deals, tosses for the first turn and formats the game clock.
 */
#include "deal.h"

#include <cmath>
#include <utility>

namespace cv {

void ShuffleDecks(GameState& s, Rng& rng) {
  for (int o = 0; o < 2; ++o)
    for (int i = 1; i <= 52; ++i) s.Reserve[o][i] = static_cast<Card>(i);
  for (int o = 0; o < 2; ++o)
    for (int pass = 0; pass < 10; ++pass)
      for (int i = 1; i <= 52; ++i) {
        // j is a 1-based index from Next() scaled by 52: for example, 0.5 gives 27. Each owner's
        // deck gets ten passes of swaps.
        const int j = static_cast<int>(rng.Next() * 52) + 1;
        std::swap(s.Reserve[o][i], s.Reserve[o][j]);
      }
}

int NextSampleNumber(int stored) {
  const int n = stored + 1;
  // Sample numbers cycle 1 to 10: 10 becomes 1, and any out-of-range stored value also becomes 1.
  return (n > 10 || n < 1) ? 1 : n;
}

int SampleSeed(int n) { return n == 5 ? 15 : n == 10 ? 12 : n; }

void ShuffleSample(GameState& s, Rng& rng, int sampleNumber) {
  rng.Reset();
  rng.Seed(static_cast<uint64_t>(SampleSeed(sampleNumber)));
  ShuffleDecks(s, rng);
}

int TableauBase(int owner, bool remoteSide) {
  // Owner 0 gets Tableau 1–4 and owner 1 gets 5–8; the remote side swaps them.
  if (remoteSide) return owner == 0 ? 4 : 0;
  return owner == 0 ? 0 : 4;
}

void DealDecks(GameState& s, bool remoteSide) {
  for (int p = 0; p < 2; ++p) {
    auto& deck = s.Reserve[p];
    s.WasteCnt[p] = 0;
    s.ReserveCnt[p] = 13;
    // Deck cards 1–13 stay as the Reserve, 14–17 go to the owner's four Tableau piles, and 18–52
    // become Stock 1–35, which totals 52.
    const int b = TableauBase(p, remoteSide);
    for (int k = 1; k <= 4; ++k) {
      s.Tableau[b + k][1] = deck[13 + k];
      s.TableauCnt[b + k] = 1;
      deck[13 + k] = 0;
    }
    for (int k = 1; k <= 35; ++k) {
      s.Stock[p][k] = deck[17 + k];
      deck[17 + k] = 0;
    }
    s.StockCnt[p] = 35;
  }
}

int16_t TossTurn(double r) {
  // r + 1 rounded half to even: 1 below 0.5, 2 from 0.5 on.
  return static_cast<int16_t>(std::nearbyint(r + 1.0) == 1.0 ? 1 : 2);
}

std::string GameClockText(long seconds) {
  if (seconds < 0) seconds = 0;
  // Formatted by hand: the undo snapshot after every move takes this text.
  const long minutes = seconds / 60;
  // The first field is minutes divided by 100, padded to two digits. For example, 125 s gives
  // "00:02:05" and 3725 s gives "00:62:05".
  std::string text = std::to_string(minutes / 100);
  if (text.size() < 2) text.insert(0, 1, '0');
  const long rest[] = {minutes % 100, seconds % 60};
  for (long part : rest) {
    text += ':';
    text += static_cast<char>('0' + part / 10);
    text += static_cast<char>('0' + part % 10);
  }
  return text;
}

}  // namespace cv
