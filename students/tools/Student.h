#pragma once
// One student as Tarvel's entry form holds it: three Windows-1252 texts, kept exactly as typed or
// read from a workbook.

#include <string>

struct Student {
    std::string number;
    std::string firstName;
    std::string familyName;

    bool operator==(const Student&) const = default;
};
