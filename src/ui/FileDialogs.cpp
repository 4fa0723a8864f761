#include "FileDialogs.h"

#include <QFileDialog>

namespace zorvik {

namespace {

FileDialogHandler*& installedHandler()
{
    static FileDialogHandler* handler = nullptr;
    return handler;
}

std::optional<QString> showFileDialog(const FileDialogRequest& request, QWidget* parent)
{
    // The desktop's own dialog where the platform offers one; Qt's otherwise.
    QFileDialog dialog(parent, request.caption, request.folder, request.filter);
    if (request.mode == FileDialogMode::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        if (!request.proposedName.isEmpty())
            dialog.selectFile(request.proposedName);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> FileDialogs::choose(const FileDialogRequest& request, QWidget* parent)
{
    if (FileDialogHandler* handler = installedHandler())
        return handler->choose(request);
    return showFileDialog(request, parent);
}

void FileDialogs::setHandler(FileDialogHandler* handler)
{
    installedHandler() = handler;
}

} // namespace zorvik
