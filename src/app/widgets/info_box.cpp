/*
 * Builds a framed note box from its content: the kind picks the frame's surface role, the icon's
 * colour and the title's text role, and the lines are joined into one wrapping label. The joined
 * text stays in m_text so the label can be redrawn with or without reading-order marks.
 */
#include "app/widgets/info_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/wrapped_label.h"
#include "core/bidi_text.h"

using namespace Qt::StringLiterals;

namespace {

// Amber shares the warning colour, note takes the muted text colour, and any other kind, info
// included, falls back to primary.
QString iconRoleOf(const QString& kind)
{
    if (kind == u"warning" || kind == u"amber")
        return u"warning"_s;
    if (kind == u"note")
        return u"textVariant"_s;
    if (kind == u"danger" || kind == u"success")
        return kind;
    return u"primary"_s;
}

QString titleRoleOf(const QString& kind)
{
    if (kind == u"warning")
        return u"warningTitle"_s;
    if (kind == u"danger")
        return u"dangerTitle"_s;
    if (kind == u"success")
        return u"successTitle"_s;
    return u"boxTitle"_s;
}

} // namespace

InfoBox::InfoBox(const InfoBoxContent& content, QWidget* parent) : QFrame(parent), m_lines(new WrappedLabel({}, this))
{
    setObjectName(u"infoBox"_s);
    setProperty("surfaceRole", content.kind);
    auto* icon = new QLabel(this);
    icon->setPixmap(materialPixmap(content.icon, AppTheme::roleColor(iconRoleOf(content.kind)), 20));
    auto* title = new QLabel(content.title, this);
    title->setObjectName(u"infoBoxTitle"_s);
    title->setProperty("textRole", titleRoleOf(content.kind));
    auto* heading = new QHBoxLayout;
    heading->addWidget(icon, 0, Qt::AlignTop);
    m_lines->setObjectName(u"infoBoxLines"_s);
    m_lines->setProperty("textRole", u"boxLine"_s);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    // Without a title the lines sit in the heading row beside the icon; with one, the title takes
    // that place and the lines go on their own row below.
    if (content.title.isEmpty()) {
        title->hide();
        heading->addWidget(m_lines, 1);
    } else {
        heading->addWidget(title, 1);
        layout->addWidget(m_lines);
    }
    setLines(content.lines);
}

void InfoBox::setLines(const QStringList& lines)
{
    m_text = lines.join(u'\n');
    showLines();
    // An empty list hides the lines label entirely.
    m_lines->setVisible(!lines.isEmpty());
}

void InfoBox::setLinesSelectable()
{
    m_lines->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // showLines now sees the selectable flag and shows m_text without marks.
    showLines();
}

// Lines the user copies (a path, an address) are shown exactly as they are, without the marks that
// keep a mixed text in its reading order.
void InfoBox::showLines()
{
    const bool copied = m_lines->textInteractionFlags().testFlag(Qt::TextSelectableByMouse);
    m_lines->setText(copied ? m_text : rightToLeftShown(m_text));
}

QString InfoBox::text() const
{
    return m_text;
}
