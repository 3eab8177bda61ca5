#pragma once
#include <QImage>
#include <QString>
#include <vector>

namespace artgen {

// The chat's emoticon names, as typed shortcuts choose them.
std::vector<QString> EmoticonNames();
// A 32 x 32 face for one of those names.
QImage DrawEmoticon(const QString& name);
// The other pictures of the icon list (no shortcut types them), 32 x 32 each.
std::vector<QString> ExtraIconNames();
QImage DrawExtraIcon(const QString& name);
// The chat window's pin button: pushed in while the window stays on top, lying flat
// while it does not; 20 x 20.
QImage DrawPin(bool onTop);
// The Send button's paper plane, 24 x 24.
QImage DrawSendPlane();
// The default opponent picture, 120 x 120.
QImage DrawAvatar();

}  // namespace artgen
