/*
 * Shows the setups as rows of a one-column tree widget without branches. Each row keeps a pointer
 * to its SetupRec, a state image code and a type code in item data roles. A row's icon is drawn
 * from a state image and a type image side by side; LoadImages fills both strips, redraws every
 * row, and runs again on a palette change. Selections reach SetupSelected through
 * itemSelectionChanged, except where a QSignalBlocker keeps a change quiet. The mouse handlers
 * keep a row selected when the user clicks empty space, and double clicks are swallowed.
 */
#include "SetupListCtrl.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

#include "QtPlatform.h"
#include "SetupRec.h"
#include "SetupListImages.h"

namespace {

// These column-0 data roles hold the record pointer, the state image code and the setup type code.
constexpr int kRecordRole = Qt::UserRole;
constexpr int kStateRole = Qt::UserRole + 1;  // image index plus 1
constexpr int kTypeRole = Qt::UserRole + 2;
// The highest image index GetSetupImage hands back; larger stored values read as 0.
constexpr int kMaxImage = 16;

}  // namespace

SetupListCtrl::SetupListCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName("setupList");
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAllColumnsShowFocus(true);
    // The icon is wide enough for the state image and the type image side by side.
    setIconSize(QSize(SetupListImages::kStateWidth + SetupListImages::kTypeWidth, SetupListImages::kTypeHeight));
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        const QList<QTreeWidgetItem*> selected = selectedItems();
        // A cleared selection emits nothing; only a selected row with a record behind it is
        // reported.
        if (selected.isEmpty())
            return;
        const int index = indexOfTopLevelItem(selected.front());
        if (SetupRec* record = GetSetupAt(index))
            emit SetupSelected(index, record);
    });
}

void SetupListCtrl::LoadImages()
{
    for (int i = 0; i < SetupListImages::kStateImageCount; ++i)
        stateImages_[i] = SetupListImages::StateImage(i);
    for (int i = 0; i < SetupListImages::kTypeImageCount; ++i)
        typeImages_[i] = SetupListImages::TypeImage(i);
    // Rows that already exist get their icons rebuilt from the new strips.
    for (int i = 0; i < topLevelItemCount(); ++i)
        ApplyIcon(topLevelItem(i));
}

void SetupListCtrl::CreateColumn()
{
    setColumnCount(1);
    setHeaderLabels({"Setup"});
    headerItem()->setTextAlignment(0, Qt::AlignCenter);
    header()->setStretchLastSection(false);
    // The column is the viewport width less 4 pixels, never negative while the viewport is
    // narrower than that.
    setColumnWidth(0, qMax(0, viewport()->width() - 4));
}

void SetupListCtrl::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    // Kept in step with every resize, because the last section does not stretch on its own.
    setColumnWidth(0, qMax(0, viewport()->width() - 4));
}

// The row's picture: the state image, then the small image.
void SetupListCtrl::ApplyIcon(QTreeWidgetItem* item)
{
    // state holds the image index plus 1, so a stored 0 draws no state image, and a stored 1 draws
    // stateImages_[0].
    const int state = item->data(0, kStateRole).toInt();
    const int type = item->data(0, kTypeRole).toInt();
    QPixmap pixmap(iconSize());
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    if (state >= 1 && state <= SetupListImages::kStateImageCount)
        p.drawPixmap(0, 1, stateImages_[state - 1]);
    if (type >= 0 && type < SetupListImages::kTypeImageCount)
        p.drawPixmap(SetupListImages::kStateWidth, 0, typeImages_[type]);
    p.end();
    item->setIcon(0, QIcon(pixmap));
}

int SetupListCtrl::InsertSetup(SetupRec* record)
{
    auto* item = new QTreeWidgetItem(this);
    item->setText(0, platform::FromAnsi(record->GetName()));
    // The item only stores the pointer; deleting the row leaves the record itself alone.
    item->setData(0, kRecordRole, QVariant::fromValue(static_cast<void*>(record)));
    item->setData(0, kTypeRole, record->GetType());
    // Stored as index plus 1, so an image index of -1 becomes 0 and shows no state image.
    item->setData(0, kStateRole, record->GetImageIndex() + 1);
    ApplyIcon(item);
    // Rows are only appended, so the new row is the last top-level item.
    return topLevelItemCount() - 1;
}

bool SetupListCtrl::SetSetupText(int index, const std::string& text, int imageIndex)
{
    QTreeWidgetItem* item = topLevelItem(index);
    if (!item)
        return false;
    item->setText(0, platform::FromAnsi(text));
    return SetSetupImage(index, imageIndex);
}

