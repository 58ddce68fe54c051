// SPDX-License-Identifier: MIT
// The layout is designed at 120 pixels per inch. One DesignScale turns design pixels into logical
// pixels for a whole session: the screen's density times the zoom, which fitting the screen and
// the user's zoom change. Everything the program places or sizes goes through it, so that the
// windows scale as one; each follows its changed() signal.
#pragma once

#include <QFont>
#include <QObject>
#include <QRect>

#include <utility>

class DesignScale : public QObject {
    Q_OBJECT

public:
    // At the primary screen's density, zoom 1.
    explicit DesignScale(QObject* parent = nullptr);
    // At a given density (logical pixels per design pixel), zoom 1.
    explicit DesignScale(qreal density, QObject* parent = nullptr);

    // The primary screen's logical density over the design density.
    static qreal screenDensity();

    qreal density() const { return m_density; }
    qreal zoom() const { return m_zoom; }
    // Logical pixels per design pixel.
    qreal factor() const { return m_density * m_zoom; }
    // Takes effect for every size computed after it; changed() tells the windows to re-lay.
    void setZoom(qreal zoom);

    int dp(int designPixels) const;
    // Scales the edges, not the size, so that rectangles that touch at design size still touch.
    QRect rect(int left, int top, int width, int height) const;
    // A desktop font grown or shrunk by the zoom, as a higher desktop scale would.
    QFont zoomedFont(QFont font) const { return fontAtZoom(std::move(font), m_zoom); }
    // The same at another zoom, to measure before the zoom is set.
    static QFont fontAtZoom(QFont font, qreal zoom);

signals:
    void changed();

private:
    qreal m_density;
    qreal m_zoom = 1.0;
};
