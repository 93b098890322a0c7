#pragma once
// Message boxes written to standard error as "Caption: text" lines (UTF-8) instead of shown, for
// runs where nobody can answer a window: the program installs it when the environment variable
// ORDALON_MESSAGES_TO_STDERR is set. An OK-only box is answered OK, any other one Cancel.

#include "platform/ui/MessageBoxService.h"

class ConsoleMessageBoxes : public ui::MessageBoxService {
public:
    static constexpr const char* kEnvironmentVariable = "ORDALON_MESSAGES_TO_STDERR";

    ui::MessageAnswer show(const ui::MessageBoxRequest& request) override;
};
