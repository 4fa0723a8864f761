#include "PopupMenuKeys.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

namespace zorvik {

PopupMenuKeys::PopupMenuKeys(QWidget* window, std::function<void()> openMenu)
    : QObject(window)
    , m_window(window)
    , m_openMenu(std::move(openMenu))
{
    // The controls see keys and menu requests before their window does, so the watch is
    // application-wide and limited to this window's own widgets.
    qApp->installEventFilter(this);
}

bool PopupMenuKeys::inWindow(QObject* watched) const
{
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget && widget->window() == m_window && m_window->isActiveWindow();
}

bool PopupMenuKeys::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (inWindow(watched))
            m_altAlone = key->key() == Qt::Key_Alt && !key->isAutoRepeat() &&
                         (key->modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
        return false;
    }
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!m_altAlone || key->key() != Qt::Key_Alt || key->isAutoRepeat() || !inWindow(watched))
            return false;
        m_altAlone = false;
        m_openMenu();
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::FocusOut:
        m_altAlone = false;
        return false;
    case QEvent::ContextMenu:
        if (static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Keyboard ||
            !inWindow(watched))
            return false;
        m_openMenu();
        return true;
    default:
        return false;
    }
}

} // namespace zorvik
