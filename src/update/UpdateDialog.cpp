#include "UpdateDialog.h"

#include "WindowLook.h"

#include "Clock.h"
#include "DateText.h"
#include "ErrorHandlingApplication.h"
#include "FlatButton.h"
#include "GradientFill.h"
#include "LinkLabel.h"
#include "LocalAddress.h"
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

namespace zorvik {

using namespace update::texts;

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

UpdateDialog::UpdateDialog(QWidget* parent, const QString& serverHost)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , SetupSigningKey(TrustCheck::builtInPublicKey())
    , m_serverHost(serverHost)
    , IdHTTP1(serverHost)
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

    connect(SpeedButton1, &QToolButton::clicked, this, &UpdateDialog::BitBtn1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &UpdateDialog::BitBtn2Click);
    connect(Label5, &LinkLabel::clicked, this, &UpdateDialog::Label5Click);
}

UpdateDialog::~UpdateDialog() = default;

void UpdateDialog::createControls()
{
    JvGradient1 =
        named(new GradientFill(QColor(245, 243, 243), QColor(189, 191, 202), this), "JvGradient1");
    JvGradient1->setGeometry(1, 1, 492, 305);

    Label1 = named(new QLabel(QStringLiteral("Updates"), this), "Label1");
    Label1->setGeometry(0, 4, 475, 13);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(pixelFont(13));

    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setGeometry(8, 104, 185, 28);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->hide();

    MemoInfo = named(new QPlainTextEdit(this), "MemoInfo");
    MemoInfo->setGeometry(18, 26, 461, 178);
    MemoInfo->setReadOnly(true);
    MemoInfo->setAccessibleName(QStringLiteral("Updateinformationen"));
    MemoInfo->setFont(pixelFont(13));
    // A soft lowered bevel in place of a border.
    MemoInfo->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; color: black; "
                                           "border: 1px solid; border-color: #a0a0a0 #ffffff "
                                           "#ffffff #a0a0a0; }"));

    HeaderPanel1 = named(new GradientFill(Qt::white, QColor(154, 154, 154), this), "HeaderPanel1");
    HeaderPanel1->setGeometry(18, 208, 461, 18);
    Balken = named(new GradientFill(kProgressStart, kProgressEnd, HeaderPanel1), "Balken");
    Balken->setGeometry(0, 0, 0, 18);
    Balken->setSteps(kProgressSteps);
    Balken->setToolTip(QStringLiteral("prozent"));
    HeaderPanel1Label = named(new QLabel(HeaderPanel1), "HeaderPanel1Label");
    HeaderPanel1Label->move(200, 3);
    LabelDown = named(new QLabel(HeaderPanel1), "LabelDown");
    LabelDown->move(120, 2);
    LabelDown->setFont(pixelFont(13));
    setTextColour(LabelDown, QColor(128, 0, 0));

    SpeedButton1 = makeFlatButton(this, "SpeedButton1", {38, 242, 180, 25},
                                  QStringLiteral("Check for Update"));
    SpeedButton2 =
        makeFlatButton(this, "SpeedButton2", {256, 242, 180, 25}, QStringLiteral("Cancel"));

    Label5 = named(new LinkLabel(this), "Label5");
    Label5->setGeometry(0, 279, 493, 15);
    Label5->setAlignment(Qt::AlignCenter);
    Label5->setCursor(Qt::PointingHandCursor);
    QFont linkFont = pixelFont(13);
    linkFont.setUnderline(true);
    Label5->setFont(linkFont);
    setTextColour(Label5, QColor(0, 0, 128));
}

void UpdateDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred over the main window the first time; later showings leave it where it was.
    setAttribute(Qt::WA_Moved);
    if (!event->spontaneous())
        FormShow();
}

void UpdateDialog::FormShow()
{
    SpeedButton1->setEnabled(true);
    HeaderPanel1Label->clear();
    // No cache to clear: the dialog's requests never take an answer from a cache.
    MemoInfo->clear();
    SetProgress(0);
    AppFileName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    ApplyTexts();
    addInfoLine(kLocalVersionLabel + LocalVersion);
}

