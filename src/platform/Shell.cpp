#include "Shell.h"

#include "ProgramStart.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace zorvik {

namespace {

class DesktopShellHandler final : public ShellHandler {
public:
    bool openUrl(const QUrl& url) override { return QDesktopServices::openUrl(url); }

    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        return startProgram(program, arguments);
    }

    // Qt hands the address to xdg-open without looking at how it ends; xdg-open ends in failure
    // when no browser is set up, which would leave the user with nothing.
    void openWebAddress(const QUrl& address, const std::function<void()>& refused) override
    {
        const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (opener.isEmpty()) {
            ShellHandler::openWebAddress(address, refused);
            return;
        }
        auto* process = new QProcess(QCoreApplication::instance());
        process->setProgram(opener);
        process->setArguments({address.toString(QUrl::FullyEncoded)});
        process->setStandardInputFile(QProcess::nullDevice());
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        QObject::connect(process, &QProcess::finished, process,
                         [process, refused](int exitCode, QProcess::ExitStatus status) {
                             if (status != QProcess::NormalExit || exitCode != 0)
                                 refused();
                             process->deleteLater();
                         });
        QObject::connect(process, &QProcess::errorOccurred, process,
                         [process, refused](QProcess::ProcessError error) {
                             if (error != QProcess::FailedToStart)
                                 return;
                             refused();
                             process->deleteLater();
                         });
        process->start();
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

void Shell::openWebAddress(const QUrl& address, const std::function<void()>& refused)
{
    currentHandler().openWebAddress(address, refused);
}

void Shell::setHandler(ShellHandler* handler)
{
    installedHandler() = handler;
}

} // namespace zorvik
