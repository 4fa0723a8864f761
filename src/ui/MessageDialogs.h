#pragma once

#include <QPoint>
#include <QString>

#include <optional>

namespace zorvik {

enum class MessageIcon { None, Error, Warning, Information, Question };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct MessageRequest {
    MessageIcon icon = MessageIcon::None;
    QString caption;
    QString text;
    MessageButtons buttons = MessageButtons::Ok;
    // Top-left corner on the screen; without it the box is centred on the screen.
    std::optional<QPoint> topLeft;
};

// Whatever puts a message in front of the user. Tests install one that records and answers.
class MessagePresenter {
public:
    virtual ~MessagePresenter() = default;
    virtual MessageAnswer present(const MessageRequest& request) = 0;
};

// Every message box of the program goes through here, with German captions and buttons. Its text is
// shown as plain text, with overlong lines shortened.
class MessageDialogs {
public:
    static MessageAnswer show(const MessageRequest& request);

    static void showError(const QString& text);       // "Fehler"
    static void showWarning(const QString& text);     // "Warnung"
    static void showInformation(const QString& text); // "Informationen"
    // A plain box without icon, captioned with the program's title.
    static void showPlain(const QString& text);
    // "Bestätigen" with "&Ja" and "&Nein"; true for Yes.
    static bool confirm(const QString& text, std::optional<QPoint> topLeft = std::nullopt);

    // nullptr restores the real dialogs. Gives the presenter it replaces.
    static MessagePresenter* setPresenter(MessagePresenter* presenter);
};

// The program's title as shown in captions: its file name cut at the first dot, every letter
// after the first in lower case.
QString programTitle();

} // namespace zorvik
