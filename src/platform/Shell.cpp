#include "Shell.h"

#include <QDesktopServices>
#include <QProcess>

namespace zorvik {

namespace {

class DesktopShellHandler final : public ShellHandler {
public:
    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }

    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        QProcess process;
        process.setProgram(program);
        process.setArguments(arguments);
        process.setStandardInputFile(QProcess::nullDevice());
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        return process.startDetached();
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
