#pragma once

#include <optional>

#include <QFrame>

class QLabel;
class StoredTextLabel;
struct BrandingDraft;

// The live preview of the printed heading: the main logo at the leading edge, the names, a rule,
// a sample title and the extraction time in the middle, the secondary logo at the trailing edge.
// It shows the working copy as typed; an empty name shows its placeholder.
class BrandingPreview : public QFrame {
    Q_OBJECT
public:
    static constexpr int logoSize = 80;

    explicit BrandingPreview(QWidget* parent);

    void showDraft(const BrandingDraft& draft);

private:
    [[nodiscard]] QLabel* logoSlot(const QString& objectName);

    QLabel* m_mainLogo;
    QLabel* m_secondaryLogo;
    StoredTextLabel* m_orgName;
    StoredTextLabel* m_deptName;
    StoredTextLabel* m_deptNameEn;
    QLabel* m_time;
    std::optional<QString> m_shownMainLogo;
    std::optional<QString> m_shownSecondaryLogo;
};
