#pragma once
// A pause of the program's thread, such as the one that ends the Save flow. Tests install a
// recorder through Service<PauseService> that keeps the waits instead of waiting.

namespace ui {

class PauseService {
public:
    virtual ~PauseService() = default;
    virtual void wait(int milliseconds) = 0;
    // Really waits.
    static PauseService& standard();
};

void pause(int milliseconds);

} // namespace ui
