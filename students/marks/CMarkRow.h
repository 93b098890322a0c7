#pragma once
// One student's row of the marks table: the texts read from the marks file (or typed since) and the
// flags the editor keeps beside them. The scan link is kept apart from the paper number derived from
// it, so that the numbers can be computed again over all rows after a later reading. The "typed"
// flags say which texts came from the teacher rather than from the marks file; the final report
// escapes those.

#include <string>

struct CMarkRow {
    std::string m_strVerdict;
    std::string m_strPaper;
    std::string m_strRawMark;
    std::string m_strMark;
    std::string m_strNumber;
    std::string m_strFirstName;
    std::string m_strName;
    std::string m_strDoubt;
    std::string m_strIdentityFlag;
    std::string m_strScanLink;
    bool m_bDeleted = false;
    bool m_bNameTyped = false;
    bool m_bFirstNameTyped = false;
    bool m_bNumberTyped = false;
    bool m_bMarkTyped = false;
};
