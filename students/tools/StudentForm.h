#pragma once
// The entry form of Tarvel's main dialog as the students file and the workbook conversion see it:
// its three boxes and its save button. The dialog implements it over its controls and members;
// nothing here knows about windows.

#include "students/tools/Student.h"

#include <string>

// What one press of the save button did with the entry.
enum class SaveOutcome {
    Written,        // the student is now a line of the students file; the form was cleared
    MissingData,    // a box was empty: nothing written, the user told, the form kept as it was
    NotSaved, // the students file could not be created or written: the user told, the form kept as it was
};

// How the first save of a run treats a students file that already holds students.
enum class ListStart {
    AddToList, // the new students follow those of the file
    NewList,   // the file starts again empty, its old list kept as the backup
    Cancel,    // nothing is written and the form is kept as it was
};

// The question that the first save asks, with the texts of its three answers' buttons, in the order
// of ListStart; adding is the default. Texts are Windows-1252.
struct ListStartQuestion {
    std::string text;
    std::string addLabel;
    std::string newListLabel;
    std::string cancelLabel;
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
    // Asks the user the question and returns the answer chosen.
    virtual ListStart askListStart(const ListStartQuestion& question) = 0;
};
