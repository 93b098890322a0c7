#pragma once
// The text that a control's tooltip shows, as plain text: the tooltip control gives it as rich text
// so that long texts wrap.

#include <QTextDocumentFragment>
#include <QWidget>

namespace ui::test {

inline QString toolTipText(const QWidget& control)
{
    return QTextDocumentFragment::fromHtml(control.toolTip()).toPlainText();
}

} // namespace ui::test
