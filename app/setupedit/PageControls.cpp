/*
 * Provides the page helpers: a label that shows a page bitmap by id, a push button painted from up
 * to four bitmaps by state, and a tooltip helper for whole controls or for rectangles of a window.
 * Both bitmap widgets keep their ids and reload their pixmaps when the palette changes, because
 * PageBitmaps builds each pixmap from a palette. The tooltip helper must be given its page through
 * Create before any tool is added. Rectangle tools are answered by an event filter installed on
 * their window.
 */
#include "PageControls.h"

#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QTextDocument>
#include <QToolTip>

#include "PageBitmaps.h"

namespace {

// A tip reads as its text, also when the text looks like markup (a folder
// named like a tag): Qt would show such a tip as rich text, so it is
// escaped into rich text that shows it literally.
QString LiteralTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    // Once the text is escaped, white-space:pre keeps its spaces and line breaks as they were
    // typed.
    return "<p style='white-space:pre'>" + text.toHtmlEscaped() + "</p>";
}

}  // namespace

bool BitmapStatic::Create(QWidget* parent, int id, int left, int top, int right, int bottom)
{
    id_ = id;
    setParent(parent);
    setAlignment(Qt::AlignCenter);
    // A QRect built from two points includes the bottom-right point, so right and bottom are
    // exclusive: the default 10, 20, 65, 55 gives a size of 55 by 35.
    setGeometry(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
    setFixedSize(right - left, bottom - top);
    ReloadBitmap();
    show();
    // Returns false when the bitmap did not load, but the label is still placed and shown.
    return !pixmap().isNull();
}

bool BitmapStatic::Create(QWidget* parent, int id)
{
    return Create(parent, id, 10, 20, 65, 55);
}

void BitmapStatic::ReloadBitmap()
{
    setPixmap(PageBitmaps::PageBitmap(id_, palette()));
}

void BitmapStatic::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // A label with id 0 is left as it is.
    if (event->type() == QEvent::PaletteChange && id_ != 0)
        ReloadBitmap();
}

bool CMappedBitmapButton::LoadMappedBitmaps(int normal, int selected, int focused, int disabled)
{
    // The index is the state that paintEvent uses: 0 normal, 1 pressed, 2 focused, 3 disabled. An
    // id of 0 leaves that state empty. If the normal bitmap fails, the loop stops and the later
    // slots keep their earlier ids and pixmaps.
    const int ids[4] = {normal, selected, focused, disabled};
    bool all = true;
    for (int i = 0; i < 4; ++i) {
        ids_[i] = ids[i];
        pixmaps_[i] = ids[i] ? PageBitmaps::PageBitmap(ids[i], palette()) : QPixmap();
        if (ids[i] && pixmaps_[i].isNull()) {
            all = false;
            if (i == 0)
                break;
        }
    }
    updateGeometry();
    update();
    return all;
}

bool CMappedBitmapButton::AutoLoadMapped(int normal, int selected, int focused, int disabled)
{
    LoadMappedBitmaps(normal, selected, focused, disabled);
    // Only the normal bitmap counts here: a normal bitmap of 32 by 24 fixes the button at 32 by
    // 24.
    if (pixmaps_[0].isNull())
        return false;
    setFixedSize(pixmaps_[0].size());
    return true;
}

QSize CMappedBitmapButton::sizeHint() const
{
    return pixmaps_[0].isNull() ? QPushButton::sizeHint() : pixmaps_[0].size();
}

void CMappedBitmapButton::paintEvent(QPaintEvent* event)
{
    if (pixmaps_[0].isNull()) {
        QPushButton::paintEvent(event);
        return;
    }
    // Disabled takes precedence over pressed, and pressed over focused. A state without a bitmap
    // is drawn with the normal one.
    const int state = !isEnabled() ? 3 : isDown() ? 1 : hasFocus() ? 2 : 0;
    QPainter p(this);
    p.drawPixmap(0, 0, pixmaps_[state].isNull() ? pixmaps_[0] : pixmaps_[state]);
}

void CMappedBitmapButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    // Reloads from the stored ids, because the pixmaps are built from the palette.
    if (event->type() == QEvent::PaletteChange && ids_[0] != 0)
        LoadMappedBitmaps(ids_[0], ids_[1], ids_[2], ids_[3]);
}

void CPageToolTip::Create(QWidget* page)
{
    page_ = page;
}

bool CPageToolTip::AddWindowTool(QWidget* control, const QString& text)
{
    // Refuses a tool before Create has been called or when no control is given.
    if (!page_ || !control)
        return false;
    control->setToolTip(LiteralTip(text));
    return true;
}

bool CPageToolTip::AddRectTool(QWidget* window, const QString& text, const QRect& rect, int id)
{
    if (!page_ || !window)
        return false;
    rectTools_.push_back({window, text, rect, id, nullptr});
    window->installEventFilter(this);
    return true;
}

bool CPageToolTip::AddControlRectTool(QWidget* window, const QString& text, const QWidget* control, int id)
{
    if (!page_ || !window || !control)
        return false;
    // The geometry is stored, but RectToolText reads the control's geometry again at each query,
    // so the tool follows the control when it moves.
    rectTools_.push_back({window, text, control->geometry(), id, control});
    window->installEventFilter(this);
    return true;
}

QString CPageToolTip::RectToolText(const QWidget* window, const QPoint& pos) const
{
    // The first tool of this window whose rectangle holds the point wins, so overlapping tools
    // answer in the order they were added.
    for (const RectTool& tool : rectTools_) {
        const QRect rect = tool.control ? tool.control->geometry() : tool.rect;
        if (tool.window == window && rect.contains(pos))
            return tool.text;
    }
    return {};
}

bool CPageToolTip::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* window = static_cast<QWidget*>(watched);
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = RectToolText(window, help->pos());
        // When no rectangle matches, the event goes on to the default handling.
        if (!text.isEmpty()) {
            QToolTip::showText(help->globalPos(), LiteralTip(text), window);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
