#pragma once
// The tab strip of the templates: a tab bar that changes tabs by click and keyboard only. The
// wheel goes on to the dialog, which scrolls with it wherever the pointer is.

#include <QTabBar>

namespace ui {

class TabStrip : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace ui
