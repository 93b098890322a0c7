#pragma once
// The process's C locale set to a French one for the life of the object, as a French desktop leaves
// it for a program that has not put its numbers back to "C".

#include <clocale>
#include <string>

class ScopedFrenchLocale {
public:
    ScopedFrenchLocale()
        : m_previous(std::setlocale(LC_ALL, nullptr))
        , m_set(std::setlocale(LC_ALL, "fr_FR.UTF-8") != nullptr)
    {
    }
    ~ScopedFrenchLocale() { std::setlocale(LC_ALL, m_previous.c_str()); }
    ScopedFrenchLocale(const ScopedFrenchLocale&) = delete;
    ScopedFrenchLocale& operator=(const ScopedFrenchLocale&) = delete;
    bool set() const { return m_set; }

private:
    std::string m_previous;
    bool m_set;
};
