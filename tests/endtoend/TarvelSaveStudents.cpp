// Tarvel's side of the end-to-end test, as a program of its own because Tarvel and Ordalon are
// never linked together: it opens Tarvel's main dialog offscreen, types each student into the
// form as a user does, saves it with the save button and closes with "&OK".
//
//     tarvel-save-students [--add | --new-list] PROGRAM_FOLDER [FAMILY_NAME FIRST_NAME NUMBER]...
//
// When the students file holds students already, the first save's question is answered "Add" or
// "New list" by the option; without one, the question counts as a message.
//
// A PROGRAM_FOLDER of "-" starts as Tarvel does and lets it choose its folder, as the installed-layout
// test needs. Arguments are UTF-8; the language comes from language.cfg in the current folder. The exit
// status is 0 when every student was saved without a message and the dialog closed.

#include "platform/text/Cp1252.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Service.h"
#include "shared/ProgramStart.h"
#include "students/res/TarvelResources.h"
#include "students/res/resource.h"
#include "students/tools/CTarvelDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>

#include <cstdio>
#include <optional>
#include <string_view>

namespace {

// Any message means that a save did not go as a plain save goes, but for the question the option
// answers.
class FailOnMessage : public ui::MessageBoxService {
public:
    explicit FailOnMessage(std::optional<ui::MessageAnswer> listStart)
        : m_listStart(listStart)
    {
    }

    ui::MessageAnswer show(const ui::MessageBoxRequest& request) override
    {
        if (request.buttons == ui::MessageButtons::YesNoCancel && m_listStart)
            return *m_listStart;
        std::fprintf(stderr, "message: %s\n", cp1252::toUtf8(request.text).c_str());
        shown = true;
        return request.buttons == ui::MessageButtons::Ok ? ui::MessageAnswer::Ok : ui::MessageAnswer::Cancel;
    }
    bool shown = false;

private:
    std::optional<ui::MessageAnswer> m_listStart;
};

std::optional<ui::MessageAnswer> listStartOption(int& argc, char**& argv)
{
    if (argc < 2)
        return std::nullopt;
    const std::string_view option = argv[1];
    const std::optional<ui::MessageAnswer> answer = option == "--add" ? std::optional(ui::MessageAnswer::Yes)
        : option == "--new-list"                                     ? std::optional(ui::MessageAnswer::No)
                                                                     : std::nullopt;
    if (answer) {
        argv[1] = argv[0];
        --argc;
        ++argv;
    }
    return answer;
}

void type(CTarvelDlg& dialog, int id, const char* utf8)
{
    for (const QChar c : QString::fromUtf8(utf8)) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(dialog.control(id), &press);
    }
}

void click(CTarvelDlg& dialog, int id)
{
    static_cast<QAbstractButton*>(dialog.control(id))->click();
}

} // namespace

int main(int argc, char* argv[])
{
    const std::optional<ui::MessageAnswer> listStart = listStartOption(argc, argv);
    if (argc < 2 || (argc - 2) % 3 != 0) {
        std::fprintf(stderr, "usage: tarvel-save-students [--add | --new-list] PROGRAM_FOLDER [FAMILY_NAME FIRST_NAME NUMBER]...\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    registerTarvelResources();
    FailOnMessage messages(listStart);
    ui::Service<ui::MessageBoxService>::install(&messages);

    std::optional<CTarvelDlg> tarvel;
    if (std::string_view(argv[1]) == "-") {
        HandleProgramStart(1, argv, "tarvel-save-students");
        tarvel.emplace();
    } else {
        tarvel.emplace(argv[1]);
    }
    CTarvelDlg& dialog = *tarvel;
    dialog.open();
    // A Tarvel that another one keeps from its students file ends at once, as the message says.
    if (messages.shown)
        return 1;
    for (int i = 2; i < argc; i += 3) {
        type(dialog, IDC_NAME, argv[i]);
        type(dialog, IDC_FIRST_NAME, argv[i + 1]);
        type(dialog, IDC_NUMBER, argv[i + 2]);
        click(dialog, IDC_SAVE);
    }
    click(dialog, ui::IDCANCEL);
    ui::Service<ui::MessageBoxService>::install(nullptr);
    return !messages.shown && dialog.endResult() == ui::IDOK ? 0 : 1;
}
