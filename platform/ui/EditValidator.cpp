#include "platform/ui/EditValidator.h"

namespace ui {

EditValidator::EditValidator(QObject* parent, int limit, bool upperCase)
    : QValidator(parent)
    , m_limit(limit)
    , m_upperCase(upperCase)
{
}

QValidator::State EditValidator::validate(QString& input, int&) const
{
    if (m_upperCase)
        input = input.toUpper();
    if (m_limit > 0 && input.size() > m_limit && input.size() > m_acceptedLength)
        return Invalid;
    m_acceptedLength = input.size();
    return Acceptable;
}

} // namespace ui
