#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace zorvik {

class LinkLabel;

// The about box: product title, the program's version, copyright, and links to the maker's web
// site and donation page. The main window sets the version before every opening.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);

    // The program's version as the box shows it; the main window sets it before every opening.
    void setVersion(const QString& programVersion);

protected:
    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void createControls();
    void prepareForShow();
    // Open the web site and the donation page; a link that cannot be opened does nothing visible.
    void openWebsite();
    void openDonationPage();

    QLabel* productTitle = nullptr;
    QLabel* description = nullptr; // what the program does
    QLabel* copyright = nullptr;   // copyright holder and licence
    QPushButton* okButton = nullptr;
    QLabel* versionCaption = nullptr;
    LinkLabel* websiteLink = nullptr;
    QLabel* version = nullptr;
    QLabel* rightsNotice = nullptr;
    QLabel* donationAppeal = nullptr;
    LinkLabel* largeDonationLink = nullptr;
    LinkLabel* donationLink = nullptr;
    LinkLabel* logoLink = nullptr;
};

} // namespace zorvik
