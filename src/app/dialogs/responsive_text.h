#pragma once

#include <optional>

#include <QFont>
#include <QLabel>

// A label whose font size is the base size scaled by the window's width class; the size follows
// the window it is shown in.
// A dialog or card uses it for a title whose size follows the window's width class.
class ResponsiveText : public QLabel {
    Q_OBJECT
public:
    ResponsiveText(const QString& text, double baseFontSize, std::optional<QFont> style = std::nullopt,
                   std::optional<Qt::Alignment> alignment = std::nullopt, QWidget* parent = nullptr);

    // The size it draws at in its present window.
    [[nodiscard]] double scaledFontSize() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void applyScaledFont();

    double m_baseFontSize;
    QFont m_style;
};
