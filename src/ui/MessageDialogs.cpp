#include "MessageDialogs.h"

#include "ShownText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <utility>

namespace zorvik {

namespace {

QMessageBox::Icon toQtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

class WidgetPresenter final : public MessagePresenter {
public:
    MessageAnswer present(const MessageRequest& request) override
    {
        QMessageBox box(toQtIcon(request.icon), request.caption, request.text);
        // Messages carry text from files, from the update server and from the system: never
        // markup, whatever it looks like.
        box.setTextFormat(Qt::PlainText);
        // An address or a command in a message can be copied from it.
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        QPushButton* ok = nullptr;
        QPushButton* yes = nullptr;
        if (request.buttons == MessageButtons::Ok) {
            ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
            box.setDefaultButton(ok);
        } else {
            yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
            QPushButton* no = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
            box.setDefaultButton(yes);
            box.setEscapeButton(no);
        }
        box.adjustSize();
        if (request.topLeft) {
            box.move(*request.topLeft);
        } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect frame = box.frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            box.move(frame.topLeft());
        }
        box.exec();
        if (request.buttons == MessageButtons::Ok)
            return MessageAnswer::Ok;
        return box.clickedButton() == yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
};

MessagePresenter*& installedPresenter()
{
    static MessagePresenter* presenter = nullptr;
    return presenter;
}

} // namespace

MessageAnswer MessageDialogs::show(const MessageRequest& request)
{
    MessageRequest shown = request;
    shown.text = shortenLongLines(request.text);
    if (MessagePresenter* presenter = installedPresenter())
        return presenter->present(shown);
    WidgetPresenter presenter;
    return presenter.present(shown);
}

void MessageDialogs::showError(const QString& text)
{
    show({MessageIcon::Error, QStringLiteral("Fehler"), text, MessageButtons::Ok, std::nullopt});
}

void MessageDialogs::showWarning(const QString& text)
{
    show({MessageIcon::Warning, QStringLiteral("Warnung"), text, MessageButtons::Ok, std::nullopt});
}

void MessageDialogs::showInformation(const QString& text)
{
    show({MessageIcon::Information, QStringLiteral("Informationen"), text, MessageButtons::Ok,
          std::nullopt});
}

void MessageDialogs::showPlain(const QString& text)
{
    show({MessageIcon::None, programTitle(), text, MessageButtons::Ok, std::nullopt});
}

bool MessageDialogs::confirm(const QString& text, std::optional<QPoint> topLeft)
{
    return show({MessageIcon::Question, QStringLiteral("Bestätigen"), text, MessageButtons::YesNo,
                 topLeft}) == MessageAnswer::Yes;
}

MessagePresenter* MessageDialogs::setPresenter(MessagePresenter* presenter)
{
    return std::exchange(installedPresenter(), presenter);
}

QString programTitle()
{
    const QString fileName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QString stem = fileName.section(QLatin1Char('.'), 0, 0);
    if (stem.isEmpty())
        return stem;
    return stem.left(1) + stem.mid(1).toLower();
}

} // namespace zorvik
