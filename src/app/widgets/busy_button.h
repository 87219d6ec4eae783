#pragma once

#include <QPushButton>

class FocusKeeper;
class ProgressRing;

// A push button that, while busy, is disabled and shows a small progress ring in place of its
// text, or beside a busy text when it has one ("جاري الحفظ..."). The focus it had waits in its
// place and comes back to it with the end of the work.
// A dialog or page makes it its submit button and calls setBusy(true) while its holder works.
class BusyButton : public QPushButton {
    Q_OBJECT
public:
    static constexpr int ringDiameter = 20;
    // Between the ring and a busy text.
    static constexpr int ringGap = 12;

    explicit BusyButton(const QString& text, QWidget* parent = nullptr);

    void setBusy(bool busy);
    [[nodiscard]] bool isBusy() const { return m_busy; }
    // The text shown while not busy.
    [[nodiscard]] QString label() const { return m_label; }
    // The text shown beside the ring while busy; none (the ring alone) unless set.
    void setBusyText(const QString& text);
    // Room for the ring beside a busy text.
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] bool showsBusyText() const { return m_busy && !m_busyText.isEmpty(); }
    // Where the busy text goes, beside the ring, the two centred together.
    [[nodiscard]] QRect busyTextRect() const;
    void placeRing();

    QString m_label;
    QString m_busyText;
    ProgressRing* m_ring;
    FocusKeeper* m_focusKeeper;
    bool m_busy = false;
};
