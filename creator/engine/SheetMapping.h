#pragma once
// Where a point of the sheet lies on a scanned page: an affine map, found from the centres of the
// three corner marks as drawn and as found, so that it holds the page's scale (per axis), shift,
// rotation and a page turned upside down alike. Coordinates are continuous: pixel (x, y) covers
// [x, x + 1) x [y, y + 1) on both sides.

struct PlanePoint {
    double x = 0, y = 0;
};

class SheetMapping {
public:
    SheetMapping() = default;
    // The map that takes each sheet point to the page point of the same index.
    static SheetMapping FromThreePoints(const PlanePoint (&sheet)[3], const PlanePoint (&page)[3]);

    PlanePoint toPage(PlanePoint sheet) const
    {
        return { m_a * sheet.x + m_b * sheet.y + m_tx, m_c * sheet.x + m_d * sheet.y + m_ty };
    }
    // How many page pixels one sheet pixel spans, along each sheet axis.
    double scaleX() const;
    double scaleY() const;

private:
    double m_a = 1, m_b = 0, m_c = 0, m_d = 1, m_tx = 0, m_ty = 0;
};