void UpdateDialog::ApplyTexts()
{
    addInfoLine(IsOnline() ? QStringLiteral("Online") : QStringLiteral("!******  Offline *****!"));
    Label5->setText(update::websiteHost());
    SpeedButton1->setText(kCheckCaption);
    SpeedButton2->setText(kCloseCaption);
}

bool UpdateDialog::IsOnline() const
{
    return OnlineState::isOnline();
}

void UpdateDialog::SetProgress(int percent)
{
    // 99 counts as complete.
    if (percent >= 99)
        percent = 100;
    if (percent < 0)
        percent = 0;
    const float pixelsPerPercent = float(HeaderPanel1->width()) / 100.0f;
    const int width = static_cast<int>(std::nearbyint(float(percent) * pixelsPerPercent));
    Balken->resize(width, Balken->height());
    Balken->setColours(kProgressStart, kProgressEnd);
}

QString UpdateDialog::PostUpdateRequest()
{
    const QString ipAddress = update::localIpv4Address();
    const QString date = shortDateText(Clock::today());
    if (!IsOnline()) {
        MessageDialogs::show({MessageIcon::Warning, QStringLiteral("Updater"),
                              kNoConnectionWhenSending, MessageButtons::Ok, std::nullopt});
        return {};
    }
    const QString body =
        update::fullUpdateRequestBody(AppFileName.toLower(), UserName, ipAddress, date);
    const QString answer = IdHTTP1.postUpdateRequest(body);
    if (answer.isEmpty())
        setBusyCursor(false);
    return answer;
}

qint64 UpdateDialog::GetRemoteFileSize(const QString& address)
{
    // A size the server does not declare is no size: the download cannot be checked for
    // completeness, so it is treated like a failed size request.
    return std::max<qint64>(0, IdHTTP1.fileSize(address));
}

update::UpdateOffer UpdateDialog::CheckForUpdate()
{
    Memo1->clear();
    const QString answerText = PostUpdateRequest();
    setBusyCursor(false);
    const Expected<update::UpdateAnswerEvaluation> evaluation = update::evaluateUpdateAnswer(
        answerText, LocalVersion, m_serverHost,
        [this](const QString& address) { return GetRemoteFileSize(address); });
    if (!evaluation) {
        reportUnhandledError(evaluation.error().text());
        return update::UpdateOffer::None;
    }
    Memo1->setPlainText(evaluation->answerLines.join(QLatin1Char('\n')));
    SetupFileName = evaluation->setupFileName;
    DownloadUrl = evaluation->downloadAddress;
    for (const QString& line : evaluation->infoLines)
        addInfoLine(line);
    return evaluation->offer;
}

void UpdateDialog::BitBtn1Click()
{
    if (!IsOnline()) {
        MessageDialogs::showError(kNoConnection);
        return;
    }
    addInfoLine(kSearching);
    setBusyCursor(true);
    switch (CheckForUpdate()) {
    case update::UpdateOffer::None:
        return;
    case update::UpdateOffer::Download:
        if (MessageDialogs::confirm(kDownloadQuestion))
            DownloadSetup();
        return;
    case update::UpdateOffer::DownloadAnyway:
        break;
    }
    QPoint place(0, frameGeometry().top() + 150);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        place.setX(screen->geometry().width() / 2 - 150);
    if (MessageDialogs::confirm(kDownloadAnywayQuestion, place))
        DownloadSetup();
}

void UpdateDialog::BitBtn2Click()
{
    setBusyCursor(false);
    AbortRequested = true;
    if (!Downloading) {
        QDialog::reject();
        return;
    }
    // During a download the button only stops it, after the current block.
    if (m_download)
        m_download->stop();
}

void UpdateDialog::Label5Click()
{
    Shell::openUrl(update::websiteAddress());
}

void UpdateDialog::reject()
{
    BitBtn2Click();
}

void UpdateDialog::addInfoLine(const QString& line)
{
    MemoInfo->appendPlainText(shortenLongLines(line));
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

} // namespace zorvik
