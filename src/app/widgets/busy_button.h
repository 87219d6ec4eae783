#pragma once

#include <QPushButton>

class ProgressRing;

// A push button that, while busy, is disabled and shows a small progress ring in place of its
// text.
// A dialog or page makes it its submit button and calls setBusy(true) while its holder works.
class BusyButton : public QPushButton {
    Q_OBJECT
public:
    static constexpr int ringDiameter = 20;

    explicit BusyButton(const QString& text, QWidget* parent = nullptr);

    void setBusy(bool busy);
    [[nodiscard]] bool isBusy() const { return m_busy; }
    // The text shown while not busy.
    [[nodiscard]] QString label() const { return m_label; }
    void setLabel(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString m_label;
    ProgressRing* m_ring;
    bool m_busy = false;
};
