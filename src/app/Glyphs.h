#pragma once

#include <QPixmap>

namespace zorvik {

// The program's own small pictures, drawn rather than loaded.
QPixmap menuGlyph(int size);
QPixmap minimiseGlyph(int size);
QPixmap closeGlyph(int size);
QPixmap co2Glyph(int size);
QPixmap sumGlyph(int size);
QPixmap taxGlyph(int size);

} // namespace zorvik
