/*
 * Shows a report-style list on a Qt tree view and lets a cell marked editable be changed through a
 * single edit box laid over it. A cell's text, kind and colours live in its model item, and the
 * delegate asks the list for the colours at each paint. Edits, keys, double clicks and header
 * clicks go out as notifications to the owning dialog, or to the list itself when it has none.
 * Clicks, scrolling, the wheel and header presses close the box first, since they can move the
 * cells under it.
 */
#include "students/controls/CEditableListCtrl.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/QtText.h"
#include "students/controls/CInPlaceEdit.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {

// Stored in the item itself, so a cell's kind and colours move with it when rows or columns are
// inserted or removed before it.
constexpr int kAttributesRole = Qt::UserRole;

QColor fromPacked(int colour)
{
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

int toPacked(const QColor& colour)
{
    return Rgb(colour.red(), colour.green(), colour.blue());
}

Qt::Alignment alignment(CEditableListCtrl::ColumnFormat format)
{
    switch (format) {
    case CEditableListCtrl::ColumnFormat::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case CEditableListCtrl::ColumnFormat::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case CEditableListCtrl::ColumnFormat::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Paints every cell in the colours the list gives it, with the style's own selection look turned
// off, and the grid lines, in the button face colour, when the list has them.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(CEditableListCtrl& list)
        : QStyledItemDelegate(&list)
        , m_list(list)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        cell.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        const CEditableListCtrl::CellColors colours = m_list.GetCellDrawColours(index.row(), index.column());
        // Set after initStyleOption, which fills the option from the model and would overwrite the
        // brush.
        cell.backgroundBrush = colours.background;
        cell.palette.setColor(QPalette::Text, colours.text);
        m_list.style()->drawControl(QStyle::CE_ItemViewItem, &cell, painter, &m_list);
        if (m_list.GetExtendedStyle() & CEditableListCtrl::GridLines) {
            painter->save();
            painter->setPen(m_list.palette().color(QPalette::Button));
            // Only the right and bottom edges are drawn, so neighbouring cells share one line
            // instead of doubling it.
            painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
            painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
            painter->restore();
        }
    }

    // Rows a little taller than the text, as report lists have them, so the edit box laid over a
    // cell has room for its frame.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 4);
    }

private:
    CEditableListCtrl& m_list;
};

} // namespace

