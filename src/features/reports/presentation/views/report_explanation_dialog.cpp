/*
 * Builds the report explanation dialog from a catalog entry: three sections stacked on the
 * form-dialog frame, each an icon and heading over a wrapped body. explain looks the entry up by
 * report index and opens a dialog that deletes itself, and the submit button only accepts.
 */
#include "features/reports/presentation/views/report_explanation_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/busy_button.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int sectionIconSize = 20;

// Builds one unparented section: a row holding a 20-pixel primary-coloured icon and a stretching
// heading, then the wrapped body text beneath.
QWidget* section(const QString& icon, const QString& heading, const QString& text)
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 8);
    auto* top = new QHBoxLayout;
    auto* iconLabel = new QLabel;
    iconLabel->setPixmap(materialPixmap(icon, AppTheme::primary, sectionIconSize));
    top->addWidget(iconLabel);
    auto* headingLabel = new QLabel(heading);
    headingLabel->setProperty("textRole", u"boxTitle"_s);
    top->addWidget(headingLabel, 1);
    layout->addLayout(top);
    auto* body = new QLabel(text);
    body->setWordWrap(true);
    body->setProperty("textRole", u"boxLine"_s);
    body->setContentsMargins(28, 0, 0, 0);
    layout->addWidget(body);
    return box;
}

} // namespace

ReportExplanationDialog::ReportExplanationDialog(const report_catalog::Explanation& explanation, QWidget* parent)
    : FormDialogFrame({.title = explanation.title, .submitText = u"فهمت"_s, .width = width}, parent)
{
    setObjectName(u"reportExplanationDialog"_s);
    setWindowTitle(u"شرح التقرير"_s);
    setTitleIcon(materialPixmap(u"info", AppTheme::primary, 24));
    // Hiding cancel leaves the submit button as the only way to close by confirming.
    cancelButton()->hide();
    submitButton()->setObjectName(u"understoodButton"_s);
    addWidget(section(u"straighten"_s, u"ماذا يقيس؟"_s, explanation.measures));
    addWidget(section(u"schedule"_s, u"متى يحتاجه المستخدم؟"_s, explanation.neededWhen));
    addWidget(section(u"calculate"_s, u"كيف يتم حسابه؟"_s, explanation.computedHow));
    // Submitting just accepts, which closes the dialog.
    connect(this, &FormDialogFrame::submitRequested, this, &QDialog::accept);
}

void ReportExplanationDialog::explain(QWidget* parent, int index)
{
    const std::optional<report_catalog::Explanation> explanation = report_catalog::explanationOf(index);
    // An index with no catalog entry opens nothing.
    if (!explanation)
        return;
    auto* dialog = new ReportExplanationDialog(*explanation, parent);
    // open() returns at once, so the dialog frees itself on close rather than being deleted by the
    // caller.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}
