#pragma once

class QStyle;

namespace zorvik {

// Every window, menu and message box of the program looks as designed whatever the desktop's
// theme, style or colour scheme: a dark theme would otherwise give light text on the windows'
// light grounds, a platform theme its own fonts and style sheets.

// Before the application object is made: the program takes no colours, fonts or style sheets
// from the desktop (qt6ct, for one, would apply its own once the event loop runs).
void declineDesktopLook();

// Once the application object is there, before the first window: the program's own style, a
// complete palette and the font.
void applyProgramLook();

// A new instance of the style that every window is drawn with.
QStyle* makeProgramStyle();

} // namespace zorvik
