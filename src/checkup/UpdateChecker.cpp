#include "UpdateChecker.h"

#include "BlankText.h"
#include "OnlineState.h"
#include "ReplaceFile.h"
#include "TextFile.h"
#include "UpdateHttpClient.h"
#include "UpdateProtocol.h"

#include <QFile>

#include <utility>

namespace zorvik {

UpdateChecker::UpdateChecker(QString serverHost)
    : ServerHost(std::move(serverHost))
{}

void UpdateChecker::FormCreate(const QStringList& arguments)
{
    // The second argument ("true") changes nothing.
    if (arguments.isEmpty())
        return;
    AppFileName = trimBlanks(arguments.first()).toLower();
    // A name with a folder part would move the exchange file out of the temporary folder.
    if (!update::isPlainFileName(AppFileName))
        return;
    ExchangeFilePath = update::exchangeFilePath(AppFileName);
    QFile::remove(ExchangeFilePath);
    RunCheck();
}

void UpdateChecker::RunCheck()
{
    const QString answer = trimBlanks(AskServer());
    if (answer.isEmpty())
        return;
    SaveAnswer(answer);
}

QString UpdateChecker::AskServer() const
{
    if (!OnlineState::isOnline())
        return {};
    update::UpdateHttpClient client(ServerHost);
    return client.postUpdateRequest(update::shortUpdateRequestBody(AppFileName));
}

void UpdateChecker::SaveAnswer(const QString& answer) const
{
    // Windows-1252 as the reader expects; text it cannot hold goes as UTF-8 behind its mark,
    // which the reader recognises. Written beside the old name and renamed into place, so the
    // main program never reads a half-written file and a link planted at the name in a shared
    // temporary folder is replaced, never followed. A failure leaves no file and no message.
    replaceFile(ExchangeFilePath, encodeAnsiOrUtf8(answer, Utf8Mark::With));
}

} // namespace zorvik
