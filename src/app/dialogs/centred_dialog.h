#pragma once

#include <QDialog>

// A dialog that opens centred on its parent's window and within that window's screen, and stays
// centred while its content changes its size. A window manager left to place a dialog itself may
// put it at the screen's edge, far from the window it belongs to; every dialog of the kit derives
// from this one.
class CentredDialog : public QDialog {
    Q_OBJECT
public:
    explicit CentredDialog(QWidget* parent) : QDialog(parent) {}

    // Moves the dialog's frame to the centre of its window's frame, kept inside the screen.
    void centreOverWindow();

protected:
    // The window the dialog opens over, if any.
    [[nodiscard]] const QWidget* hostWindow() const;
    // The tallest inside whose frame still stands within the window's screen.
    [[nodiscard]] int screenRoomHeight() const;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] QMargins expectedFrameMargins() const;
};
