#include "Shell.h"

#include "ProgramStart.h"

#include <QDesktopServices>

namespace zorvik {

namespace {

class DesktopShellHandler final : public ShellHandler {
public:
    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }

    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        return startProgram(program, arguments);
    }
};

ShellHandler*& installedHandler()
{
    static ShellHandler* handler = nullptr;
    return handler;
}

ShellHandler& currentHandler()
{
    static DesktopShellHandler desktop;
    ShellHandler* handler = installedHandler();
    return handler ? *handler : desktop;
}

} // namespace

bool Shell::openUrl(const QUrl& url)
{
    return currentHandler().openUrl(url);
}

bool Shell::startDetached(const QString& program, const QStringList& arguments)
{
    return currentHandler().startDetached(program, arguments);
}

void Shell::setHandler(ShellHandler* handler)
{
    installedHandler() = handler;
}

} // namespace zorvik
