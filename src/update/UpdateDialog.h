#pragma once

#include "DownloadFigures.h"
#include "Expected.h"
#include "ServerHosts.h"
#include "UpdateAnswerEvaluation.h"
#include "UpdateServices.h"

#include <QDialog>

#include <memory>
#include <optional>

class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace zorvik {
class GradientFill;
class LinkLabel;
} // namespace zorvik

namespace zorvik::update {

class PackageInstallation;
class SetupDownload;

// The update dialog: asks the update server at `serverHost` (the build's, unless a test names
// another) for a newer release, downloads its setup with a progress bar and a Stop button into the
// user's staging folder, and starts the setup from there once its signature is confirmed; a
// package goes to the system's package service instead, with its progress on the same bar, and
// once it is installed the dialog offers to restart into the new version. Created when first
// opened and shown modally again and again. What it reads from the server and what a download or
// an installation ends with are decided without it (UpdateAnswerEvaluation, SetupDownload,
// DownloadReport, launchSetup, PackageInstallReport); the network, the signature check and the
// package service are its UpdateServices.
class UpdateDialog : public QDialog {
    Q_OBJECT

public:
    // `services` reach the server at `serverHost`; the dialog shares them with whoever made them.
    explicit UpdateDialog(std::shared_ptr<UpdateServices> services, QWidget* parent = nullptr,
                          const QString& serverHost = updateServerHost());
    ~UpdateDialog() override;

    // Set by the main window before each showing: the version it asks about, and the user name the
    // request carries.
    void setLocalVersion(const QString& version);
    void setUserName(const QString& name);

    // Downloads `address` into `targetPath` with the progress bar and Stop, as a confirmed offer
    // does; the benchmark times it alone.
    Expected<DownloadReport> downloadFile(const QString& address, const QString& targetPath);

    // Test seam: setups signed with this minisign key are trusted in place of the build's key.
    void trustSetupSigningKeyForTest(const QString& publicKeyBase64);

Q_SIGNALS:
    // A downloaded setup has been started: the program is to end at once, without its main
    // window's close handler.
    void setupStarted();
    // The installed new version has been started: the program is to end at once, like after
    // setupStarted().
    void newVersionStarted();

public Q_SLOTS:
    // The cancel button, Escape and the window's close button: during a download or an
    // installation they stop it, otherwise they close the dialog.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void prepareForShow();
    void applyTexts();
    void setProgress(int percent);
    QString postUpdateRequest();
    qint64 remoteFileSize(const QString& address);
    // Asks the server and fills the information box; gives the question to ask next.
    UpdateOffer checkForUpdate();
    void downloadSetup();
    // Starts the setup at `path`, or has the system install it where it is a package.
    void runSetup(const QString& path);
    // The check button: asks the server and offers what it has; once a package is installed it
    // restarts into the new version.
    void pressCheckButton();
    void offerUpdate();
    void openWebsite();
    // Downloads the setup and its signature into that folder and offers to start the setup.
    void downloadInto(const QString& folder);
    void addInfoLine(const QString& line);
    void setBusyCursor(bool busy);
    // Has the system's package service install the verified package at `path` and shows how it
    // went; the program stays open throughout.
    void installPackage(const QString& path);
    void showInstallProgress(std::optional<int> percent, const QString& status);
    void offerRestart();
    void restartIntoNewVersion();

    QLabel* heading = nullptr;
    QPlainTextEdit* information = nullptr;
    GradientFill* progressTrack = nullptr;
    GradientFill* progressBar = nullptr;
    QLabel* installStatus = nullptr; // what the package service is doing, inside the bar
    QToolButton* checkButton = nullptr;
    QToolButton* cancelButton = nullptr;
    GradientFill* background = nullptr;
    LinkLabel* websiteLink = nullptr;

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

    QString m_serverHost;
    QString m_offeredVersion; // line 1 of the last answer: the version its setup must be signed as
    std::shared_ptr<UpdateServices> m_services;
    SetupDownload* m_download = nullptr;           // the download that Stop ends, while one runs
    PackageInstallation* m_installation = nullptr; // the same for an installation
    bool m_restartOffered = false;
    // The program file as started, where an installed package has put the new version.
    QString m_programPath;
    bool m_busyCursor = false;
};

} // namespace zorvik::update
