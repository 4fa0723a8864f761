#pragma once

#include <QString>

// The update dialog's texts.
namespace zorvik::update::texts {

inline const QString kNoAnswer = QStringLiteral("Keine Updateinformationen verfügbar.");
inline const QString kNoVersionInformation =
    QStringLiteral("Keine Versionsinformationen verfügbar.");
inline const QString kUpToDate =
    QStringLiteral("Kein Update erforderlich. Ihre Version ist aktuell.");
inline const QString kDownloadedRun =
    QStringLiteral("Download erfolgreich. Neue Version installieren?");
inline const QString kDownloadFailed = QStringLiteral(
    "Download fehlgeschlagen oder abgebrochen! Prüfen Sie ggf. Ihre Firewalleinstellungen!");
inline const QString kStoppedByUser = QStringLiteral("Download durch Benutzer abgebrochen!");
inline const QString kNoConnection =
    QStringLiteral("Keine Internetverbindung oder Zugriff verweigert!");
inline const QString kDownloadQuestion = QStringLiteral("Setupdatei herunterladen?");
inline const QString kDownloadAnywayQuestion =
    QStringLiteral("Setupdatei trotzdem herunterladen und ausführen?");
inline const QString kOnlineVersionLabel = QStringLiteral("Version online:  ");
inline const QString kLocalVersionLabel = QStringLiteral("Lokale Version: ");
inline const QString kFileLabel = QStringLiteral("Datei: ");
inline const QString kFileSizeLabel = QStringLiteral("Dateigröße: ");
inline const QString kDownloadStopped = QStringLiteral("Download abgebrochen!");
inline const QString kDownloadFinished = QStringLiteral("Download abgeschlossen.");
inline const QString kSearching = QStringLiteral("Suche nach Updates. Bitte warten...");
inline const QString kCheckCaption = QStringLiteral("Update finden");
inline const QString kCloseCaption = QStringLiteral("Beenden");
inline const QString kStopCaption = QStringLiteral("Stop");
inline const QString kNoConnectionWhenSending = QStringLiteral(
    "Zugriff verweigert! Prüfen Sie Ihre Internetverbindung und Firewalleinstellungen!");
inline const QString kSignatureNotConfirmed = QStringLiteral(
    "Die Signatur der Setupdatei konnte nicht bestätigt werden; sie wurde nicht gestartet.");
inline const QString kKeptFile = QStringLiteral("Gespeichert unter: ");
inline const QString kNoStagingFolder =
    QStringLiteral("Der Ordner für heruntergeladene Setupdateien kann nicht angelegt werden.");

} // namespace zorvik::update::texts
