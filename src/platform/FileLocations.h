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

struct CompanionFiles {
    QString checkerFile;      // the update checker program
    QString helpStartPage;    // the help's first page
    QString updateModuleFile; // the update dialog's services (UpdateServices)
    QString printModuleFile;  // the print dialog (PrintDialogHandler)
};

using FileExists = std::function<bool(const QString& path)>;

// Each companion where the installed layout puts it when it is there, otherwise beside the
// program, as in the build tree.
CompanionFiles companionFiles(const QString& programFolder, const InstalledLayout& layout,
                              const FileExists& fileExists);

// The layout this build installs (from the install folders CMake was configured with).
InstalledLayout builtInLayout();

// The companions of a program in `programFolder`, as they lie on disk.
CompanionFiles companionFiles(const QString& programFolder);

} // namespace zorvik
