// The students file as the generation of individualized copies reads it: counted first, then
// read line by line.

#include "FuzzFolder.h"

#include "creator/engine/StudentsFileReader.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto path = WriteFuzzFile("etudiants.txt", data, size);
    StudentsFileReader reader;
    if (!reader.open(path))
        return 0;
    const int count = reader.countStudents();
    int lineNumber = 0;
    int students = 0;
    std::optional<StudentRecord> student;
    while (reader.nextLine(lineNumber, student))
        students += student.has_value();
    if (students != count)
        __builtin_trap();
    return 0;
}
