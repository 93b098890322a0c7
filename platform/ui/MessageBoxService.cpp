/*
 * Shows a message box and reports which button ended it. The overloads of messageBox and
 * messageBoxWithProgramTitle all come down to one MessageBoxRequest handed to the current service.
 * The standard service translates the request into Qt's icon and buttons, adjusts texts and
 * default button, runs the box modally and translates the pressed button back.
 */
#include "platform/ui/MessageBoxService.h"

#include "platform/ui/ApplicationLook.h"
#include "platform/ui/ModalOwner.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Service.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace ui {

namespace {

QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

// Takes the value that QMessageBox::exec returns, which is the pressed standard button. Whatever
// is not Ok, Yes, No or Retry counts as Cancel, so an unexpected value never reads as consent.
MessageAnswer answerOf(int button)
{
    switch (button) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Retry:
        return MessageAnswer::Retry;
    default:
        return MessageAnswer::Cancel;
    }
}

QMessageBox::StandardButton qtButton(MessageAnswer answer)
{
    switch (answer) {
    case MessageAnswer::Ok:
        return QMessageBox::Ok;
    case MessageAnswer::Yes:
        return QMessageBox::Yes;
    case MessageAnswer::No:
        return QMessageBox::No;
    case MessageAnswer::Retry:
        return QMessageBox::Retry;
    case MessageAnswer::Cancel:
        break;
    }
    return QMessageBox::Cancel;
}

// Buttons named for what they do take the texts in the order of the request.
void nameButtons(QMessageBox& box, const MessageBoxRequest& request)
{
    // Collects the buttons the box really has, in this fixed order, because Qt lays them out
    // differently from platform to platform. For YesNoCancel the list is Yes, No, Cancel, so the
    // texts "Save", "Discard", "Back" land on them in that order.
    std::vector<QAbstractButton*> ordered;
    for (const auto standard : { QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Retry, QMessageBox::Cancel }) {
        if (QAbstractButton* button = box.button(standard))
            ordered.push_back(button);
    }
    // With fewer texts than buttons the remaining buttons keep Qt's own texts; surplus texts are
    // ignored.
    for (std::size_t i = 0; i < request.buttonTexts.size() && i < ordered.size(); ++i)
        ordered[i]->setText(toQt(request.buttonTexts[i]));
    // Applies even when the request brings no button texts.
    if (request.defaultAnswer)
        box.setDefaultButton(qtButton(*request.defaultAnswer));
}

class QtMessageBox : public MessageBoxService {
public:
    MessageAnswer show(const MessageBoxRequest& request) override
    {
        QMessageBox box(
            qtIcon(request.icon), toQt(request.caption), toQt(request.text), qtButtons(request.buttons), modalOwner());
        // A yes-or-no question gives something up on yes, so Enter alone answers no.
        if (request.buttons == MessageButtons::YesNo)
            box.setDefaultButton(QMessageBox::No);
        // Has to follow the default set above, so that a default answer in the request wins: YesNo
        // with defaultAnswer Yes ends with Yes on Enter.
        nameButtons(box, request);
        return answerOf(box.exec());
    }
};

} // namespace

MessageBoxService& MessageBoxService::standard()
{
    static QtMessageBox service;
    return service;
}

MessageAnswer messageBox(std::string_view text, std::string_view caption, MessageIcon icon, MessageButtons buttons)
{
    // The empty list keeps the standard button texts, and the default answer stays unset.
    return messageBox(MessageBoxRequest { std::string(text), std::string(caption), icon, buttons, {} });
}

MessageAnswer messageBox(const MessageBoxRequest& request)
{
    return Service<MessageBoxService>::current().show(request);
}

MessageAnswer messageBoxWithProgramTitle(std::string_view text, MessageIcon icon, MessageButtons buttons)
{
    return messageBox(text, ApplicationLook::programTitle(), icon, buttons);
}

} // namespace ui
