#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace zorvik {

// What the program asks of the desktop: open an address or a document with the user's default
// program, or start a program of its own. Tests install a handler that records the requests.
class ShellHandler {
public:
    virtual ~ShellHandler() = default;
    virtual bool openUrl(const QUrl& url) = 0;
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;

    // A web address for the browser; `refused` runs when the desktop cannot open it, possibly
    // later, once its opener has ended.
    virtual void openWebAddress(const QUrl& address, const std::function<void()>& refused)
    {
        if (!openUrl(address))
            refused();
    }
};

class Shell {
public:
    // Addresses and documents (a local file is given as a file URL).
    static bool openUrl(const QUrl& url);
    // A program started in the background without a window of its own; the caller does not wait.
    static bool startDetached(const QString& program, const QStringList& arguments);
    // A web address in the desktop's browser. `refused` runs in this thread, at once or later, when
    // the desktop cannot open it: no opener, or one that ends in failure (no browser set up).
    static void openWebAddress(const QUrl& address, const std::function<void()>& refused);

    // nullptr restores the desktop.
    static void setHandler(ShellHandler* handler);
};

} // namespace zorvik
