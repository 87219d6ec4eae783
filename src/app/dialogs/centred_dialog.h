#pragma once

#include <QDialog>

// A dialog that opens centred on its parent's window and within that window's screen, and stays
// centred while its content changes its size. A window manager left to place a dialog itself may
// put it at the screen's edge, far from the window it belongs to; every dialog of the kit derives
// from this one. Unless it gave the focus to a control itself, it opens with the focus on its first
// control, as Tab reaches them. Its frame offers no minimising or maximising: it belongs to its
// window and is only closed.
class CentredDialog : public QDialog {
    Q_OBJECT
public:
    explicit CentredDialog(QWidget* parent);

    // Moves the dialog's frame to the centre of its window's frame, kept inside the screen.
    void centreOverWindow();

protected:
    // The window the dialog opens over, if any.
    [[nodiscard]] const QWidget* hostWindow() const;
    // The tallest inside whose frame still stands within the window's screen.
    [[nodiscard]] int screenRoomHeight() const;
    // The tallest inside whose frame still stands within its window's frame (a maximised window
    // may have no border of its own where the dialog has one).
    [[nodiscard]] int windowRoomHeight() const;
    // The frame the window system draws round the dialog; none before it first shows.
    [[nodiscard]] QMargins ownFrameMargins() const;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The first control below `part` that Tab reaches, from the dialog's start; none if it holds none.
    [[nodiscard]] QWidget* firstTabStopIn(const QWidget* part) const;
    // Where the focus goes when the dialog opens without one.
    virtual void focusFirstControl();

private:
    [[nodiscard]] QMargins expectedFrameMargins() const;

    // From showing until the window system first activates the dialog, it is still placing it.
    bool m_placing = false;
};
