#pragma once

#include "app/dialogs/responsive_dialog.h"

struct HealthReport;

// "نتائج فحص الصحة": the overall status in its colour with the response time, and one row per
// check with its status and message. "إعادة الفحص" (offered unless all is healthy) closes it
// asking for a new check; a tap outside or "إغلاق" just closes it.
class HealthResultsDialog : public ResponsiveDialog {
    Q_OBJECT
public:
    HealthResultsDialog(const HealthReport& report, QWidget* parent);

    // True when it closed through "إعادة الفحص".
    [[nodiscard]] bool outcome() const { return m_recheck; }

private:
    bool m_recheck = false;
};
