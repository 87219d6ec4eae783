#pragma once

#include <array>
#include <limits>

#include <QFont>
#include <QLabel>
#include <QMargins>

// A label whose text wraps between words. A layout asks a wrapped label its height for a width
// many times while a page opens (a scroll area at every layout request, each box layout for its
// minimum), and QLabel lays the whole text out at each ask; this one keeps the heights of the last
// few widths for as long as its text, font and margins stay the same.
class WrappedLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappedLabel(const QString& text = {}, QWidget* parent = nullptr);

    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // What the height depends on besides the width.
    struct Layout {
        QString text;
        QFont font;
        QMargins margins;
        int margin = 0;
        int indent = 0;
        int frameWidth = 0;
        bool wrapped = true;
        Qt::TextFormat format = Qt::AutoText;
        bool operator==(const Layout& other) const = default;
    };
    struct Height {
        int width = std::numeric_limits<int>::min();
        int height = 0;
    };

    [[nodiscard]] Layout layout() const;

    mutable Layout m_layout;
    mutable std::array<Height, 4> m_heights{};
    mutable size_t m_next = 0;
};
