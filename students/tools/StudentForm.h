#pragma once
// The entry form of Tarvel's main dialog as the students file and the workbook conversion see it:
// its three boxes and its save button. The dialog implements it over its controls and members;
// nothing here knows about windows.

#include "students/tools/Student.h"

// What one press of the save button did with the entry.
enum class SaveOutcome {
    Written,        // the student is now a line of the students file; the form was cleared
    MissingData,    // a box was empty: nothing written, the user told, the form kept as it was
    NotSaved, // the students file could not be created or written: the user told, the form kept as it was
};

class StudentForm {
public:
    virtual ~StudentForm() = default;

    // The texts of the three boxes, as the controls hold them now.
    virtual Student readForm() = 0;
    // Puts the three texts into the boxes.
    virtual void showStudent(const Student& student) = 0;
    // The save button's own operation, exactly as a click runs it.
    virtual SaveOutcome save() = 0;
};
