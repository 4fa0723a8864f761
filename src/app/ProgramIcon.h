#pragma once

#include <QIcon>

namespace zorvik {

// The program's icon (a car and a euro coin), in the sizes rendered from its drawing: the same
// picture as the menu entry's, for every window and the about box's logo.
QIcon programIcon();

} // namespace zorvik
