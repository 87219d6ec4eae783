#include "features/reports/presentation/views/report_explanation_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int bodyWidth = 500;
constexpr int sectionIconSize = 20;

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
    : QDialog(parent)
{
    setObjectName(u"reportExplanationDialog"_s);
    setWindowTitle(u"شرح التقرير"_s);
    setLayoutDirection(Qt::RightToLeft);
    auto* layout = new QVBoxLayout(this);
    auto* titleRow = new QHBoxLayout;
    auto* info = new QLabel;
    info->setPixmap(materialPixmap(u"info", AppTheme::primary, 24));
    titleRow->addWidget(info);
    auto* title = new QLabel(explanation.title);
    title->setObjectName(u"explanationTitle"_s);
    title->setProperty("textRole", u"statusTitle"_s);
    titleRow->addWidget(title, 1);
    layout->addLayout(titleRow);

    auto* body = new QWidget;
    body->setFixedWidth(bodyWidth);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->addWidget(section(u"straighten"_s, u"ماذا يقيس؟"_s, explanation.measures));
    bodyLayout->addWidget(section(u"schedule"_s, u"متى يحتاجه المستخدم؟"_s, explanation.neededWhen));
    bodyLayout->addWidget(section(u"calculate"_s, u"كيف يتم حسابه؟"_s, explanation.computedHow));
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(body);
    scroll->setMinimumWidth(bodyWidth + 24);
    scroll->setMinimumHeight(360);
    layout->addWidget(scroll, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* understood = buttons->addButton(u"فهمت"_s, QDialogButtonBox::AcceptRole);
    understood->setObjectName(u"understoodButton"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

void ReportExplanationDialog::explain(QWidget* parent, int index)
{
    const std::optional<report_catalog::Explanation> explanation = report_catalog::explanationOf(index);
    if (!explanation)
        return;
    auto* dialog = new ReportExplanationDialog(*explanation, parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}
