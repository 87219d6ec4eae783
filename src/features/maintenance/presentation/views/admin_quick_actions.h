#pragma once

#include <QWidget>

class Navigator;

// "أقسام الإدارة": the administration pages and the reports, one card each, opened by a tap.
class AdminQuickActions : public QWidget {
    Q_OBJECT
public:
    AdminQuickActions(Navigator& navigator, QWidget* parent);
};
