#pragma once

#include <vector>

#include <QWidget>

class QGridLayout;
class QPushButton;

// The grid of the five report cards; a card opens its report, its help button the report's
// explanation. The columns follow the width given to the menu.
class ReportsMenu : public QWidget {
    Q_OBJECT
public:
    explicit ReportsMenu(QWidget* parent = nullptr);

signals:
    void reportSelected(int index);
    void explanationRequested(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrangeCards();

    QWidget* m_grid;
    QGridLayout* m_layout;
    std::vector<QPushButton*> m_cards;
    int m_columns = 0;
};
