#pragma once
// The program's pictures, drawn when needed: the emblem (the About window's Image1
// and the windows' icon) and the call flow of the sample report (the picture window).
#include <QPixmap>

namespace velmora::qt {

QPixmap emblem(int side);
QPixmap callFlow();

}  // namespace velmora::qt
