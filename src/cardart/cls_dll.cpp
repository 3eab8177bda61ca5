/*
 * Wraps the card library, a COM-style shared object, behind clsDLL. The constructor binds it from
 * the registered path or from the fallback directory, and throws CardArtError when neither works.
 * Every call goes through the object's vtable, and Check turns a negative result into CardArtError
 * carrying the library's description. Returned pictures are copied into QImage and passed on to
 * PictureStore or the backs dialog. The destructor releases the object and unloads the library
 * only when the library says it may be unloaded.
 */
#include "cls_dll.h"

#include "cardart/picture_store.h"
#include "cvdata/registry.h"

namespace cv {
namespace {

// The library's pixels stay the library's; the game keeps its own copy.
QImage ToImage(const CvPicture* picture) {
  if (!picture || !picture->Pixels || picture->Width <= 0 || picture->Height <= 0) return {};
  // Rows are read as Width * 4 bytes each, 32-bit ARGB with no row padding.
  return QImage(reinterpret_cast<const uchar*>(picture->Pixels), picture->Width, picture->Height,
                picture->Width * 4, QImage::Format_ARGB32)
      .copy();
}

}  // namespace

clsDLL::clsDLL(const QString& fallbackDir) {
  // The registry entry is tried first, then libcvdata.so in fallbackDir. Because failure throws, a
  // constructed clsDLL always holds a bound cards_.
  const auto entered = cvdata::registry::Lookup(cvdata::registry::RegistryPath(), CVDATA_CLSID);
  if (entered && Bind(QString::fromStdString(*entered))) return;
  if (Bind(fallbackDir + "/libcvdata.so")) return;
  throw CardArtError(kCannotCreateComponent, "Can't create the card art component " CVDATA_CLSID);
}

clsDLL::~clsDLL() {
  // The object is released before DllCanUnloadNow is asked, so the library no longer counts it as
  // live.
  if (cards_) cards_->lpVtbl->Release(cards_);
  if (canUnload_ && canUnload_() == CV_S_OK) library_.unload();
}

bool clsDLL::Bind(const QString& path) {
  library_.setFileName(path);
  if (!library_.load()) return false;
  auto create = reinterpret_cast<DllGetClassObjectFn>(library_.resolve("DllGetClassObject"));
  canUnload_ = reinterpret_cast<DllCanUnloadNowFn>(library_.resolve("DllCanUnloadNow"));
  // Binding succeeds only when both exports resolve and the class object is created with CV_S_OK
  // and is non-null.
  if (create && canUnload_ && create(CVDATA_CLSID, CVDATA_IID, &cards_) == CV_S_OK && cards_) return true;
  // Any failure clears both members and unloads the library, so the next Bind starts from nothing.
  cards_ = nullptr;
  canUnload_ = nullptr;
  library_.unload();
  return false;
}

void clsDLL::Check(CvResult result) {
  // Following COM result codes, negative values are failures and zero or positive values pass.
  if (result < 0) throw CardArtError(result, cards_->lpVtbl->GetErrorDescription(cards_));
}

int16_t clsDLL::GetBacksQuantity() {
  int16_t n = 0;
  Check(cards_->lpVtbl->GetNumberOfBacks(cards_, &n));
  return n;
}

QImage clsDLL::CardImage(int16_t index) {
  const CvPicture* picture = nullptr;
  Check(cards_->lpVtbl->SetCardImage(cards_, index, &picture));
  return ToImage(picture);
}

QImage clsDLL::CardBack(int16_t index, bool small) {
  const CvPicture* picture = nullptr;
  // A small back is requested with -1, a full-size back with 0.
  Check(cards_->lpVtbl->SetCardBack(cards_, index, small ? -1 : 0, &picture));
  return ToImage(picture);
}

QColor clsDLL::BackColor(int16_t index) {
  uint32_t colour = 0;
  Check(cards_->lpVtbl->GetBackColor(cards_, index, &colour));
  // The library packs red in the low byte, then green, then blue: 0x00FF8040 gives red 0x40, green
  // 0x80 and blue 0xFF.
  return QColor(colour & 0xFF, colour >> 8 & 0xFF, colour >> 16 & 0xFF);
}

void clsDLL::GetCardFaces(int16_t faceStyle, PictureStore& store) {
  switch (faceStyle) {
    // Style 1 reloads the built-in sheet, and styles 2 and 3 take library images 1 and 0. Any
    // other style leaves the store unchanged.
    case 1: store.ResetFaceSheet(); break;
    case 2: store.SetFaceSheet(CardImage(1), faceStyle); break;
    case 3: store.SetFaceSheet(CardImage(0), faceStyle); break;
    default: break;
  }
}

void clsDLL::GetCardBacks(int16_t backStyle, PictureStore& store) {
  // Style 0 takes the built-in back; style n asks the library for back n - 1.
  store.SetCurrentBack(backStyle == 0 ? store.BuiltinBack() : CardBack(static_cast<int16_t>(backStyle - 1), false),
                       backStyle);
}

void clsDLL::GetCardBacks(int16_t backStyle, BackPictures& dialog, int16_t k, bool small) {
  const auto index = static_cast<int16_t>(backStyle - 1);
  const QImage back = CardBack(index, small);
  // A k of 99 fills the preview together with the back's colour; any other k fills picture slot k.
  if (k == 99)
    dialog.SetBackPreview(back, BackColor(index));
  else
    dialog.SetBackPicture(k, back);
}

}  // namespace cv
