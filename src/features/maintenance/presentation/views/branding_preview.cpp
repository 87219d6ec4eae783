/*
 * Draws the heading preview. A row holds a fixed-size logo slot at each end and, between them, a
 * centred column: the three names, a short rule, a fixed sample title and the current time.
 * showDraft fills it from a draft. Missing names show bracketed placeholders, the English name
 * hides when empty, and each logo is decoded only when it differs from the one last shown in its
 * slot.
 */
#include "features/maintenance/presentation/views/branding_preview.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/theme/style_role.h"
#include "app/widgets/stored_text_label.h"
#include "core/export/branding_header.h"
#include "features/maintenance/presentation/state/branding_page_cubit.h"
#include "features/maintenance/presentation/views/logo_pixmap.h"

using namespace Qt::StringLiterals;

namespace {

// A word-wrapped, centred label whose look is chosen by its textRole.
StoredTextLabel* centredLabel(const QString& objectName, const QString& role, QWidget* parent)
{
    auto* label = new StoredTextLabel(parent);
    label->setWordWrap(true);
    label->setObjectName(objectName);
    label->setProperty("textRole", role);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The typed text, or the placeholder in grey while the field is empty.
void showName(StoredTextLabel* label, const QString& text, const QString& placeholder)
{
    label->setStoredText(text.isEmpty() ? placeholder : text);
    setStyleRole(label, "placeholder", text.isEmpty());
}

// shown remembers the last logo passed for this slot. A missing or undecodable logo shows a grey
// image icon with the logoSlot surface role; a decoded one clears that role. The null-pixmap test
// makes the very first call draw the placeholder even when both logo and shown are empty.
void showLogo(QLabel* slot, const std::optional<QString>& logo, std::optional<QString>& shown)
{
    // Typing shows the same logos again; they are decoded once.
    if (logo == shown && !slot->pixmap().isNull())
        return;
    shown = logo;
    const QPixmap image = logo ? logoPixmap(*logo, {BrandingPreview::logoSize, BrandingPreview::logoSize}) : QPixmap();
    slot->setPixmap(image.isNull() ? materialPixmap(u"image", AppTheme::grey, 32) : image);
    setStyleRole(slot, "surfaceRole", image.isNull() ? u"logoSlot"_s : QString());
}

} // namespace

// The logo slots come first in the initializer list, matching the members' declared order; the
// main logo is added to the row first and the secondary last.
BrandingPreview::BrandingPreview(QWidget* parent)
    : QFrame(parent), m_mainLogo(logoSlot(u"previewMainLogo"_s)), m_secondaryLogo(logoSlot(u"previewSecondaryLogo"_s)),
      m_orgName(centredLabel(u"previewOrgName"_s, u"brandOrg"_s, this)),
      m_deptName(centredLabel(u"previewDeptName"_s, u"brandDept"_s, this)),
      m_deptNameEn(centredLabel(u"previewDeptNameEn"_s, u"brandDeptEn"_s, this)),
      m_time(centredLabel(u"previewTime"_s, u"note"_s, this))
{
    setObjectName(u"brandingPreview"_s);
    setProperty("surfaceRole", u"panel"_s);
    m_deptNameEn->setLayoutDirection(Qt::LeftToRight);
    auto* rule = new QFrame(this);
    rule->setProperty("surfaceRole", u"divider"_s);
    // A short 150-pixel, one-pixel-high line, centred under the names.
    rule->setFixedSize(150, 1);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(6);
    titles->addWidget(m_orgName);
    titles->addWidget(m_deptName);
    titles->addWidget(m_deptNameEn);
    titles->addWidget(rule, 0, Qt::AlignHCenter);
    QLabel* title = centredLabel(u"previewTitle"_s, u"brandTitle"_s, this);
    title->setText(u"عنوان التقرير التجريبي المطبوع"_s);
    titles->addWidget(title);
    titles->addWidget(m_time);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(16);
    layout->addWidget(m_mainLogo, 0, Qt::AlignVCenter);
    layout->addLayout(titles, 1);
    layout->addWidget(m_secondaryLogo, 0, Qt::AlignVCenter);
}

QLabel* BrandingPreview::logoSlot(const QString& objectName)
{
    auto* slot = new QLabel(this);
    slot->setObjectName(objectName);
    slot->setFixedSize(logoSize, logoSize);
    slot->setAlignment(Qt::AlignCenter);
    return slot;
}

void BrandingPreview::showDraft(const BrandingDraft& draft)
{
    showName(m_orgName, draft.mainOrgName, u"[اسم المؤسسة الرئيسية]"_s);
    showName(m_deptName, draft.deptName, u"[اسم الإدارة أو المركز]"_s);
    m_deptNameEn->setStoredText(draft.deptNameEn);
    m_deptNameEn->setVisible(!draft.deptNameEn.isEmpty());
    // The time is refreshed on every call, so it shows the moment of the latest edit, not when the
    // page opened.
    m_time->setText(extractionTimeText(QDateTime::currentDateTime()));
    showLogo(m_mainLogo, draft.mainLogo, m_shownMainLogo);
    showLogo(m_secondaryLogo, draft.secondaryLogo, m_shownSecondaryLogo);
}
