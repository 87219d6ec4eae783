#pragma once

#include <vector>

#include <QRect>
#include <QWidget>

#include "features/reports/presentation/state/movement_day_picture.h"

// One movement day's period cards and their hall tiles, painted by one widget rather than a
// widget per card and label: a month of busy days stays light to build and to lay out. The tiles
// wrap into as many columns as the width holds; the height follows the width.
class MovementDayView : public QWidget {
    Q_OBJECT
public:
    explicit MovementDayView(std::vector<MovementPeriodPicture> picture, QWidget* parent = nullptr);

    [[nodiscard]] const std::vector<MovementPeriodPicture>& picture() const { return m_picture; }

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Where each part stands at one width, left to right; painting mirrors it for right to left.
    struct TileGeometry {
        QRect frame;
        QRect name;
        QRect share;
        QRect seats;
        QRect exams;
    };
    struct PeriodGeometry {
        QRect card;
        QRect title;
        QRect students;
        QRect halls;
        std::vector<TileGeometry> tiles;
    };
    struct Geometry {
        int width = -1;
        int height = 0;
        std::vector<PeriodGeometry> periods;
    };

    [[nodiscard]] const Geometry& geometryFor(int width) const;
    [[nodiscard]] Geometry computeGeometry(int width) const;
    [[nodiscard]] TileGeometry tileGeometry(const MovementHallTile& tile, int tileWidth) const;
    [[nodiscard]] QFont strongFont() const;

    std::vector<MovementPeriodPicture> m_picture;
    mutable Geometry m_geometry;
};
