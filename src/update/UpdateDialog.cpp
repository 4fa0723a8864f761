#include "UpdateDialog.h"

#include "WindowLook.h"

#include "Clock.h"
#include "DateText.h"
#include "ErrorHandlingApplication.h"
#include "FlatButton.h"
#include "GradientFill.h"
#include "LinkLabel.h"
#include "MessageDialogs.h"
#include "OnlineState.h"
#include "ServerHosts.h"
#include "SetupDownload.h"
#include "Shell.h"
#include "ShownText.h"
#include "TrustCheck.h"
#include "UpdateAnswerEvaluation.h"
#include "UpdateDialogTexts.h"
#include "UpdateProtocol.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QToolButton>

#include <cmath>
#include <utility>

namespace zorvik::update {

using namespace texts;

namespace {

const QColor kDialogColour(216, 216, 216);
const QColor kProgressStart(191, 255, 223);
const QColor kProgressEnd(0, 48, 78);
constexpr int kProgressSteps = 20;

void setTextColour(QWidget* widget, const QColor& colour)
{
    setColour(widget, QPalette::WindowText, colour);
    setColour(widget, QPalette::Text, colour);
}

QToolButton* makeFlatButton(QWidget* parent, const char* name, QRect geometry,
                            const QString& caption)
{
    auto* button = named(new FlatButton(FlatButton::Look::Raised, parent), name);
    button->setGeometry(geometry);
    button->setText(caption);
    button->setFont(pixelFont(11));
    return button;
}

} // namespace

UpdateDialog::UpdateDialog(std::shared_ptr<UpdateServices> services, QWidget* parent,
                           const QString& serverHost)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , setupSigningKey(TrustCheck::builtInPublicKey())
    , m_serverHost(serverHost)
    , m_services(std::move(services))
{
    setObjectName(QStringLiteral("FormUpdate"));
    setWindowTitle(QString());
    // Without a caption, screen readers name the dialog by its heading.
    setAccessibleName(QStringLiteral("Updates"));
    setModal(true);
    setFixedSize(494, 307);
    setBackground(this, kDialogColour);
    setFont(pixelFont(11));
    createControls();

    connect(checkButton, &QToolButton::clicked, this, &UpdateDialog::offerUpdate);
    connect(cancelButton, &QToolButton::clicked, this, &UpdateDialog::reject);
    connect(websiteLink, &LinkLabel::clicked, this, &UpdateDialog::openWebsite);
}

UpdateDialog::~UpdateDialog() = default;

void UpdateDialog::createControls()
{
    background =
        named(new GradientFill(QColor(245, 243, 243), QColor(189, 191, 202), this), "JvGradient1");
    background->setGeometry(1, 1, 492, 305);

    heading = named(new QLabel(QStringLiteral("Updates"), this), "Label1");
    heading->setGeometry(0, 4, 475, 13);
    heading->setAlignment(Qt::AlignCenter);
    heading->setFont(pixelFont(13));

    information = named(new QPlainTextEdit(this), "MemoInfo");
    information->setGeometry(18, 26, 461, 178);
    information->setReadOnly(true);
    information->setAccessibleName(QStringLiteral("Updateinformationen"));
    information->setFont(pixelFont(13));
    // A soft lowered bevel in place of a border.
    information->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; color: black; "
                                              "border: 1px solid; border-color: #a0a0a0 #ffffff "
                                              "#ffffff #a0a0a0; }"));

    progressTrack = named(new GradientFill(Qt::white, QColor(154, 154, 154), this), "HeaderPanel1");
    progressTrack->setGeometry(18, 208, 461, 18);
    progressBar = named(new GradientFill(kProgressStart, kProgressEnd, progressTrack), "Balken");
    progressBar->setGeometry(0, 0, 0, 18);
    progressBar->setSteps(kProgressSteps);
    progressBar->setToolTip(QStringLiteral("prozent"));

    checkButton = makeFlatButton(this, "SpeedButton1", {38, 242, 180, 25},
                                 QStringLiteral("Check for Update"));
    cancelButton =
        makeFlatButton(this, "SpeedButton2", {256, 242, 180, 25}, QStringLiteral("Cancel"));

    websiteLink = named(new LinkLabel(this), "Label5");
    websiteLink->setGeometry(0, 279, 493, 15);
    websiteLink->setAlignment(Qt::AlignCenter);
    websiteLink->setCursor(Qt::PointingHandCursor);
    QFont linkFont = pixelFont(13);
    linkFont.setUnderline(true);
    websiteLink->setFont(linkFont);
    setTextColour(websiteLink, QColor(0, 0, 128));
}

void UpdateDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred over the main window the first time; later showings leave it where it was.
    setAttribute(Qt::WA_Moved);
    if (!event->spontaneous())
        prepareForShow();
}

void UpdateDialog::prepareForShow()
{
    checkButton->setEnabled(true);
    // No cache to clear: the dialog's requests never take an answer from a cache.
    information->clear();
    setProgress(0);
    programFileName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    applyTexts();
    addInfoLine(kLocalVersionLabel + localVersion);
}

void UpdateDialog::applyTexts()
{
    addInfoLine(OnlineState::isOnline() ? QStringLiteral("Online")
                                        : QStringLiteral("!******  Offline *****!"));
    websiteLink->setText(websiteHost());
    checkButton->setText(kCheckCaption);
    cancelButton->setText(kCloseCaption);
}

void UpdateDialog::setProgress(int percent)
{
    // 99 counts as complete.
    if (percent >= 99)
        percent = 100;
    if (percent < 0)
        percent = 0;
    const float pixelsPerPercent = float(progressTrack->width()) / 100.0f;
    const int width = static_cast<int>(std::nearbyint(float(percent) * pixelsPerPercent));
    progressBar->resize(width, progressBar->height());
    progressBar->setColours(kProgressStart, kProgressEnd);
}

QString UpdateDialog::postUpdateRequest()
{
    const QString ipAddress = m_services->localIpv4Address();
    const QString date = shortDateText(Clock::today());
    if (!OnlineState::isOnline()) {
        MessageDialogs::show({MessageIcon::Warning, QStringLiteral("Updater"),
                              kNoConnectionWhenSending, MessageButtons::Ok, std::nullopt});
        return {};
    }
    const QString body =
        fullUpdateRequestBody(programFileName.toLower(), userName, ipAddress, date);
    const QString answer = m_services->postUpdateRequest(body);
    if (answer.isEmpty())
        setBusyCursor(false);
    return answer;
}

qint64 UpdateDialog::remoteFileSize(const QString& address)
{
    // A size the server does not declare is no size: the download cannot be checked for
    // completeness, so it is treated like a failed size request.
    return std::max<qint64>(0, m_services->fileSize(address));
}

UpdateOffer UpdateDialog::checkForUpdate()
{
    const QString answerText = postUpdateRequest();
    setBusyCursor(false);
    const Expected<UpdateAnswerEvaluation> evaluation =
        evaluateUpdateAnswer(answerText, localVersion, m_serverHost,
                             [this](const QString& address) { return remoteFileSize(address); });
    if (!evaluation) {
        showUserError(evaluation.error());
        return UpdateOffer::None;
    }
    setupFileName = evaluation->setupFileName;
    downloadUrl = evaluation->downloadAddress;
    for (const QString& line : evaluation->infoLines)
        addInfoLine(line);
    return evaluation->offer;
}

void UpdateDialog::offerUpdate()
{
    if (!OnlineState::isOnline()) {
        MessageDialogs::showError(kNoConnection);
        return;
    }
    addInfoLine(kSearching);
    setBusyCursor(true);
    switch (checkForUpdate()) {
    case UpdateOffer::None:
        return;
    case UpdateOffer::Download:
        if (MessageDialogs::confirm(kDownloadQuestion))
            downloadSetup();
        return;
    case UpdateOffer::DownloadAnyway:
        break;
    }
    QPoint place(0, frameGeometry().top() + 150);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        place.setX(screen->geometry().width() / 2 - 150);
    if (MessageDialogs::confirm(kDownloadAnywayQuestion, place))
        downloadSetup();
}

void UpdateDialog::reject()
{
    setBusyCursor(false);
    abortRequested = true;
    if (!downloading) {
        QDialog::reject();
        return;
    }
    // During a download the button only stops it, after the current block.
    if (m_download)
        m_download->stop();
}

void UpdateDialog::openWebsite()
{
    Shell::openUrl(websiteAddress());
}

void UpdateDialog::addInfoLine(const QString& line)
{
    information->appendPlainText(shortenLongLines(line));
}

void UpdateDialog::setBusyCursor(bool busy)
{
    if (busy == m_busyCursor)
        return;
    m_busyCursor = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace zorvik::update
