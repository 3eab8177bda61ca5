/*
 * Covers player selection and the program record through Records and its players and net members,
 * on a real player file in a temporary folder. Open loads the file and applies the computer
 * record's preferences. ChoosePlayer then creates a player, switches to one or leaves things
 * unchanged. It stores the outgoing player's preferences before applying the incoming ones to the
 * game and board. Shutdown writes the last player and window into the program record, which a
 * later Open reads back. Each player's network file is checked for lookups, appended opponents and
 * picture names.
 */
#include <gtest/gtest.h>

#include "fixture.h"

namespace cv {
namespace {

using Choice = Players::Choice;

class PlayersTest : public test::RecordsFixture {};

TEST_F(PlayersTest, TheFirstPlayerTakesRecordOneWithTheComputersDefaults) {
  Open();
  EXPECT_EQ(records.players.PlayerRecord, 0);
  // Before anyone plays, the game already runs on the computer record's preferences.
  EXPECT_EQ(game.prefs.BackgroundName, "MarbleGrey.gif");  // record 12's preferences already in use
  ASSERT_EQ(records.players.ChoosePlayer("Anna"), Choice::Created);
  EXPECT_EQ(records.players.PlayerRecord, 1);
  const PlayerRec anna = Player(1);
  const PlayerRec computer = Player(kComputerRecord);
  EXPECT_EQ(anna.name, "Anna");
  // A new player copies the computer's preferences and starts with an empty first score entry.
  EXPECT_EQ(anna.prefs, computer.prefs);
  EXPECT_EQ(anna.entries[0], ScoreEntry{});
  EXPECT_EQ(game.PlayerName, "Anna");
  EXPECT_EQ(table.panels[1], "Anna");
  EXPECT_TRUE(table.dealButton);
  EXPECT_DOUBLE_EQ(game.SpeedDelay, 0.5);  // speed 3, "quick"
}

TEST_F(PlayersTest, PlayersFillTheFreeRecordsInOrderUpToTen) {
  Open();
  for (int i = 1; i <= 10; ++i) {
    ASSERT_EQ(records.players.ChoosePlayer("P" + std::to_string(i)), Choice::Created) << i;
    EXPECT_EQ(records.players.PlayerRecord, i);
  }
  // The bytes are captured to prove that the refused eleventh player writes nothing.
  const auto before = test::FileBytes(home.Data("players.sav"));
  EXPECT_EQ(records.players.ChoosePlayer("Eleven"), Choice::Full);
  EXPECT_EQ(records.players.PlayerRecord, 10);
  EXPECT_EQ(test::FileBytes(home.Data("players.sav")), before);
  // An existing other name gives Switched; the current name gives Unchanged.
  EXPECT_EQ(records.players.ChoosePlayer("P3"), Choice::Switched);
  EXPECT_EQ(records.players.PlayerRecord, 3);
  EXPECT_EQ(records.players.ChoosePlayer("P3"), Choice::Unchanged);
}

TEST_F(PlayersTest, NamesCompareExactlyAfterTrimmingAndCutting) {
  OpenWithPlayer("Anna");
  EXPECT_EQ(records.players.ChoosePlayer("anna"), Choice::Created);  // another letter case: another player
  EXPECT_EQ(records.players.PlayerRecord, 2);
  // Surrounding blanks are trimmed before the exact comparison.
  EXPECT_EQ(records.players.ChoosePlayer("  Anna "), Choice::Switched);
  EXPECT_EQ(records.players.PlayerRecord, 1);
  // A name longer than the field is found again rather than created anew each time.
  ASSERT_EQ(records.players.ChoosePlayer("Bartholomew Longname-Smith"), Choice::Created);
  EXPECT_EQ(records.players.ChoosePlayer("Anna"), Choice::Switched);
  EXPECT_EQ(records.players.ChoosePlayer("Bartholomew Longname-Smith"), Choice::Switched);
  EXPECT_EQ(records.players.PlayerRecord, 3);
}

TEST_F(PlayersTest, AccentedNamesFindTheirOwnRecordAgain) {
  OpenWithPlayer("Anna");
  // Written by the single-byte program before: the name field holds 0xFC for the u-umlaut.
  std::vector<uint8_t> juergen = EncodePlayerRec(Player(kComputerRecord));
  // Text writes raw bytes, so the name field holds that single byte; the typed UTF-8 name must
  // still match it.
  test::Text(juergen, 0, 20, "J\xfcrgen");
  // Written directly to record 2 without ChoosePlayer, so the next new player goes to record 3.
  records.players.file().Write(2, juergen);

  ASSERT_EQ(records.players.ChoosePlayer("Ana Lúcia Conceição"), Choice::Created);
  EXPECT_EQ(records.players.PlayerRecord, 3);
  EXPECT_EQ(game.PlayerName, "Ana Lúcia Conceição");
  EXPECT_EQ(records.players.ChoosePlayer("Jürgen"), Choice::Switched);
  EXPECT_EQ(records.players.PlayerRecord, 2);
  EXPECT_EQ(game.PlayerName, "Jürgen");
  EXPECT_EQ(records.players.ChoosePlayer("Ana Lúcia Conceição"), Choice::Switched);
  EXPECT_EQ(records.players.PlayerRecord, 3);

  // A name the file could only hold with question marks is not stored.
  EXPECT_EQ(records.players.ChoosePlayer("Łódź"), Choice::Unchanged);
  EXPECT_EQ(Player(4).name, "");
}

TEST_F(PlayersTest, ANewPlayerNeverOverwritesAnExistingOne) {
  Open();
  for (const char* n : {"A", "B", "C"}) records.players.ChoosePlayer(n);
  // With no current player, creation still looks for the first free record, 4, and leaves record 1
  // alone.
  records.players.PlayerRecord = 0;  // a program record that lost its player
  ASSERT_EQ(records.players.ChoosePlayer("D"), Choice::Created);
  EXPECT_EQ(records.players.PlayerRecord, 4);
  EXPECT_EQ(Player(1).name, "A");
}

TEST_F(PlayersTest, SwitchingStoresTheCurrentPlayersPreferencesFirst) {
  OpenWithPlayer("Anna");
  ASSERT_EQ(records.players.ChoosePlayer("Bob"), Choice::Created);
  // These changes come after the second player was created, so they are his and must reach record
  // 2 on the switch.
  game.prefs.Structure = 1004;
  game.prefs.SoundMode = 2;
  game.prefs.BackgroundName = "None";
  ASSERT_EQ(records.players.ChoosePlayer("Anna"), Choice::Switched);
  const PlayerRec bob = Player(2);
  EXPECT_EQ(bob.prefs.Structure, 1004);
  // The game's SoundMode is stored in the record's Sound field.
  EXPECT_EQ(bob.prefs.Sound, 2);
  EXPECT_EQ(bob.prefs.BackgroundName, "None");
  EXPECT_EQ(game.prefs.Structure, 1001);  // Anna's own
  EXPECT_EQ(table.applied.back().Structure, 1001);
}

TEST_F(PlayersTest, ADamagedPlayerRecordGivesDefaultsAndIsStoredSane) {
  OpenWithPlayer("Anna");
  PlayerRec anna = Player(1);
  // Out-of-range values: applying the record puts defaults in their place, and storing writes
  // those defaults back.
  anna.prefs.Structure = 0;
  anna.prefs.FaceStyle = 7;
  anna.prefs.FontSize = 0;
  anna.prefs.SpeedIndex = -4;
  SetPlayer(1, anna);
  records.players.ApplyPlayerRecord(1);
  EXPECT_EQ(game.prefs.Structure, 1001);
  EXPECT_EQ(game.prefs.FaceStyle, 1);
  EXPECT_EQ(game.prefs.FontSize, 14);
  EXPECT_DOUBLE_EQ(game.SpeedDelay, 0.5);
  records.players.StorePlayerSettings();
  EXPECT_EQ(Player(1).prefs.Structure, 1001);
  EXPECT_EQ(Player(1).prefs.FaceStyle, 1);
}

ProgramRec StoredProgramRec(const test::TempHome& home) {
  const auto bytes = test::FileBytes(home.Data("players.sav"));
  // The program record is the eleventh 154-byte record, bytes 1540 up to 1694.
  return DecodeProgramRec(std::vector<uint8_t>(bytes.begin() + 10 * 154, bytes.begin() + 11 * 154));
}

TEST_F(PlayersTest, TheProgramRecordBringsBackTheLastPlayerAndWindow) {
  OpenWithPlayer("Anna");
  records.players.ChoosePlayer("Bob");
  game.prefs.FontSize = 18;
  records.Shutdown(WindowGeometry{9000, 150, 300, 12000});
  EXPECT_EQ(StoredProgramRec(home).lastPlayer, 2);
  EXPECT_EQ(StoredProgramRec(home).window, (WindowGeometry{9000, 150, 300, 12000}));

  // A second board, game and Records over the same folder stand for the next start of the program.
  test::BoardWithExtras table2;
  Game game2(table2, platform);
  game2.AppPath = home.path;
  Records again(game2);
  ASSERT_EQ(again.Open(), Records::OpenResult::Ready);
  EXPECT_EQ(again.players.PlayerRecord, 2);
  EXPECT_EQ(game2.PlayerName, "Bob");
  EXPECT_EQ(game2.prefs.FontSize, 18);
  // A minimised window leaves the stored geometry alone; a maximised one stores zeros.
  again.Shutdown(std::nullopt);
  EXPECT_EQ(StoredProgramRec(home).window, (WindowGeometry{9000, 150, 300, 12000}));
  // Reopened so the second Shutdown has an open file to write to.
  ASSERT_EQ(again.Open(), Records::OpenResult::Ready);
  again.Shutdown(WindowGeometry{});
  EXPECT_EQ(StoredProgramRec(home).window, WindowGeometry{});
  EXPECT_EQ(StoredProgramRec(home).lastPlayer, 2);
}

TEST_F(PlayersTest, ALastPlayerThatIsNoPlayerIsIgnored) {
  for (int last : {77, -1, 5, kComputerRecord}) {
    std::vector<uint8_t> bytes = test::FileBytes(home.Data("players.sav"));
    // Offset 64 of the program record holds the last player as 16 bits; an out-of-range, empty or
    // computer record leaves no current player.
    test::Le16(bytes, 10 * 154 + 64, last);  // record 5 is empty
    test::SetFileBytes(home.Data("players.sav"), bytes);
    Records r(game);
    ASSERT_EQ(r.Open(), Records::OpenResult::Ready);
    EXPECT_EQ(r.players.PlayerRecord, 0) << last;
  }
}

TEST_F(PlayersTest, WithoutAPlayerFileTheProgramDoesNotStart) {
  std::filesystem::remove(home.Data("players.sav"));
  // Open reports PlayersMissing rather than Ready.
  EXPECT_EQ(records.Open(), Records::OpenResult::PlayersMissing);
}

TEST_F(PlayersTest, OpponentRecordsAreFoundIgnoringCaseAndAppended) {
  OpenWithPlayer("Anna");
  EXPECT_FALSE(records.net.NetFileOpen);
  game.OpponentName = "BOB";
  // The first lookup creates the current player's net file, appends the opponent as record 1 and
  // takes QZ.jpg as the default picture.
  records.net.LookUpOpponent();  // creates user/Anna.net
  EXPECT_TRUE(std::filesystem::exists(home.path + "/user/Anna.net"));
  EXPECT_EQ(records.net.NetRecord, 1);
  EXPECT_EQ(records.net.OpponentPic, "QZ.jpg");

  NetScoreRec bob = records.net.Read(1);
  bob.avatar = "bob.jpg";
  records.net.Write(1, bob);
  // The picture file exists in user/ before the lookup that is expected to take it.
  test::SetFileBytes(home.path + "/user/bob.jpg", {1, 2, 3});
  records.net.OpponentPic.clear();
  game.OpponentName = "bob";
  // Another letter case still finds record 1.
  records.net.LookUpOpponent();
  EXPECT_EQ(records.net.NetRecord, 1);
  EXPECT_EQ(records.net.OpponentPic, "bob.jpg");

  game.OpponentName = "Carl";
  // A new opponent is appended as record 2 with the picture name set before the lookup.
  records.net.OpponentPic = "carl.png";
  records.net.LookUpOpponent();
  EXPECT_EQ(records.net.NetRecord, 2);
  EXPECT_EQ(records.net.Read(2).avatar, "carl.png");
  // NetNames keeps record order and the case each name was stored with.
  EXPECT_EQ(records.net.NetNames, (std::vector<std::string>{"BOB", "Carl"}));

  // A picture name that leads out of the user folder is not taken.
  NetScoreRec carl = records.net.Read(2);
  carl.avatar = "../Data/players.sav";
  records.net.Write(2, carl);
  records.net.OpponentPic.clear();
  // The path is refused, so the default QZ.jpg is taken again.
  records.net.LookUpOpponent();
  EXPECT_EQ(records.net.OpponentPic, "QZ.jpg");
}

TEST_F(PlayersTest, ThePlayersNetworkFileIsOpenWhileHeHasOne) {
  OpenWithPlayer("Anna");
  game.OpponentName = "Bob";
  records.net.LookUpOpponent();
  // A player without a net file closes the previous one and empties the names; switching back
  // reopens it and reloads them.
  ASSERT_EQ(records.players.ChoosePlayer("Zed"), Choice::Created);
  EXPECT_FALSE(records.net.NetFileOpen);
  EXPECT_TRUE(records.net.NetNames.empty());
  ASSERT_EQ(records.players.ChoosePlayer("Anna"), Choice::Switched);
  EXPECT_TRUE(records.net.NetFileOpen);
  EXPECT_EQ(records.net.NetNames, std::vector<std::string>{"Bob"});
}

}  // namespace
}  // namespace cv
