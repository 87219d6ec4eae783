#pragma once

#include <QMargins>

#include "app/dialogs/centred_dialog.h"

class QLabel;
class QScrollArea;
class ResponsiveText;

// A dialog as wide as the width class of its window allows and never wider than that window: a
// bold title ("dialogTitle"), a divider, the content, which scrolls only up and down when the
// window is too low, and an optional button bar under it that stays in view whatever the content
// holds. The dialog grows and shrinks with its content, up to the window's height and the
// screen's.
// A dialog derives from it and hands its content to setContent(); FormDialogFrame does so for
// forms. Tab goes through the content first, then the bar's buttons in the order they read.
class ResponsiveDialog : public CentredDialog {
    Q_OBJECT
public:
    ResponsiveDialog(const QString& title, QWidget* parent);

    void setContent(QWidget* content);
    // The bar of buttons under the scrolled content.
    void setButtonBar(QWidget* bar);
    // A width of its own, within the window's.
    void setDialogWidth(int width);
    // A dialog whose state changes says so in its title.
    void setTitle(const QString& title);
    // An icon before the title; none until set.
    void setTitleIcon(const QPixmap& icon);

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusFirstControl() override;

private:
    void fitHeight();
    void placeButtonsAfterContent();

    QLabel* m_titleIcon;
    ResponsiveText* m_title;
    QScrollArea* m_contentArea;
    QWidget* m_buttonBar = nullptr;
    bool m_fitPending = false;
    QMargins m_fittedFrame;
};
