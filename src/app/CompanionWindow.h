#pragma once

#include <functional>
#include <utility>

namespace zorvik {

// A window that the main window opens: either handed over ready-made, or made on first use, so
// that nothing the first window does not need is built before it shows. Once made, it is reused.
template <typename Window> class CompanionWindow {
public:
    using Maker = std::function<Window*()>;

    CompanionWindow() = default;
    CompanionWindow(Window* window)
        : m_window(window)
    {}
    explicit CompanionWindow(Maker make)
        : m_make(std::move(make))
    {}

    // Whether there is a window to open, made or not.
    bool available() const { return m_window || m_make; }

    // The window if it has been made; never makes it.
    Window* made() const { return m_window; }

    // The window, made now if it was not yet; nullptr when there is none.
    Window* get()
    {
        if (!m_window && m_make)
            m_window = m_make();
        return m_window;
    }

private:
    Window* m_window = nullptr;
    Maker m_make;
};

} // namespace zorvik
