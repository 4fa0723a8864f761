#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace zorvik {

enum class FileDialogMode { Open, Save };

struct FileDialogRequest {
    FileDialogMode mode = FileDialogMode::Open;
    QString caption;
    QString folder;
    // Only for saving; empty proposes nothing.
    QString proposedName;
    // Qt form, e.g. "TXT (*.txt)".
    QString filter;
};

// Whatever asks the user for a file name. Tests install one that records and answers.
class FileDialogHandler {
public:
    virtual ~FileDialogHandler() = default;
    // The chosen path, or nothing when the user cancels.
    virtual std::optional<QString> choose(const FileDialogRequest& request) = 0;
};

// Every open and save dialog of the program goes through here. The dialogs are the desktop's own
// where it offers them, otherwise Qt's, which speak the language of the loaded Qt translations;
// the captions are the program's. Saving appends no extension and does not ask before replacing a
// file.
class FileDialogs {
public:
    static std::optional<QString> choose(const FileDialogRequest& request,
                                         QWidget* parent = nullptr);

    // nullptr restores the real dialogs.
    static void setHandler(FileDialogHandler* handler);
};

} // namespace zorvik