CEditableListCtrl::CEditableListCtrl()
    : m_model(new QStandardItemModel(this))
{
    setModel(m_model);
    // The list is the delegate's parent and deletes it; setItemDelegate alone does not take
    // ownership.
    setItemDelegate(new CellDelegate(*this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Qt's own cell editors stay shut, which leaves EditCell and its box as the way to edit.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A press on the header starts a click or a column resize; either moves cells under the box.
    header()->viewport()->installEventFilter(this);
    connect(header(), &QHeaderView::sectionClicked, this, &CEditableListCtrl::OnHeaderClicked);
}

CEditableListCtrl::~CEditableListCtrl()
{
    // The box goes first, while the list it reports to is still whole.
    delete m_edit;
}

void CEditableListCtrl::SetExtendedStyle(unsigned styles)
{
    m_extendedStyle = styles;
    viewport()->update();
}

int CEditableListCtrl::GetColumnCount() const
{
    return m_model->columnCount();
}

int CEditableListCtrl::InsertColumn(int column, std::string_view heading, ColumnFormat format, int width)
{
    if (column < 0)
        return -1;
    // A place beyond the end appends: column 9 in a list of three columns becomes 3, and 3 is
    // returned.
    column = std::min(column, GetColumnCount());
    if (!m_model->insertColumn(column))
        return -1;
    auto* headerItem = new QStandardItem(ui::toQt(heading));
    headerItem->setTextAlignment(alignment(format));
    m_model->setHorizontalHeaderItem(column, headerItem);
    // The model adds the column without items, and HasCell refuses a place that has none, so rows
    // already present get their cells here.
    for (int row = 0; row < GetItemCount(); ++row)
        m_model->setItem(row, column, NewCell());
    if (width >= 0)
        header()->resizeSection(column, width);
    return column;
}

bool CEditableListCtrl::DeleteColumn(int column)
{
    if (column < 0 || column >= GetColumnCount())
        return false;
    return m_model->removeColumn(column);
}

int CEditableListCtrl::GetItemCount() const
{
    return m_model->rowCount();
}

int CEditableListCtrl::InsertItem(int row, std::string_view text)
{
    if (row < 0)
        return -1;
    row = std::min(row, GetItemCount());
    QList<QStandardItem*> cells;
    for (int column = 0; column < GetColumnCount(); ++column)
        cells.append(NewCell());
    // Without columns there is no cell to hold the text, which is dropped. The bare row still
    // counts, and InsertColumn gives it cells later.
    if (cells.isEmpty()) {
        if (!m_model->insertRow(row))
            return -1;
        return row;
    }
    m_model->insertRow(row, cells);
    SetCell(row, 0, CellKind::ReadOnly, text, kListDefaultColour, kListDefaultColour);
    return row;
}

bool CEditableListCtrl::DeleteItem(int row)
{
    if (row < 0 || row >= GetItemCount())
        return false;
    return m_model->removeRow(row);
}

bool CEditableListCtrl::DeleteAllItems()
{
    // The model refuses to remove no rows; a list already empty is emptied all the same.
    return GetItemCount() == 0 || m_model->removeRows(0, GetItemCount());
}

std::string CEditableListCtrl::GetItemText(int row, int column) const
{
    if (!HasCell(row, column))
        return {};
    return ui::fromQt(m_model->item(row, column)->text());
}

std::vector<int> CEditableListCtrl::GetSelectedRows() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.push_back(index.row());
    // The selection model promises no row order, so the rows are sorted to give callers a rising
    // list.
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool CEditableListCtrl::SetCell(int row, int column, CellKind kind, std::optional<std::string_view> text,
    int textColour, int backgroundColour)
{
    if (!HasCell(row, column))
        return false;
    // No text keeps what the cell shows, while an empty text clears it. The kind and both colours
    // are replaced either way.
    if (text)
        m_model->item(row, column)->setText(ui::toQt(*text));
    StoreAttributes(row, column, Attributes(kind, textColour, backgroundColour));
    return true;
}

bool CEditableListCtrl::SetCellColors(int row, int column, int textColour, int backgroundColour)
{
    if (!HasCell(row, column))
        return false;
    // The kind is read back and stored again, because the three attributes are kept as one value;
    // HasCell has passed, so there is one to read.
    StoreAttributes(row, column, Attributes(GetCellAttr(row, column)->kind, textColour, backgroundColour));
    return true;
}

void CEditableListCtrl::SetCellTextColor(int row, int column, int textColour)
{
    if (HasCell(row, column))
        SetCellColors(row, column, textColour, GetCellBkColor(row, column));
}

int CEditableListCtrl::GetCellBkColor(int row, int column) const
{
    const std::optional<CELLATTR> attributes = GetCellAttr(row, column);
    // A missing cell gives -1, which no packed colour equals, since those are never negative.
    return attributes ? attributes->backgroundColour : -1;
}

std::optional<CELLATTR> CEditableListCtrl::GetCellAttr(int row, int column) const
{
    if (!HasCell(row, column))
        return std::nullopt;
    return m_model->item(row, column)->data(kAttributesRole).value<CELLATTR>();
}

// A selected row shows its selection in every cell with FullRowSelect, otherwise in column 0
// alone. There the focused list uses the highlight colours; without focus, m_bShowSelectionAlways
// gives the button face, and failing that the cell keeps its own colours, so the selection is not
// visible.
CEditableListCtrl::CellColors CEditableListCtrl::GetCellDrawColours(int row, int column) const
{
    const std::optional<CELLATTR> attributes = GetCellAttr(row, column);
    if (!attributes)
        return { palette().color(QPalette::Text), palette().color(QPalette::Base) };
    const CellColors own { fromPacked(attributes->textColour), fromPacked(attributes->backgroundColour) };
    const bool selected = selectionModel()->isRowSelected(row, {});
    if (!selected || !((m_extendedStyle & FullRowSelect) || column == 0))
        return own;
    if (hasFocus())
        return { palette().color(QPalette::HighlightedText), palette().color(QPalette::Highlight) };
    if (m_bShowSelectionAlways)
        return { palette().color(QPalette::Text), palette().color(QPalette::Button) };
    return own;
}

bool CEditableListCtrl::EditCell(int row, int column, std::optional<std::string_view> text)
{
    // An edit still open ends first, because its end can change the text of this very cell; the
    // kind and the text are read only afterwards.
    EndEditing();
    const std::optional<CELLATTR> attributes = GetCellAttr(row, column);
    if (!attributes || attributes->kind != CellKind::Editable)
        return false;
    const std::string initial = text ? std::string(*text) : GetItemText(row, column);
    ui::Notification begin;
    begin.code = ui::notify::BeginLabelEdit;
    begin.item = row;
    begin.subItem = column;
    begin.text = initial;
    SendNotification(begin);
    // The notification runs the dialog's code, which may have removed the row or the column, so
    // the place is checked again before the model is asked for it.
    if (!HasCell(row, column))
        return false;
    // Scrolling comes before the rectangle is taken, since it moves the cell; a box placed earlier
    // would also be closed by scrollContentsBy.
    scrollTo(m_model->index(row, column));
    QRect place = GetCellRect(row, column);
    // A cell running beyond the list gets a box that ends 4 pixels short of the list's right side.
    const int listRight = viewport()->width();
    // In a list 200 wide, a cell at 150 with width 100 gets a box 46 wide, ending at 196.
    if (place.left() + place.width() > listRight)
        place.setWidth(listRight - 4 - place.left());
    // Created at the first edit and then reused, so the list has one box at most.
    if (!m_edit)
        m_edit = new CInPlaceEdit(*this);
    m_edit->hide();
    m_edit->setGeometry(place);
    m_edit->BeginEdit(row, column, initial);
    return true;
}

void CEditableListCtrl::EndEditing()
{
    // A visible box is the sign of an edit in progress, so calling this with none open does
    // nothing, and the event handlers can call it freely.
    if (m_edit && m_edit->isVisible())
        m_edit->EndEdit(CInPlaceEdit::EditEnd::KeepText);
}

QRect CEditableListCtrl::GetCellRect(int row, int column) const
{
    if (!HasCell(row, column))
        return {};
    return visualRect(m_model->index(row, column));
}

bool CEditableListCtrl::InvalidateCell(int row, int column)
{
    if (!HasCell(row, column))
        return false;
    // A hidden list, which its owner fills row by row, is painted whole when shown; placing the
    // cell would lay out every row again at each call.
    if (isVisible())
        viewport()->repaint(GetCellRect(row, column));
    return true;
}

int CEditableListCtrl::SendNotification(ui::Notification& notification)
{
    // Without an owning dialog the list answers for itself, and the result set by
    // reflectNotification is returned.
    if (ui::Dialog::owning(this))
        return ui::Dialog::notify(this, notification);
    reflectNotification(notification);
    return notification.result;
}

bool CEditableListCtrl::reflectNotification(ui::Notification& notification)
{
    switch (notification.code) {
    case ui::notify::BeginLabelEdit:
        // The list's own label editing is refused here; the dialog's answer, when it gives one, stands.
        notification.result = 1;
        break;
    case ui::notify::EndLabelEdit:
        // A notification without a text leaves the cell as it was. The place is checked because
        // the row may have gone while the box was open.
        if (notification.text && HasCell(notification.item, notification.subItem))
            m_model->item(notification.item, notification.subItem)->setText(ui::toQt(*notification.text));
        notification.result = 0;
        break;
    default:
        break;
    }
    return false;
}

bool CEditableListCtrl::event(QEvent* event)
{
    // The style's frame around the current row tints every cell under it; the cells keep exactly
    // the colours their owner gave them, so the frame is turned off once the list is set up.
    if (event->type() == QEvent::Polish)
        setAllColumnsShowFocus(false);
    return QTreeView::event(event);
}

void CEditableListCtrl::mousePressEvent(QMouseEvent* event)
{
    // Closed before the cell under the pointer is looked up, since ending an edit can run code
    // that changes the list.
    EndEditing();
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid()) {
        QTreeView::mousePressEvent(event);
        return;
    }
    const int row = index.row();
    const int column = index.column();
    // The base class's press handling emits signals whose receivers may destroy the list; the
    // guarded pointer then turns null and no member is touched.
    const QPointer<CEditableListCtrl> self(this);
    QTreeView::mousePressEvent(event);
    // A click with Ctrl or Shift held adds to the selection; only a plain left click edits.
    const bool plainClick = event->button() == Qt::LeftButton && !(event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier));
    if (self && plainClick) {
        // The attributes are read after the press, not before, so a change made by a selection
        // handler counts.
        const std::optional<CELLATTR> attributes = GetCellAttr(row, column);
        if (attributes && attributes->kind == CellKind::Editable)
            EditCell(row, column);
    }
}

void CEditableListCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTreeView::mouseDoubleClickEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    ui::Notification doubleClick;
    doubleClick.code = ui::notify::DoubleClick;
    // A double click beside the cells is reported too, with -1 for both row and column.
    doubleClick.item = index.isValid() ? index.row() : -1;
    doubleClick.subItem = index.isValid() ? index.column() : -1;
    SendNotification(doubleClick);
}

void CEditableListCtrl::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_F2) {
        // Kept by the list, so the dialog's default button is not pressed.
        event->accept();
        EditFirstEditableCell(currentIndex().row());
        return;
    }
    ui::Notification key;
    key.code = ui::notify::KeyDown;
    key.key = event->key();
    const QPointer<CEditableListCtrl> self(this);
    SendNotification(key);
    // The dialog sees the key before the list acts on it, and its handler may destroy the list, in
    // which case nothing more is done with the key.
    if (self)
        QTreeView::keyPressEvent(event);
}

void CEditableListCtrl::EditFirstEditableCell(int row)
{
    // The current row is -1 when there is none, and it can also be current without being selected,
    // for instance after a Ctrl click has deselected it; neither case edits.
    if (row < 0 || !selectionModel()->isRowSelected(row, QModelIndex()))
        return;
    for (int column = 0; column < GetColumnCount(); ++column) {
        // EditCell refuses a read-only cell and returns false, so a row whose first two cells are
        // read-only and whose third is editable opens column 2.
        if (EditCell(row, column))
            return;
    }
}

