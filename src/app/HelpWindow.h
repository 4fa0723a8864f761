#pragma once

#include <QDialog>

class QTextBrowser;
class QUrl;

namespace zorvik {

// The help pages in a window of the program's own, so that no browser is needed: their links lead
// from page to page, Alt+Left and Alt+Right go back and forward, Escape closes the window. Web
// addresses go to the desktop's browser. The main window keeps working while it is open.
class HelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the help page (an HTML file) and brings the window to the front, the focus on the text.
    void showPage(const QString& pagePath);

private:
    void followLink(const QUrl& link);
    // The window and the screen reader name the page by its title.
    void namePage();

    QTextBrowser* m_browser = nullptr;
};

} // namespace zorvik
