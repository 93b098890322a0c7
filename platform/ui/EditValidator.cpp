#include "platform/ui/EditValidator.h"

#include "platform/text/Cp1252.h"

namespace ui {

namespace {

// Each letter becomes its own capital, one character for one, and only when the programs' texts can
// hold that capital: "ß" and "µ" stay as they are. So the text keeps its length, the cursor its
// place, and no typed letter turns into "?".
QString capitals(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        const QChar capital = c.toUpper();
        if (cp1252::byteForCodePoint(capital.unicode()) >= 0)
            c = capital;
    }
    return result;
}

} // namespace

EditValidator::EditValidator(QObject* parent, int limit, bool upperCase)
    : QValidator(parent)
    , m_limit(limit)
    , m_upperCase(upperCase)
{
}

QValidator::State EditValidator::validate(QString& input, int&) const
{
    if (m_upperCase)
        input = capitals(input);
    if (m_limit > 0 && input.size() > m_limit && input.size() > m_acceptedLength)
        return Invalid;
    m_acceptedLength = input.size();
    return Acceptable;
}

} // namespace ui
