#pragma once
// Ordalon as a process: InitInstance sets the look of every dialog, runs the main dialog modally
// and gives the exit status once it has closed: 0 after Save or Quit, 255 when the sheet engine
// could not start (its message has then been shown and no window was).

class COrdalonApp {
public:
    static constexpr int kEngineFailedStatus = 255;

    int InitInstance();
};
