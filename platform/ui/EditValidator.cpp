#include "platform/ui/EditValidator.h"

#include "platform/text/Cp1252.h"

namespace ui {

namespace {

// True when the programs' texts hold the character as one letter of its own or of its base letter
// ("Ễ" is kept as "E"), so that a capital never turns into "?".
bool keptAsOneLetter(QChar c)
{
    const std::string kept = cp1252::fromUtf8(QString(c).toStdString());
    return kept.size() == 1 && kept != "?";
}

// Each letter becomes its own capital, one character for one, and only when the programs' texts can
// hold that capital: "ß" and "µ" stay as they are. So the text keeps its length, the cursor its
// place, and no typed letter turns into "?".
QString capitals(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        const QChar capital = c.toUpper();
        if (keptAsOneLetter(capital))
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
