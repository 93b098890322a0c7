#pragma once
// The text that a control's tooltip shows, as plain text: the tooltip control gives a long text as
// rich text, a one-cell table, so that it wraps; the table's own line breaks around it are dropped.

#include <QTextDocumentFragment>
#include <QWidget>

namespace ui::test {

inline QString toolTipText(const QWidget& control)
{
    QString text = QTextDocumentFragment::fromHtml(control.toolTip()).toPlainText();
    while (text.startsWith(QLatin1Char('\n')))
        text.remove(0, 1);
    while (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text;
}

} // namespace ui::test
