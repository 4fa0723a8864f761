#pragma once

class QStyle;

namespace zorvik {

// The style of the main window's entry fields and the update dialog's text box: a soft lowered
// bevel of one pixel (grey above and left, white below and right) around the field's own base
// colour, and two pixels more room on the left of a field. Drawn by a proxy of the program's style
// rather than by a style sheet, which would parse and polish every field on its own. One
// instance, owned by the application.
QStyle* bevelStyle();

} // namespace zorvik
