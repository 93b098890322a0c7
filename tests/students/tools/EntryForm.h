#pragma once
// What the tests put in place of Tarvel's main dialog: an entry form whose three boxes are plain
// texts and whose save button runs the real students file, and a recorder of the message boxes.

#include "platform/messages/MessageSink.h"
#include "students/tools/StudentForm.h"
#include "students/tools/StudentsFile.h"

#include <optional>
#include <string>
#include <vector>

struct ShownMessage {
    std::string text;
    std::string caption;
    MessageIcon icon;

    bool operator==(const ShownMessage&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const ShownMessage& message)
{
    return out << "\"" << message.text << "\" / \"" << message.caption << "\" / "
               << (message.icon == MessageIcon::Error ? "error icon" : "no icon");
}

inline void PrintTo(const Student& student, std::ostream* out)
{
    *out << "{ \"" << student.number << "\", \"" << student.firstName << "\", \"" << student.familyName << "\" }";
}

class MessageRecorder final : public MessageSink {
public:
    void showMessage(std::string_view text, std::string_view caption, MessageIcon icon) override
    {
        shown.push_back({ std::string(text), std::string(caption), icon });
    }

    std::vector<ShownMessage> shown;
};

class EntryForm final : public StudentForm {
public:
    explicit EntryForm(StudentsFile& file)
        : m_file(file)
    {
    }

    Student readForm() override { return boxes; }
    void showStudent(const Student& student) override { boxes = student; }
    SaveOutcome save() override { return m_file.saveEntry(*this); }
    // Answers with listStart, or cancels when the test gave no answer; the question is kept.
    ListStart askListStart(const ListStartQuestion& question) override
    {
        asked.push_back(question.text);
        return listStart.value_or(ListStart::Cancel);
    }

    Student boxes;
    std::optional<ListStart> listStart;
    std::vector<std::string> asked;

private:
    StudentsFile& m_file;
};
