// The avatar of the chat window on Qt's offscreen platform: pictures fitted to the box,
// pictures that cannot be shown, the slap, and pictures imported for an opponent.
#include "net/chat_avatar_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <filesystem>
#include <fstream>

#include "fixture.h"
#include "net/avatar.h"
#include "support/widgets.h"

namespace cv {
namespace {

namespace fs = std::filesystem;
using test::Control;

// A picture of one colour with a dark frame, so its edges show in a screenshot.
void WritePicture(const std::string& path, int width, int height, QColor colour = QColor(70, 130, 180),
                  const char* format = "JPG") {
  QImage img(width, height, QImage::Format_RGB32);
  img.fill(colour);
  for (int x = 0; x < width; ++x) img.setPixelColor(x, 0, Qt::black), img.setPixelColor(x, height - 1, Qt::black);
  for (int y = 0; y < height; ++y) img.setPixelColor(0, y, Qt::black), img.setPixelColor(width - 1, y, Qt::black);
  ASSERT_TRUE(img.save(QString::fromStdString(path), format)) << path;
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A release of the button over the widget, after its press, with the keys held.
void Release(QWidget* target, Qt::MouseButton button, Qt::KeyboardModifiers keys = Qt::NoModifier) {
  const QPointF at(5, 5);
  QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), button, button, keys);
  QApplication::sendEvent(target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), button, Qt::NoButton, keys);
  QApplication::sendEvent(target, &release);
}

class AvatarViewTest : public test::RecordsFixture {
 protected:
  AvatarViewTest() {
    WritePicture(User("QZ.jpg"), 100, 100, QColor(200, 170, 90));
    view.SetFileChooser([this] { return chosen; });
  }

  std::string User(const std::string& file) const { return home.path + "/user/" + file; }
  QLabel* Avatar() { return Control<QLabel>(view, "ImgAvatar"); }
  QLabel* Slap() { return Control<QLabel>(view, "imgSlap"); }
  QRgb AvatarColour() { return Avatar()->pixmap().toImage().pixel(Avatar()->width() / 2, Avatar()->height() / 2); }

  // Anna is connected to Bob, whose network record is record 1.
  void ConnectAnnaToBob() {
    OpenWithPlayer("Anna");
    game.OpponentName = "Bob";
    records.net.LookUpOpponent();
    ASSERT_EQ(records.net.NetRecord, 1);
  }

  ChatAvatarView view{game, records.net};
  std::string chosen;
};

TEST_F(AvatarViewTest, EachPictureIsShownAtItsSizeNearTheRightEdge) {
  const struct {
    int screenW, picW, picH, width, height;  // width and height in twips
  } cases[] = {
      {12000, 100, 100, 1600, 1600},  // square, narrow screen
      {15360, 120, 100, 2160, 1800},  // a little wider than tall: fills the height
      {15360, 125, 100, 1800, 1440},  // wider: fills the width
      {15360, 60, 120, 900, 1800},    // tall
      {9600, 1000, 10, 1600, 16},     // a strip
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.picW << "x" << c.picH << " on " << c.screenW);
    const std::string name = std::to_string(c.picW) + "x" + std::to_string(c.picH) + ".jpg";
    WritePicture(User(name), c.picW, c.picH);
    view.SetScreenWidth(c.screenW);
    view.ScaleAvatar(name);
    const QLabel* avatar = Avatar();
    EXPECT_TRUE(avatar->isVisibleTo(&view));
    EXPECT_EQ(avatar->size(), QSize(TwipsToPixels(c.width), TwipsToPixels(c.height)));
    EXPECT_EQ(avatar->pixmap().size(), avatar->size());
    // 50 twips, three or four pixels, from the right edge and never cut at the left.
    const int gap = view.width() - avatar->geometry().right() - 1;
    EXPECT_GE(gap, 3);
    EXPECT_LE(gap, 4);
    EXPECT_GE(avatar->x(), 0);
    EXPECT_EQ(avatar->y(), 0);
  }
}

