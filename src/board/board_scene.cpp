/*
 * Builds the board's graphics scene from a layout: one card item per pile plus a hidden smoke
 * card, and a label, a picture or the deal button for each named element the layout places. The
 * public pointers filled here are how the rest of the program reaches items, and Element finds any
 * item by name and index by scanning the scene. PlaceAll moves the existing items to a new layout
 * without recreating them. Card items are listed in stack_, whose order alone sets their z values
 * through Restack, so BringToFront and SendToBack keep every card between kCardLayer and the
 * button layer.
 */
#include "board/board_scene.h"

#include <QGraphicsProxyWidget>
#include <QPushButton>
#include <QVariant>
#include <algorithm>

namespace cv {
namespace {

// Drawing layers; the card pictures stack above kCardLayer in their own order.
constexpr qreal kStructureLayer = 1, kColumnLayer = 2, kCaptionLayer = 3, kBoxLayer = 4, kFrameLayer = 5,
                kLabelLayer = 6, kCardLayer = 100, kButtonLayer = 10000, kPanelLayer = 20000;

// A dark grey line at alpha 160 of 255, drawn round the card frames, houses and foundation.
const QColor kBoxLine(40, 40, 40, 160);

// Sets the layer before adding. The scene takes ownership of the item, so callers never delete
// what this returns.
template <typename T>
T* Add(QGraphicsScene& scene, T* item, qreal z) {
  item->setZValue(z);
  scene.addItem(item);
  return item;
}

}  // namespace

BoardScene::BoardScene(const BoardLayout& layout, CardPixmaps& cards) {
  scene_.setSceneRect(QRectF(QPointF(0, 0), layout.board));
  scene_.setItemIndexMethod(QGraphicsScene::NoIndex);  // few items, and the cards move

  // The pile arrays are indexed from 1. The same i serves as the array slot, the item's "index"
  // property and the PileRef index.
  auto pile = [&](const char* name, PileKind kind, int i) {
    auto* item = Add(scene_, new CardItem(name, i, {kind, i}, cards), kCardLayer);
    stack_.push_back(item);
    return item;
  };
  for (int i = 1; i <= 8; ++i) picCenter[i] = pile("picCenter", PileKind::Center, i);
  for (int i = 1; i <= 8; ++i) picTableau[i] = pile("picTableau", PileKind::Tableau, i);
  for (int i = 1; i <= 3; ++i) picPlayer[i] = pile("picPlayer", PileKind::Player, i);
  for (int i = 1; i <= 3; ++i) picOpponent[i] = pile("picOpponent", PileKind::Opponent, i);
  picSmoke = Add(scene_, new CardItem("picSmoke", 0, {}, cards), kCardLayer);
  picSmoke->hide();
  // Put first in stack_, so after Restack the smoke card lies beneath every pile, at kCardLayer
  // exactly.
  stack_.insert(stack_.begin(), picSmoke);
  // Done before the element loop so that every pile stands at its place before any label or
  // picture is added.
  ArrangePiles(layout);

  for (const PlacedElement& e : Elements(layout)) {
    // Built with an explicit length, because a string_view need not end in a null character.
    const QString name = QString::fromUtf8(e.name.data(), static_cast<qsizetype>(e.name.size()));
    const std::string_view n = e.name;
    auto label = [&](qreal z, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
      auto* item = Add(scene_, new LabelItem(name, e.index, e.rect.size(), align), z);
      item->setPos(e.rect.topLeft());
      return item;
    };
    auto picture = [&](qreal z, bool centred) { return Add(scene_, new PictureItem(name, e.index, e.rect, centred), z); };
    const auto right = Qt::AlignRight | Qt::AlignVCenter, left = Qt::AlignLeft | Qt::AlignVCenter;

    if (n == "lblCardFrame") {
      lblCardFrame[e.index] = label(kFrameLayer);
      lblCardFrame[e.index]->SetBoxed(kBoxLine);
    } else if (n == "lblHouse" || n == "lblFoundation") {
      LabelItem* box = label(kBoxLayer);
      box->SetBoxed(kBoxLine);
      (n == "lblFoundation" ? lblFoundation : lblHouse[e.index]) = box;
    } else if (n == "lblTableau" || n == "lblCenterName") {
      LabelItem* caption = label(kLabelLayer, Qt::AlignCenter);
      caption->SetFont(BoardFont(9, true));
      caption->SetText(n == "lblTableau" ? "Tableau" : "Centers");
      (n == "lblCenterName" ? lblCenterName : lblTableau[e.index]) = caption;
    } else if (n == "lblTabCnt") {
      // Tableau counts 1 to 4 align right and 5 to 8 align left.
      lblTabCnt[e.index] = label(kLabelLayer, e.index <= 4 ? right : left);
    } else if (n == "lblPResCnt") lblPResCnt = label(kLabelLayer, left);
    else if (n == "lblPHandCnt") lblPHandCnt = label(kLabelLayer, left);
    else if (n == "lblPWasteCnt") lblPWasteCnt = label(kLabelLayer, left);
    else if (n == "lblOResCnt") lblOResCnt = label(kLabelLayer, right);  // stands against the frame's left
    else if (n == "lblOHandCnt") lblOHandCnt = label(kLabelLayer, left);
    else if (n == "lblOWasteCnt") lblOWasteCnt = label(kLabelLayer, left);
    else if (n == "lblTurn") lblTurn = label(kLabelLayer);
    else if (n == "lblMessage") lblMessage = label(kLabelLayer);
    else if (n == "StatusMsg") StatusMsg = label(kLabelLayer);
    else if (n.starts_with("imgP") || n.starts_with("imgO") || n.starts_with("imglbl"))
      captions.push_back(picture(kCaptionLayer, true));
    else if (n == "imgCol") imgCol[e.index] = picture(kColumnLayer, false);
    else if (n == "imgStairs") imgStairs = picture(kStructureLayer, false);
    else if (n == "imgTop") imgTop = picture(kStructureLayer, false);
    else if (n == "ImgTurn1") ImgTurn1 = picture(kLabelLayer, true);
    else if (n == "ImgTurn2") ImgTurn2 = picture(kLabelLayer, true);
    else if (n == "imgLogo") imgLogo = picture(kLabelLayer, false);
    else if (n == "imgMenu") imgMenu = picture(kLabelLayer, false);
    else if (n == "cmdDeal") {
      dealButton = new QPushButton(QStringLiteral("DEAL"));
      dealButton->setObjectName(name);
      dealButton->setFont(BoardFont(10, true));
      dealButton->setFixedSize(e.rect.size());
      dealButton->setFocusPolicy(Qt::NoFocus);  // keys belong to the board
      // In the brass of the board's captions, so it reads as part of the table.
      dealButton->setStyleSheet(
          "QPushButton { color: #3b2408; border: 1px solid #6b4a16; border-radius: 5px;"
          " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f7e1a0, stop:0.5 #e0b85c, stop:1 #b98a2e); }"
          "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff0c0, stop:1 #d19f3f); }"
          "QPushButton:pressed { background: #b98a2e; }");
      // addWidget wraps the button in a proxy item that owns it. The proxy gets the same name, so
      // Element finds it too.
      cmdDeal = scene_.addWidget(dealButton);
      cmdDeal->setObjectName(name);
      cmdDeal->setPos(e.rect.topLeft());
      cmdDeal->setZValue(kButtonLayer);
    }
  }
  // Only the top-left corner comes from the layout. The item keeps an empty size until a picture
  // is set.
  picPanel = Add(scene_, new PictureItem("picPanel", -1, QRect(layout.picPanel, QSize()), false), kPanelLayer);
  picPanel->hide();  // the menu strip shows only when the pointer asks for it
  // The tutorial's pointers: at the deal button, and under one of the opponent's piles.
  imgTip = Add(scene_, new PictureItem("imgTip", -1, TipPointerRect(layout), false), kButtonLayer);
  // Only its size is given here; it stands at the origin.
  imgTipUp = Add(scene_, new PictureItem("imgTipUp", -1, QRect(0, 0, kTipUpW, kTipUpH), false), kButtonLayer);
  imgTip->hide();
  imgTipUp->hide();
  ImgTurn1->setToolTip("It's your turn!");
  ImgTurn2->setToolTip("It's your opponent's turn.");
  ImgTurn1->hide();
  ImgTurn2->hide();
  // Gives the cards their z values from their order in stack_.
  Restack();
}

// The smoke card is skipped because its PileRef names no pile.
void BoardScene::ArrangePiles(const BoardLayout& layout) {
  for (CardItem* item : stack_) {
    if (item == picSmoke) continue;
    item->setPos(PileRect(layout, item->pile()).topLeft());
    item->show();
  }
}

// Each rectangle is the item's position with its current picture size. Items with no picture yet
// give empty rectangles.
std::vector<QRect> BoardScene::PictureReach() const {
  std::vector<PictureItem*> pictures = captions;
  pictures.insert(pictures.end(), imgCol.begin(), imgCol.end());
  pictures.insert(pictures.end(), {imgStairs, imgTop, ImgTurn1, ImgTurn2, imgMenu});
  std::vector<QRect> reach;
  for (const PictureItem* item : pictures) reach.push_back(QRect(item->pos().toPoint(), item->Size()));
  return reach;
}

// Cards are placed by ArrangePiles, so the loop skips them. Pictures go through SetPlace so that
// centred ones centre again in their new place.
void BoardScene::PlaceAll(const BoardLayout& layout) {
  scene_.setSceneRect(QRectF(QPointF(0, 0), layout.board));
  ArrangePiles(layout);
  for (const PlacedElement& e : Elements(layout)) {
    QGraphicsObject* item = Element(e.name, e.index);
    if (auto* picture = dynamic_cast<PictureItem*>(item))
      picture->SetPlace(e.rect);
    else if (item && !dynamic_cast<CardItem*>(item))
      item->setPos(e.rect.topLeft());
  }
  // The panel and the tutorial pointer take their places from the layout's own fields, not from
  // Elements.
  picPanel->SetPlace(QRect(layout.picPanel, QSize()));
  imgTip->SetPlace(TipPointerRect(layout));
}

// Returns nullptr for an index outside the pile's range and for PileKind::None.
CardItem* BoardScene::Pile(PileRef pile) const {
  const int i = pile.index;
  switch (pile.kind) {
    case PileKind::Center: return i >= 1 && i <= 8 ? picCenter[i] : nullptr;
    case PileKind::Tableau: return i >= 1 && i <= 8 ? picTableau[i] : nullptr;
    case PileKind::Player: return i >= 1 && i <= 3 ? picPlayer[i] : nullptr;
    case PileKind::Opponent: return i >= 1 && i <= 3 ? picOpponent[i] : nullptr;
    case PileKind::None: break;
  }
  return nullptr;
}

// Tableau counts go by pile index. The two players' counts are picked by kStock, kReserve or
// kWaste, and anything else gives nullptr.
LabelItem* BoardScene::CountLabel(PileKind kind, int index) const {
  if (kind == PileKind::Tableau) return index >= 1 && index <= 8 ? lblTabCnt[index] : nullptr;
  const bool own = kind == PileKind::Player;
  if (!own && kind != PileKind::Opponent) return nullptr;
  switch (index) {
    case kStock: return own ? lblPHandCnt : lblOHandCnt;
    case kReserve: return own ? lblPResCnt : lblOResCnt;
    case kWaste: return own ? lblPWasteCnt : lblOWasteCnt;
    default: return nullptr;
  }
}

// This is a linear scan of every scene item. An index below 0 matches only an item with no "index"
// property; for example, ("lblTabCnt", 3) finds the fourth... rather, the label whose index is 3,
// and ("lblTurn", -1) finds the single turn label.
QGraphicsObject* BoardScene::Element(std::string_view name, int index) const {
  const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  for (QGraphicsItem* item : scene_.items()) {
    QGraphicsObject* object = item->toGraphicsObject();
    if (!object || object->objectName() != wanted) continue;
    const QVariant i = object->property("index");
    if (index < 0 ? !i.isValid() : (i.isValid() && i.toInt() == index)) return object;
  }
  return nullptr;
}

void BoardScene::BringToFront(CardItem* item) {
  const auto it = std::find(stack_.begin(), stack_.end(), item);
  // Nothing changes when the item is not a card in stack_ or is already on top.
  if (it == stack_.end() || it + 1 == stack_.end()) return;
  // Moves the item to the end while the others keep their order. For example, [a, b, c, d] with b
  // brought forward becomes [a, c, d, b].
  std::rotate(it, it + 1, stack_.end());
  Restack();
}

void BoardScene::SendToBack(CardItem* item) {
  const auto it = std::find(stack_.begin(), stack_.end(), item);
  if (it == stack_.end() || it == stack_.begin()) return;
  // Moves the item to the front. For example, [a, b, c, d] with c sent back becomes [c, a, b, d].
  std::rotate(stack_.begin(), it, it + 1);
  Restack();
}

void BoardScene::Restack() {
  // The stack holds 23 cards (22 piles and the smoke), so z runs from 100 to 122, far below
  // kButtonLayer.
  for (size_t i = 0; i < stack_.size(); ++i) stack_[i]->setZValue(kCardLayer + static_cast<qreal>(i));
}

}  // namespace cv
