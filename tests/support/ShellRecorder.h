#pragma once

#include "Shell.h"

#include <QList>
#include <QPair>

namespace zorvik::testing {

// Stands in for the desktop while it lives: records what would have been opened or started.
class ShellRecorder final : public ShellHandler {
public:
    ShellRecorder() { Shell::setHandler(this); }
    ~ShellRecorder() override { Shell::setHandler(nullptr); }
    ShellRecorder(const ShellRecorder&) = delete;
    ShellRecorder& operator=(const ShellRecorder&) = delete;

    bool openUrl(const QUrl& url) override
    {
        openedUrls.append(url);
        return succeed;
    }

    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        started.append({program, arguments});
        return succeed;
    }

    QList<QUrl> openedUrls;
    QList<QPair<QString, QStringList>> started;
    bool succeed = true;
};

} // namespace zorvik::testing