bool SetupListCtrl::SetSetupImage(int index, int imageIndex)
{
    QTreeWidgetItem* item = topLevelItem(index);
    if (!item)
        return false;
    item->setData(0, kStateRole, imageIndex + 1);
    ApplyIcon(item);
    return true;
}

int SetupListCtrl::GetSetupImage(int index) const
{
    const QTreeWidgetItem* item = topLevelItem(index);
    if (!item)
        return 0;
    // A stored 3 gives image 2; a stored 0, or a missing value that toInt reads as 0, gives -1 and
    // so 0.
    const int image = item->data(0, kStateRole).toInt() - 1;
    return image >= 0 && image <= kMaxImage ? image : 0;
}

int SetupListCtrl::GetSetupType(int index) const
{
    const QTreeWidgetItem* item = topLevelItem(index);
    return item ? item->data(0, kTypeRole).toInt() : 0;
}

QString SetupListCtrl::GetSetupText(int index) const
{
    const QTreeWidgetItem* item = topLevelItem(index);
    return item ? item->text(0) : QString();
}

SetupRec* SetupListCtrl::GetSetupAt(int index) const
{
    const QTreeWidgetItem* item = topLevelItem(index);
    // The pointer goes back from untyped storage to SetupRec, or nullptr for an index outside the
    // list.
    return item ? static_cast<SetupRec*>(item->data(0, kRecordRole).value<void*>()) : nullptr;
}

// As the list control does, a removed row leaves no row selected (Qt would
// select a neighbour and show it in the sheet).
bool SetupListCtrl::DeleteSetup(int index)
{
    if (!topLevelItem(index))
        return false;
    {
        // Signals are blocked, so neither the removal nor clearSelection reaches SetupSelected.
        const QSignalBlocker block(this);
        delete takeTopLevelItem(index);
        clearSelection();
    }
    return true;
}

void SetupListCtrl::SelectSetup(int index)
{
    QTreeWidgetItem* item = topLevelItem(index);
    if (!item)
        return;
    setCurrentItem(item);
    // The selection may have been refused and put back on another row.
    if (currentItem() == item)
        item->setSelected(true);
}

void SetupListCtrl::SelectSetupQuietly(int index)
{
    // Signals are blocked for the whole call, so restoring the selection emits no SetupSelected.
    const QSignalBlocker block(this);
    QTreeWidgetItem* item = topLevelItem(index);
    if (!item) {
        clearSelection();
        return;
    }
    setCurrentItem(item);
    item->setSelected(true);
}

int SetupListCtrl::GetSelectedIndex() const
{
    // An empty list gives 0; -1 only means that rows exist but none is selected.
    if (topLevelItemCount() == 0)
        return 0;
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.front());
}

SetupRec* SetupListCtrl::GetSelectedSetup() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? nullptr : GetSetupAt(indexOfTopLevelItem(selected.front()));
}

// A click on empty space never leaves the list without a selection: the
// focused row is selected again (Qt clears the selection on the release).
void SetupListCtrl::mousePressEvent(QMouseEvent* event)
{
    // The focused row is taken before the base handler can move the focus or clear the selection.
    QTreeWidgetItem* focused = currentItem();
    const bool onItem = itemAt(event->position().toPoint()) != nullptr;
    QTreeWidget::mousePressEvent(event);
    // Only a press on empty space in a non-empty list arms the reselect; a press on a row disarms
    // it.
    reselect_ = !onItem && topLevelItemCount() > 0 ? focused : nullptr;
    // Applied after the press and again after the release, since either one may clear the
    // selection.
    Reselect();
}

void SetupListCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeWidget::mouseReleaseEvent(event);
    Reselect();
    // Disarmed after the release so that later selection changes are not undone.
    reselect_ = nullptr;
}

void SetupListCtrl::Reselect()
{
    // The row is only reselected while it is still a top-level row of this list.
    if (reselect_ && indexOfTopLevelItem(reselect_) >= 0) {
        setCurrentItem(reselect_);
        reselect_->setSelected(true);
    }
}

void SetupListCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Accepted without calling the base handler, so a double click neither expands a row nor emits
    // the base class's double-click signals.
    event->accept();
}

void SetupListCtrl::contextMenuEvent(QContextMenuEvent* event)
{
    const bool onItem = itemAt(event->pos()) != nullptr;  // viewport co-ordinates
    // The owner builds the menu; the list only reports where the click was and whether it hit a
    // row.
    emit ContextMenuAt(event->globalPos(), onItem);
    event->accept();
}

void SetupListCtrl::changeEvent(QEvent* event)
{
    QTreeWidget::changeEvent(event);
    // On a palette change the image strips are built again and every row's icon is redrawn.
    if (event->type() == QEvent::PaletteChange)
        LoadImages();
}