TEST_F(AvatarViewTest, APictureThatCannotBeShownLeavesTheOneOnShowOrTheDefault) {
  WritePicture(User("good.jpg"), 120, 100, QColor(20, 160, 60));
  std::ofstream(User("text.jpg")) << "not a picture at all";
  std::ofstream(User("empty.jpg"));
  const std::string whole = FileText(User("good.jpg"));
  std::ofstream(User("cut.jpg"), std::ios::binary) << whole.substr(0, 40);
  const std::string bad[] = {"missing.jpg", "text.jpg", "empty.jpg", "cut.jpg", "../Data/players.sav", "", "/etc/passwd"};

  view.ScaleAvatar("good.jpg");
  const QRgb green = AvatarColour();
  const QSize shown = Avatar()->size();
  for (const std::string& name : bad) {
    SCOPED_TRACE(name);
    view.ScaleAvatar(name);
    EXPECT_EQ(AvatarColour(), green);
    EXPECT_EQ(Avatar()->size(), shown);

    // With nothing on show yet the default picture stands in.
    ChatAvatarView fresh(game, records.net);
    fresh.ScaleAvatar(name);
    const QLabel* avatar = Control<QLabel>(fresh, "ImgAvatar");
    EXPECT_TRUE(avatar->isVisibleTo(&fresh));
    EXPECT_EQ(avatar->size(), QSize(107, 107));
  }

  // Not even the default picture can be read: no picture, and no harm.
  std::ofstream(User("QZ.jpg"), std::ios::trunc) << "damaged";
  ChatAvatarView bare(game, records.net);
  bare.ScaleAvatar("missing.jpg");
  bare.Open(true);
  EXPECT_FALSE(Control<QLabel>(bare, "ImgAvatar")->isVisibleTo(&bare));
}

