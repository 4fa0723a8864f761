#pragma once

#include <QString>

#include <functional>

namespace zorvik {

// Where an installed program's companions lie, relative to the program's own folder. Relative
// paths keep an installation movable: any prefix works ("../libexec/zorvik" beside "../bin").
struct InstalledLayout {
    QString checkerFolder;
    QString helpFolder;
    QString moduleFolder;
};

// Each is empty where the companion was refused (see CompanionState).
struct CompanionFiles {
    QString checkerFile;      // the update checker program
    QString helpStartPage;    // the help's first page
    QString updateModuleFile; // the update dialog's services (UpdateServices)
    QString printModuleFile;  // the print dialog (PrintDialogHandler)
};

enum class CompanionState {
    Missing,
    Usable,
    // There, but someone other than the user or root could have put it there (see
    // companionControlledBy): never started or loaded.
    Refused,
};

using CompanionLookup = std::function<CompanionState(const QString& path)>;

// Each companion where the installed layout puts it when it is usable there, otherwise beside the
// program, as in the build tree. A companion refused where it lies and not usable in the other
// place is empty; one found in neither place is the path beside the program, which then reports
// its absence.
CompanionFiles companionFiles(const QString& programFolder, const InstalledLayout& layout,
                              const CompanionLookup& lookup);

// Why a refused companion (an empty path) is not used, in German, to follow "… kann nicht geladen
// werden." and the like.
QString refusedCompanionReason();

// The layout this build installs (from the install folders CMake was configured with).
InstalledLayout builtInLayout();

// The companions of a program in `programFolder`, as they lie on disk, judged for the user who runs
// the program.
CompanionFiles companionFiles(const QString& programFolder);

} // namespace zorvik
