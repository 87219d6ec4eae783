#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QApplication;

// The program's only theme: light, seeded from blue, right to left, Arabic.
class AppTheme {
public:
    enum class TextStyle {
        DisplayLarge,
        DisplayMedium,
        DisplaySmall,
        HeadlineLarge,
        HeadlineMedium,
        HeadlineSmall,
        TitleLarge,
        TitleMedium,
        TitleSmall,
        BodyLarge,
        BodyMedium,
        BodySmall,
        LabelLarge,
        LabelMedium,
        LabelSmall,
    };

    static inline const QColor primary = QColor(0x21, 0x96, 0xF3);
    static inline const QColor onPrimary = Qt::white;
    static inline const QColor error = QColor(0xB0, 0x00, 0x20);
    static inline const QColor surface = Qt::white;
    static inline const QColor danger = QColor(0xF4, 0x43, 0x36);
    static inline const QColor warning = QColor(0xFF, 0x98, 0x00);
    static inline const QColor success = QColor(0x4C, 0xAF, 0x50);
    static inline const QColor grey = QColor(0x9E, 0x9E, 0x9E);
    static inline const QColor info = QColor(0x60, 0x7D, 0x8B);
    static inline const QColor teal = QColor(0x00, 0x96, 0x88);
    static inline const QColor purple = QColor(0x9C, 0x27, 0xB0);
    static inline const QColor onSurface = QColor(0x1C, 0x1B, 0x1F);
    static inline const QColor onSurfaceVariant = QColor(0x49, 0x45, 0x4F);
    static inline const QColor divider = QColor(0xE0, 0xE0, 0xE0);
    static inline const QColor cardShadow = QColor(0, 0, 0, 60);
    // The ring of the control that has the keyboard's focus: 3:1 or more against the page, the
    // cards and every button's fill.
    static inline const QColor focus = QColor(0x1A, 0x23, 0x7E);
    static inline const QString fontFamily = QStringLiteral("Cairo");
    static inline const QString fallbackFontFamily = QStringLiteral("Noto Sans Arabic");

    // Fusion style, palette, right-to-left direction, Arabic locale, the toolkit's Arabic texts,
    // style sheet and font.
    static void apply(QApplication& app);

    // The font of text without a style of the scale: every widget's unless it sets its own, and
    // every table cell's.
    [[nodiscard]] static QFont textFont();
    // The font of a style of the text scale (pixel size and weight; letter spacing in pixels).
    [[nodiscard]] static QFont font(TextStyle style);
    [[nodiscard]] static QString styleSheet();
    // The colour of a role name as widgets carry it in textRole, buttonKind or a table cell:
    // "primary", "danger", "error", "warning", "success", "muted", "info", "teal", "purple", "text",
    // "textVariant", "divider", "surface", "onPrimary". An unknown name reads as "text".
    [[nodiscard]] static QColor roleColor(QStringView role);

    // The sizes of the painted parts of tables (cells, chips, bars, action buttons).
    struct TableMetrics {
        int cellPaddingX = 6;
        int cellPaddingY = 6;
        // Where a table's words do not fit its width otherwise: less room beside the text (the
        // titles' too), then a smaller text.
        int tightCellPaddingX = 3;
        int smallCellTextSize = 12;
        int iconSize = 20;
        int iconGap = 8;
        int chipPaddingX = 10;
        int chipPaddingY = 3;
        int chipRadius = 12;
        int barHeight = 6;
        int barGap = 6;
        int actionBox = 32;
        int headerHeight = 44;
        int chipTintAlpha = 30;
    };
    [[nodiscard]] static const TableMetrics& tableMetrics();

    // The painted cards of a report's many small parts (the movement report's periods and their
    // hall tiles), drawn as the "note" and "hallCard" surfaces and the strong and muted labels.
    struct PaintedCardMetrics {
        int padding = 12;
        int lineGap = 6;
        int tilePadding = 10;
        int tileGap = 8;
        int tileWidth = 200;
        int radius = 8;
        QColor cardFill = QColor(0xF5, 0xF5, 0xF5);
        QColor tileFill = Qt::white;
        QColor border = QColor(0xE0, 0xE0, 0xE0);
        QColor mutedText = QColor(0x75, 0x75, 0x75);
    };
    [[nodiscard]] static const PaintedCardMetrics& paintedCardMetrics();
};
