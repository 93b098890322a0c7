#pragma once
// A dialog member that stands for a template control built from a widget class of the program,
// the way the data exchange "control" rule subclasses a control. DataExchange::control tells the
// dialog, before it builds its window, to create a T in place of the control's default widget, at
// the template's place and with its style; the member then points to that widget while the window
// exists and to nothing otherwise. The widget belongs to the window.

#include <stdexcept>

class QWidget;

namespace ui {

template <class T>
class Subclass {
public:
    T* get() const { return m_widget; }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (!m_widget)
            throw std::logic_error("a subclassed control was used while its dialog has no window");
        return *m_widget;
    }
    explicit operator bool() const { return m_widget != nullptr; }

private:
    friend class DataExchange;
    T* m_widget = nullptr;
};

} // namespace ui
