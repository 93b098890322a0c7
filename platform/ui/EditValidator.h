#pragma once
// What an edit accepts while the user types: capitals only in an upper-case edit, and no growth
// past the text limit. A text longer than the limit that the program put there stays as it is and
// can be shortened; only typing or pasting that would lengthen it past the limit is refused.

#include <QValidator>

namespace ui {

class EditValidator : public QValidator {
public:
    EditValidator(QObject* parent, int limit, bool upperCase);

    void setLimit(int limit) { m_limit = limit; }
    int limit() const { return m_limit; }
    // The program is about to put this text into the edit: it counts as accepted.
    void admit(const QString& text) { m_acceptedLength = text.size(); }

    State validate(QString& input, int& position) const override;

private:
    int m_limit;
    bool m_upperCase;
    mutable qsizetype m_acceptedLength = 0;
};

} // namespace ui
