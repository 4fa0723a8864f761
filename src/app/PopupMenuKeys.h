#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace zorvik {

// Opens a window's pop-up menu from the keyboard where a shortcut cannot: Alt pressed and released
// alone, and the context-menu request that the window system sends for the menu key. A right click
// still opens no menu.
class PopupMenuKeys : public QObject {
    Q_OBJECT

public:
    PopupMenuKeys(QWidget* window, std::function<void()> openMenu);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool inWindow(QObject* watched) const;

    QWidget* m_window;
    std::function<void()> m_openMenu;
    // Alt is down and no other key or button has come since.
    bool m_altAlone = false;
};

} // namespace zorvik
