#pragma once

#include "DownloadFigures.h"
#include "Expected.h"
#include "ServerHosts.h"
#include "UpdateAnswerEvaluation.h"
#include "UpdateServices.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace zorvik {
class GradientFill;
class LinkLabel;
} // namespace zorvik

namespace zorvik::update {

class SetupDownload;

// The update dialog: asks the update server at `serverHost` (the build's, unless a test names
// another) for a newer release, downloads its setup with a progress bar and a Stop button into the
// user's staging folder, and starts the setup from there once its signature is confirmed. Created
// when first opened and shown modally again and again. What it reads from the server and what a
// download ends with are decided without it (UpdateAnswerEvaluation, SetupDownload,
// DownloadReport, launchSetup); the network and the signature check are its UpdateServices.
class UpdateDialog : public QDialog {
    Q_OBJECT

public:
    // `services` reach the server at `serverHost`; the dialog shares them with whoever made them.
    explicit UpdateDialog(std::shared_ptr<UpdateServices> services, QWidget* parent = nullptr,
                          const QString& serverHost = updateServerHost());
    ~UpdateDialog() override;

    QLabel* heading = nullptr;
    QPlainTextEdit* information = nullptr;
    GradientFill* progressTrack = nullptr;
    GradientFill* progressBar = nullptr;
    QToolButton* checkButton = nullptr;
    QToolButton* cancelButton = nullptr;
    GradientFill* background = nullptr;
    LinkLabel* websiteLink = nullptr;

    // Set by the main window before each showing.
    QString localVersion;
    QString userName;
    // The key that signs setups: this build's, unless a test names another.
    QString setupSigningKey;

    // State of the last check and download; it survives between showings.
    bool downloading = false;
    bool abortRequested = false;
    QString setupFileName;
    QString downloadUrl;
    QString programFileName;

    void prepareForShow();
    void applyTexts();
    void setProgress(int percent);
    QString postUpdateRequest();
    qint64 remoteFileSize(const QString& address);
    // Asks the server and fills the information box; gives the question to ask next.
    UpdateOffer checkForUpdate();
    void downloadSetup();
    Expected<DownloadReport> downloadFile(const QString& address, const QString& targetPath);
    bool runSetup(const QString& path);

    // The check button: asks the server and offers what it has.
    void offerUpdate();
    void openWebsite();

Q_SIGNALS:
    // A downloaded setup has been started: the program is to end at once, without its main
    // window's close handler.
    void setupStarted();

public Q_SLOTS:
    // The cancel button, Escape and the window's close button: during a download they stop it,
    // otherwise they close the dialog.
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
    std::shared_ptr<UpdateServices> m_services;
    SetupDownload* m_download = nullptr; // the download that Stop ends, while one runs
    bool m_busyCursor = false;
};

} // namespace zorvik::update
