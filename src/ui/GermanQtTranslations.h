#pragma once

class QCoreApplication;

namespace zorvik {

// Loads Qt's own German texts, so the file and print dialogs speak German like the rest of the
// program. False when the translations are not installed.
bool installGermanQtTranslations(QCoreApplication& app);

} // namespace zorvik