TEST_F(AvatarViewTest, ASlapShowsOverTheAvatarWithItsSoundUntilClickedAway) {
  view.Open(true);
  const std::string slapSound = home.path + "/user/Sounds/slap.wav";
  EXPECT_FALSE(Slap()->isVisibleTo(&view));

  // A slap while one is on show keeps it there and is heard again.
  Release(Avatar(), Qt::LeftButton);
  Release(Avatar(), Qt::LeftButton);
  EXPECT_TRUE(Slap()->isVisibleTo(&view));
  EXPECT_EQ(platform.sounds, (std::vector<std::string>{slapSound, slapSound}));
  // It stands on the avatar and wholly inside the view.
  EXPECT_TRUE(Slap()->geometry().intersects(Avatar()->geometry()));
  EXPECT_TRUE(view.rect().contains(Slap()->geometry()));

  // It stays while the event loop runs; a click takes it away with the wood knock.
  QApplication::processEvents();
  EXPECT_TRUE(Slap()->isVisibleTo(&view));
  Release(Slap(), Qt::LeftButton);
  EXPECT_FALSE(Slap()->isVisibleTo(&view));
  EXPECT_EQ(platform.sounds.back(), home.path + "/Data/~118.tmp");
  EXPECT_EQ(platform.sounds.size(), 3u);
  EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(AvatarViewTest, CtrlClickBringsBackTheDefaultForThisConnectionOnly) {
  ConnectAnnaToBob();
  WritePicture(User("bob.jpg"), 100, 100, QColor(150, 30, 30));
  NetScoreRec bob = records.net.Read(1);
  bob.avatar = "bob.jpg";
  records.net.Write(1, bob);
  records.net.OpponentPic = "bob.jpg";
  view.ScaleAvatar("bob.jpg");
  const QRgb red = AvatarColour();

  Release(Avatar(), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);  // not Ctrl alone: a slap
  EXPECT_EQ(records.net.OpponentPic, "bob.jpg");
  EXPECT_EQ(platform.sounds.size(), 1u);
  Release(Avatar(), Qt::LeftButton, Qt::ControlModifier);
  EXPECT_EQ(records.net.OpponentPic, "QZ.jpg");
  EXPECT_NE(AvatarColour(), red);
  EXPECT_EQ(platform.sounds.size(), 1u);
  EXPECT_EQ(records.net.Read(1).avatar, "bob.jpg");
}

TEST_F(AvatarViewTest, ARightClickImportsAPictureForTheOpponentAndTheRecordKeepsIt) {
  ConnectAnnaToBob();
  fs::create_directories(home.path + "/elsewhere");
  WritePicture(User("face.jpg"), 100, 100, Qt::white);
  WritePicture(home.path + "/elsewhere/face.jpg", 125, 100, QColor(40, 40, 200));

  chosen = "";  // cancelled
  Release(Avatar(), Qt::RightButton);
  EXPECT_EQ(records.net.OpponentPic, "QZ.jpg");
  EXPECT_EQ(records.net.Read(1).avatar, "");

  // From elsewhere: copied over the same-named picture, shown and kept.
  chosen = home.path + "/elsewhere/face.jpg";
  Release(Avatar(), Qt::RightButton);
  EXPECT_EQ(FileText(User("face.jpg")), FileText(chosen));
  EXPECT_EQ(records.net.OpponentPic, "face.jpg");
  EXPECT_EQ(records.net.Read(1).avatar, "face.jpg");
  EXPECT_EQ(Avatar()->size(), QSize(107, 85));  // 1600 x 1280 twips

  // From the user folder itself: taken as it is.
  WritePicture(User("own.bmp"), 60, 120, Qt::green, "BMP");
  chosen = User("own.bmp");
  Release(Avatar(), Qt::RightButton);
  EXPECT_EQ(records.net.Read(1).avatar, "own.bmp");
  EXPECT_EQ(Avatar()->size(), QSize(53, 107));
  EXPECT_TRUE(platform.boxes.empty());
  // The next connection to Bob finds it again.
  records.net.OpponentPic.clear();
  records.net.LookUpOpponent();
  EXPECT_EQ(records.net.OpponentPic, "own.bmp");
}

TEST_F(AvatarViewTest, AnImportThatFailsSaysWhyAndChangesNothing) {
  ConnectAnnaToBob();
  fs::create_directories(home.path + "/elsewhere");
  std::ofstream(home.path + "/elsewhere/fake.jpg") << "not a picture";
  // A real picture under the name of the player's score file would replace it.
  WritePicture(home.path + "/elsewhere/Anna.net", 50, 50, Qt::gray, "PNG");
  const std::string scores = FileText(User("Anna.net"));
  const struct {
    std::string file, box;
  } cases[] = {
      {"fake.jpg", "|Here's the problem:\r\nError  481\r\n: Invalid picture"},
      {"missing.jpg", "|Here's the problem:\r\nError  481\r\n: Invalid picture"},
      {"Anna.net", "|Here's the problem:\r\nError  75\r\n: Only a JPG, GIF or BMP picture can stand for your opponent."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    platform.boxes.clear();
    chosen = home.path + "/elsewhere/" + c.file;
    Release(Avatar(), Qt::RightButton);
    EXPECT_EQ(platform.boxes, std::vector<std::string>{c.box});
    EXPECT_EQ(records.net.OpponentPic, "QZ.jpg");
  }
  EXPECT_EQ(FileText(User("Anna.net")), scores);
  EXPECT_FALSE(fs::exists(User("fake.jpg")));
}

TEST_F(AvatarViewTest, LooksRightBesideATranscript) {
  QWidget window;
  auto* row = new QHBoxLayout(&window);
  auto* transcript = new QPlainTextEdit(&window);
  transcript->setPlainText("QZ: You are connected to Host: Bob\nBob: hello there");
  row->addWidget(transcript, 1);
  auto* avatar = new ChatAvatarView(game, records.net, &window);
  row->addWidget(avatar, 0, Qt::AlignBottom);
  window.resize(420, 200);
  WritePicture(User("wide.jpg"), 120, 100, QColor(40, 90, 160));
  avatar->SetScreenWidth(15360);
  avatar->ScaleAvatar("wide.jpg");
  test::Shot(window, "avatar_wide");
  avatar->AvatarSlap();
  test::Shot(window, "avatar_slap");
  window.show();
  QApplication::processEvents();
  const QRect box = Control<QLabel>(*avatar, "ImgAvatar")->geometry().translated(avatar->pos());
  EXPECT_TRUE(window.rect().contains(box));
  EXPECT_FALSE(box.intersects(transcript->geometry()));
}

}  // namespace
}  // namespace cv
