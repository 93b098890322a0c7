#pragma once
// The slot of a replaceable service: the installed one when a test installed one, else the
// interface's standard implementation, which shows real Qt dialogs. Interface::standard() gives it.

#include <utility>

namespace ui {

template <class Interface>
class Service {
public:
    static Interface& current() { return slot() ? *slot() : Interface::standard(); }
    // Makes service the current one (nullptr: the standard one again); returns the one it replaces.
    static Interface* install(Interface* service) { return std::exchange(slot(), service); }

private:
    static Interface*& slot()
    {
        static Interface* installed = nullptr;
        return installed;
    }
};

} // namespace ui
