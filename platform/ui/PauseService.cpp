/*
 * Blocks the calling thread through the current PauseService; during the standard wait that thread
 * handles no events, so its windows do not repaint.
 */
#include "platform/ui/PauseService.h"

#include "platform/ui/Service.h"

#include <chrono>
#include <thread>

namespace ui {

namespace {

class ThreadPause : public PauseService {
public:
    void wait(int milliseconds) override { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }
};

} // namespace

PauseService& PauseService::standard()
{
    static ThreadPause service;
    return service;
}

void pause(int milliseconds)
{
    Service<PauseService>::current().wait(milliseconds);
}

} // namespace ui
