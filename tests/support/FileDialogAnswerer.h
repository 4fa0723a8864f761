#pragma once

#include "FileDialogs.h"

#include <QList>
#include <QQueue>

namespace zorvik::testing {

// Stands in for the open and save dialogs while it lives: records every request and answers with
// the next queued path (cancels when the queue is empty), so GUI tests never block.
class FileDialogAnswerer final : public FileDialogHandler {
public:
    FileDialogAnswerer() { FileDialogs::setHandler(this); }
    ~FileDialogAnswerer() override { FileDialogs::setHandler(nullptr); }
    FileDialogAnswerer(const FileDialogAnswerer&) = delete;
    FileDialogAnswerer& operator=(const FileDialogAnswerer&) = delete;

    std::optional<QString> choose(const FileDialogRequest& request) override
    {
        requests.append(request);
        if (answers.isEmpty())
            return std::nullopt;
        return answers.dequeue();
    }

    QList<FileDialogRequest> requests;
    QQueue<QString> answers;
};

} // namespace zorvik::testing
