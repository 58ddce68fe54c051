// SPDX-License-Identifier: MIT
#include "picturewidget.h"

#include "circuit/pixmapcachekey.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <cmath>

namespace {

class ClickablePictureAccessible : public QAccessibleWidget {
public:
    explicit ClickablePictureAccessible(PictureWidget* picture)
        : QAccessibleWidget(picture, QAccessible::Button)
    {
    }

    QStringList actionNames() const override { return { pressAction() }; }
    void doAction(const QString& name) override
    {
        if (name == pressAction())
            static_cast<PictureWidget*>(widget())->click();
    }
};

QAccessibleInterface* clickablePictureFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("PictureWidget") || !object || !object->isWidgetType())
        return nullptr;
    auto* picture = static_cast<PictureWidget*>(object);
    return picture->isClickable() ? new ClickablePictureAccessible(picture) : nullptr;
}

} // namespace

PictureWidget::PictureWidget(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PictureWidget::setImage(const QImage& image)
{
    if (m_drawing == Schematic::None && image == m_image)
        return;
    m_image = image;
    m_drawing = Schematic::None;
    m_scaled = QPixmap();
    update();
}

void PictureWidget::setDrawing(Schematic drawing, const QPoint& designOrigin)
{
    if (m_image.isNull() && drawing == m_drawing && designOrigin == m_designOrigin)
        return;
    m_image = QImage();
    m_drawing = drawing;
    m_designOrigin = designOrigin;
    m_scaled = QPixmap();
    update();
}

void PictureWidget::setDesignScale(qreal scale)
{
    if (scale == m_designScale)
        return;
    m_designScale = scale;
    update();
}

QSize PictureWidget::pixelSize() const { return (QSizeF(size()) * devicePixelRatioF()).toSize(); }

void PictureWidget::setClickable(bool clickable)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(clickablePictureFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    m_clickable = clickable;
    setAttribute(Qt::WA_TransparentForMouseEvents, !clickable);
}

void PictureWidget::paintEvent(QPaintEvent*)
{
    if (m_clickable && hasFocus()) {
        // The keyboard user sees where Space acts.
        QPainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
    if (m_image.isNull() && m_drawing == Schematic::None)
        return;
    QPainter painter(this);
    // The device's own ratio: a picture of the window for the clipboard has more pixels than
    // the screen.
    const qreal ratio = painter.paintEngine()->paintDevice()->devicePixelRatio();
    const QSize target = (QSizeF(size()) * ratio).toSize();
    if (m_scaled.isNull() || m_scaled.size() != target || m_scaledAt != m_designScale) {
        m_scaledAt = m_designScale;
        // Pictures that show one image or drawing at one size share a single copy. The ratio
        // is set before the copy is cached: setting it later would detach each widget's pixmap
        // into a copy of its own.
        const QString key = cacheKey(target, ratio);
        if (!QPixmapCache::find(key, &m_scaled)) {
            m_scaled = renderAt(target, ratio);
            QPixmapCache::insert(key, m_scaled);
        }
    }
    painter.drawPixmap(0, 0, m_scaled);
}

void PictureWidget::keyPressEvent(QKeyEvent* event)
{
    // One press, one click: a held key does not flip the switch back and forth.
    if (m_clickable && event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        if (!event->isAutoRepeat())
            emit clicked();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PictureWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (m_clickable)
        update();
}

void PictureWidget::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    if (m_clickable)
        update();
}

QString PictureWidget::cacheKey(const QSize& devicePixels, qreal ratio) const
{
    if (!m_image.isNull()) {
        return pixmapCacheKey(QLatin1String("PictureWidget:image"),
            { m_image.cacheKey(), devicePixels.width(), devicePixels.height(), keyNumber(ratio) });
    }
    // Drawings at places whose design position rounds alike come out the same.
    const qreal scale = m_designScale;
    const auto fraction
        = [scale](int origin) { return keyNumber(origin * scale - std::lround(origin * scale)); };
    return pixmapCacheKey(QLatin1String("PictureWidget:drawing"),
        { int(m_drawing), fraction(m_designOrigin.x()), fraction(m_designOrigin.y()),
            devicePixels.width(), devicePixels.height(), keyNumber(ratio) });
}

QPixmap PictureWidget::renderAt(const QSize& devicePixels, qreal ratio) const
{
    // A drawing is made at the very size it is shown; a file's picture is resampled once.
    QPixmap pixmap = QPixmap::fromImage(m_image.isNull()
            ? schematicImage(m_drawing, devicePixels, { m_designOrigin, m_designScale, ratio })
            : m_image.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

void PictureWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        event->accept();
    }
}

void PictureWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    // A click is a press and a release inside the area, as with a button.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}
