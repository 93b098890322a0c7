#pragma once
// Stands in for the message boxes. A box with only an OK button needs no queued answer.

#include "platform/ui/MessageBoxService.h"
#include "support/ui/Recorder.h"

namespace ui::test {

class MessageBoxRecorder : public Recorder<MessageBoxService, MessageBoxRequest, MessageAnswer> {
public:
    MessageAnswer show(const MessageBoxRequest& request) override
    {
        const bool okOnly = request.buttons == MessageButtons::Ok;
        return next(request, okOnly ? MessageAnswer::Ok : MessageAnswer::Cancel, okOnly);
    }
};

} // namespace ui::test
