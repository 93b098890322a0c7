#pragma once
// Tarvel's report list: rows and columns under a header, in which every cell has its own text
// colour, background colour and kind (read-only, or editable in place with a single click). An
// editable cell is edited in a CInPlaceEdit laid over it; the end of the edit goes back into the
// cell and to the dialog as the end-of-label-edit notification, carrying row, column and text. The
// dialog that holds the list decides which cells are editable and what their colours are, and
// checks edited texts in its own handler, which runs after the list has stored the text.
//
// Rows and columns count from 0. Every operation on a cell first checks that row and column exist
// and does nothing, returning false, -1 or an empty result, when they do not. Colours are packed
// as 0x00BBGGRR (CellLook); kListDefaultColour stands for the list's own text or background colour.
// Every colour the list picks for itself comes from its own palette.
//
// The list notifies its dialog (ui::Dialog::notify) of double clicks, header clicks, key presses
// and the beginning and end of every edit; Enter pressed in the list never reaches the dialog. F2 or
// Enter on the current row edits its first editable cell, so the list can be edited from the keyboard.

#include "platform/ui/Notification.h"
#include "students/controls/CELLATTR.h"

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QTreeView>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CInPlaceEdit;
class QStandardItem;
class QStandardItemModel;

class CEditableListCtrl : public QTreeView, public ui::NotificationTarget {
public:
    // Styles that the list's owner sets, combined with |.
    enum ExtendedStyle : unsigned {
        GridLines = 1u << 0,
        FullRowSelect = 1u << 1, // the whole selected row is highlighted, not only its first cell
    };
    enum class ColumnFormat { Left, Right, Centre };
    enum class SortOrder { Ascending, Descending };

    // The colours a cell is painted in, the selection rules applied.
    struct CellColors {
        QColor text;
        QColor background;
        bool operator==(const CellColors&) const = default;
    };

    CEditableListCtrl();
    ~CEditableListCtrl() override;

    void SetExtendedStyle(unsigned styles);
    unsigned GetExtendedStyle() const { return m_extendedStyle; }
    // Whether a selected row stays highlighted, in the button face colour, while the list has no focus.
    void SetShowSelectionAlways(bool always) { m_bShowSelectionAlways = always; }

    int GetColumnCount() const;
    // Inserts the column before column (at the end when column is beyond the last); every row gets a
    // new read-only cell there and the other cells keep their attributes. Returns its index.
    int InsertColumn(int column, std::string_view heading, ColumnFormat format = ColumnFormat::Left, int width = -1);
    bool DeleteColumn(int column);

    int GetItemCount() const;
    // Inserts a row before row (at the end when row is beyond the last) with the text in its first
    // cell; its cells are read-only, the first in the list's own colours. Returns its index.
    int InsertItem(int row, std::string_view text);
    bool DeleteItem(int row);
    bool DeleteAllItems();
    std::string GetItemText(int row, int column) const;
    // The rows selected, ascending.
    std::vector<int> GetSelectedRows() const;

    // Sets the kind, the text when one is given, and both colours.
    bool SetCell(int row, int column, CellKind kind, std::optional<std::string_view> text, int textColour,
        int backgroundColour);
    bool SetCellColors(int row, int column, int textColour, int backgroundColour);
    void SetCellTextColor(int row, int column, int textColour);
    int GetCellBkColor(int row, int column) const; // -1 when the cell does not exist
    std::optional<CELLATTR> GetCellAttr(int row, int column) const;
    CellColors GetCellDrawColours(int row, int column) const;

    // Ends any edit in progress; if the cell is editable, opens the edit box over it with the text
    // (the cell's own text when none is given) and returns true.
    bool EditCell(int row, int column, std::optional<std::string_view> text = std::nullopt);
    // Ends the edit in progress, if any, keeping the typed text.
    void EndEditing();
    // Shows in the header which column the rows are sorted by, and in which direction.
    void SetSortIndicator(int column, SortOrder order);
    void ClearSortIndicator();
    struct SortShown {
        int column;
        SortOrder order;
    };
    // What the list was last told to show, none after ClearSortIndicator; the header itself turns its
    // arrow round on a click, before the click's notification.
    std::optional<SortShown> GetSortIndicator() const { return m_sortShown; }
    CInPlaceEdit* GetEditBox() const { return m_edit; } // none before the first edit

    QRect GetCellRect(int row, int column) const; // in the coordinates of the list's viewport
    bool InvalidateCell(int row, int column);

    // Sends a notification on behalf of the list: to the list itself first, then to its dialog.
    int SendNotification(ui::Notification& notification);
    bool reflectNotification(ui::Notification& notification) override;

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EditFirstEditableCell(int row);
    bool HasCell(int row, int column) const;
    // The colour, or the list's own colour of the role for kListDefaultColour.
    int ResolvedColour(int colour, QPalette::ColorRole listRole) const;
    CELLATTR Attributes(CellKind kind, int textColour, int backgroundColour) const;
    void StoreAttributes(int row, int column, const CELLATTR& attributes);
    QStandardItem* NewCell() const;
    void OnHeaderClicked(int column);

    QStandardItemModel* m_model;
    CInPlaceEdit* m_edit = nullptr;
    unsigned m_extendedStyle = 0;
    bool m_bShowSelectionAlways = false;
    std::optional<SortShown> m_sortShown;
};
