/*
 * Solves the affine map from three point pairs by Cramer's rule: first the matrix from the edge
 * vectors, then the shift that makes point 0 fit exactly.
 */
#include "creator/engine/SheetMapping.h"

#include <cmath>

SheetMapping SheetMapping::FromThreePoints(const PlanePoint (&sheet)[3], const PlanePoint (&page)[3])
{
    // Solve page - page0 = M (sheet - sheet0) for the 2 x 2 matrix M from the two edge vectors.
    const double s1x = sheet[1].x - sheet[0].x, s1y = sheet[1].y - sheet[0].y;
    const double s2x = sheet[2].x - sheet[0].x, s2y = sheet[2].y - sheet[0].y;
    const double p1x = page[1].x - page[0].x, p1y = page[1].y - page[0].y;
    const double p2x = page[2].x - page[0].x, p2y = page[2].y - page[0].y;
    // It is zero when the three sheet points lie on one line, so callers must pass points that
    // span a triangle.
    const double determinant = s1x * s2y - s2x * s1y;
    SheetMapping mapping;
    mapping.m_a = (p1x * s2y - p2x * s1y) / determinant;
    mapping.m_b = (p2x * s1x - p1x * s2x) / determinant;
    mapping.m_c = (p1y * s2y - p2y * s1y) / determinant;
    mapping.m_d = (p2y * s1x - p1y * s2x) / determinant;
    mapping.m_tx = page[0].x - mapping.m_a * sheet[0].x - mapping.m_b * sheet[0].y;
    mapping.m_ty = page[0].y - mapping.m_c * sheet[0].x - mapping.m_d * sheet[0].y;
    return mapping;
}

double SheetMapping::scaleX() const
{
    // The length of the matrix's first column, so rotation leaves it unchanged: m_a = -2 with m_c
    // = 0 still gives 2.
    return std::hypot(m_a, m_c);
}

double SheetMapping::scaleY() const
{
    return std::hypot(m_b, m_d);
}
