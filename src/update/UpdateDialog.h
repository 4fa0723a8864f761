#pragma once

#include "DownloadFigures.h"
#include "Expected.h"
#include "ServerHosts.h"
#include "UpdateAnswerEvaluation.h"
#include "UpdateHttpClient.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace zorvik {

class GradientFill;
class LinkLabel;

namespace update {
class SetupDownload;
}

// The update dialog: asks the update server at `serverHost` (the build's, unless a test names
// another) for a newer release, downloads its setup with a progress bar and a Stop button into the
// user's staging folder, and starts the setup from there once its signature is confirmed. Created
// once at program start and shown modally again and again. What it reads from the server and what
// a download ends with are decided without it (UpdateAnswerEvaluation, SetupDownload,
// DownloadReport, launchSetup); the dialog shows them.
class UpdateDialog : public QDialog {
    Q_OBJECT

public:
    explicit UpdateDialog(QWidget* parent = nullptr,
                          const QString& serverHost = update::updateServerHost());
    ~UpdateDialog() override;

    QLabel* Label1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr; // hidden: the lines of the last answer
    QPlainTextEdit* MemoInfo = nullptr;
    GradientFill* HeaderPanel1 = nullptr;
    QLabel* HeaderPanel1Label = nullptr;
    GradientFill* Balken = nullptr;
    QLabel* LabelDown = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    GradientFill* JvGradient1 = nullptr;
    LinkLabel* Label5 = nullptr;

    // Set by the main window before each showing.
    QString LocalVersion;
    QString UserName;
    // The key that signs setups: this build's, unless a test names another.
    QString SetupSigningKey;

    // State of the last check and download; it survives between showings.
    bool Downloading = false;
    bool AbortRequested = false;
    QString SetupFileName;
    QString DownloadUrl;
    QString AppFileName;

    void FormShow();
    void ApplyTexts();
    bool IsOnline() const;
    void SetProgress(int percent);
    QString PostUpdateRequest();
    qint64 GetRemoteFileSize(const QString& address);
    // Asks the server and fills the information box; gives the question to ask next.
    update::UpdateOffer CheckForUpdate();
    void DownloadSetup();
    Expected<update::DownloadReport> DownloadFile(const QString& address,
                                                  const QString& targetPath);
    bool RunFile(const QString& path);

    void BitBtn1Click();
    void BitBtn2Click();
    void Label5Click();

Q_SIGNALS:
    // A downloaded setup has been started: the program is to end at once, without its main
    // window's close handler.
    void setupStarted();

public Q_SLOTS:
    // Escape and the window's close button act like SpeedButton2.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    // Downloads the setup and its signature into that folder and offers to start the setup.
    void downloadInto(const QString& folder);
    void addInfoLine(const QString& line);
    void setBusyCursor(bool busy);

    QString m_serverHost;
    update::UpdateHttpClient IdHTTP1;
    update::SetupDownload* m_download = nullptr; // the download that Stop ends, while one runs
    bool m_busyCursor = false;
};

} // namespace zorvik
