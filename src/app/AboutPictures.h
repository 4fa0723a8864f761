#pragma once

#include <QPixmap>

namespace zorvik {

// The about box's own pictures, drawn rather than loaded.
QPixmap productLogo();         // 195 x 65
QPixmap donationButton();      // 104 x 51
QPixmap largeDonationButton(); // 152 x 58
QPixmap okGlyph(int size);

} // namespace zorvik
