#pragma once
// The common part of the service recorders: while it lives, the recorder is the installed service;
// it answers from a queue that the test fills and keeps every request, so that the test asserts
// what was asked. A request with no answer left fails the test and gets the fallback answer.

#include "platform/ui/Service.h"

#include <deque>
#include <gtest/gtest.h>
#include <vector>

namespace ui::test {

template <class Interface, class Request, class Answer>
class Recorder : public Interface {
public:
    Recorder()
        : m_previous(Service<Interface>::install(this))
    {
    }
    ~Recorder() override { Service<Interface>::install(m_previous); }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void answer(Answer answer) { m_answers.push_back(std::move(answer)); }
    const std::vector<Request>& asked() const { return m_asked; }
    // Forgets what was asked so far, so that a test can look at the next requests alone.
    void clear() { m_asked.clear(); }
    std::size_t unusedAnswers() const { return m_answers.size(); }

protected:
    Answer next(const Request& request, const Answer& fallback, bool fallbackIsExpected = false)
    {
        m_asked.push_back(request);
        if (m_answers.empty()) {
            if (!fallbackIsExpected)
                ADD_FAILURE() << "a service was asked with no answer queued";
            return fallback;
        }
        Answer answer = std::move(m_answers.front());
        m_answers.pop_front();
        return answer;
    }

private:
    Interface* m_previous;
    std::deque<Answer> m_answers;
    std::vector<Request> m_asked;
};

} // namespace ui::test