void CEditableListCtrl::SetSortIndicator(int column, SortOrder order)
{
    // Only the arrow in the header changes: sorting is disabled in the view, so the rows stay
    // where their owner put them.
    m_sortShown = SortShown { column, order };
    header()->setSortIndicatorShown(true);
    header()->setSortIndicator(column, order == SortOrder::Ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void CEditableListCtrl::ClearSortIndicator()
{
    m_sortShown.reset();
    header()->setSortIndicatorShown(false);
}

void CEditableListCtrl::wheelEvent(QWheelEvent* event)
{
    // Called here as well as in scrollContentsBy, because a wheel turn at the end of the list
    // scrolls nothing and would leave the box open.
    EndEditing();
    QTreeView::wheelEvent(event);
}

void CEditableListCtrl::scrollContentsBy(int dx, int dy)
{
    // Ends the edit before the contents move, while the box still lies over its own cell.
    EndEditing();
    QTreeView::scrollContentsBy(dx, dy);
}

bool CEditableListCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == header()->viewport() && event->type() == QEvent::MouseButtonPress)
        EndEditing();
    // The press is only observed and passed on, so the header still handles its clicks and column
    // resizing.
    return QTreeView::eventFilter(watched, event);
}

int CEditableListCtrl::ResolvedColour(int colour, QPalette::ColorRole listRole) const
{
    // The default is turned into a real colour when a cell is stored, not when it is painted, so
    // cells already stored keep their colours if the palette changes later.
    return colour == kListDefaultColour ? toPacked(palette().color(listRole)) : colour;
}

CELLATTR CEditableListCtrl::Attributes(CellKind kind, int textColour, int backgroundColour) const
{
    return { kind, ResolvedColour(textColour, QPalette::Text), ResolvedColour(backgroundColour, QPalette::Base) };
}

void CEditableListCtrl::StoreAttributes(int row, int column, const CELLATTR& attributes)
{
    m_model->item(row, column)->setData(QVariant::fromValue(attributes), kAttributesRole);
    InvalidateCell(row, column);
}

bool CEditableListCtrl::HasCell(int row, int column) const
{
    // The last test matters for a place within the counts that holds no item, which the callers
    // would otherwise dereference as null.
    return row >= 0 && row < GetItemCount() && column >= 0 && column < GetColumnCount() && m_model->item(row, column);
}

// The caller has to hand the new item to the model, which then owns and deletes it.
QStandardItem* CEditableListCtrl::NewCell() const
{
    auto* cell = new QStandardItem;
    cell->setEditable(false);
    cell->setData(QVariant::fromValue(Attributes(CellKind::ReadOnly, kListDefaultColour, kListDefaultColour)), kAttributesRole);
    return cell;
}

// Reports the column and leaves the rows alone; any sorting is up to the receiver, which can show
// it through SetSortIndicator.
void CEditableListCtrl::OnHeaderClicked(int column)
{
    ui::Notification click;
    click.code = ui::notify::ColumnClick;
    click.subItem = column;
    SendNotification(click);
}
