#pragma once
// Tarvel as an application: it sets up the look and the resources, runs the main dialog modally
// and ends when that dialog closes. It keeps no data of its own.

class CTarvelApp {
public:
    // Runs the program. False, as the application has no message loop of its own once the dialog
    // has closed.
    bool InitInstance();
};
