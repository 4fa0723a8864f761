#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QUrl;

namespace zorvik {

class LinkLabel;

// The about box: product title, the program's version, copyright, and links to the maker's web
// site and donation page. The main window sets the version before every opening.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    explicit AboutBox(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr; // product title
    QLabel* Label2 = nullptr; // what the program does
    QLabel* Label3 = nullptr; // copyright holder and licence
    QPushButton* BitBtn1 = nullptr;
    QLabel* LabelRelease = nullptr;
    LinkLabel* Label5 = nullptr; // web site link
    QLabel* LabelVersion = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label8 = nullptr;
    LinkLabel* ImageE = nullptr;
    LinkLabel* ImageD = nullptr;
    LinkLabel* Image1 = nullptr; // logo

    void FormShow();
    // Open the web site and the donation page.
    void Label5Click();
    void Label4Click();
    void OpenUrl(const QUrl& url);

protected:
    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void createControls();
};

} // namespace zorvik
