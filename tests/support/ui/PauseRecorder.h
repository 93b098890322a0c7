#pragma once
// Stands in for the pause: keeps the waits asked, in milliseconds, and does not wait.

#include "platform/ui/PauseService.h"
#include "platform/ui/Service.h"

#include <vector>

namespace ui::test {

class PauseRecorder : public PauseService {
public:
    PauseRecorder()
        : m_previous(Service<PauseService>::install(this))
    {
    }
    ~PauseRecorder() override { Service<PauseService>::install(m_previous); }

    void wait(int milliseconds) override { m_waits.push_back(milliseconds); }
    const std::vector<int>& waits() const { return m_waits; }

private:
    PauseService* m_previous;
    std::vector<int> m_waits;
};

} // namespace ui::test
