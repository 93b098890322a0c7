#pragma once
// The icon of a message box, one list for the programs' logic and the dialog layer alike.

enum class MessageIcon {
    None,
    Information,
    Warning,
    Error,
};
