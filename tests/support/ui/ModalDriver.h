#pragma once
// Driving modal windows from a test. A test that calls DoModal (or anything that opens a modal
// window) first arranges what to do once the window is up; the action then runs inside that
// window's modal loop. Without a modal window within ten seconds the test fails.
//
//     ui::test::whenModalShown([&](QWidget*) { QTest::mouseClick(dialog.control(1014), Qt::LeftButton); });
//     EXPECT_EQ(dialog.DoModal(), ui::IDOK);

#include <functional>

class QApplication;
class QWidget;

namespace ui::test {

// The process's QApplication under Qt's offscreen platform, made at the first call.
QApplication& application();

// Runs action once a modal window other than the current one is shown.
void whenModalShown(std::function<void(QWidget* modal)> action);

} // namespace ui::test
