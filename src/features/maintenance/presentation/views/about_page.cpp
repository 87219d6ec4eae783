/*
 * Builds the about page as a column of three cards under a centred title bar whose back button
 * pops the navigator. The header card shows the logo, the name, a fixed version pill and a
 * description. The guide card's button opens the user guide. The privacy card's checkable heading
 * shows or hides the policy. The policy text lives in one static list of titled sections, and each
 * section is rendered as a badge title above its lines. Small helpers here make the shared card
 * frame and the primary-coloured icon labels.
 */
#include "features/maintenance/presentation/views/about_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/navigation/navigator.h"
#include "app/navigation/user_guide.h"
#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/labelled_button.h"
#include "app/widgets/page_bar.h"
#include "app/widgets/role_label.h"

using namespace Qt::StringLiterals;

namespace {

// One policy heading and its paragraphs; the lines are later joined with newlines into a single
// label, so each entry becomes one paragraph of that label.
struct PrivacySection {
    QString title;
    QStringList lines;
};

const QList<PrivacySection>& privacySections()
{
    // Built once on first use and shared by every page. Adjacent literals in one entry join into a
    // single string, so splitting them only affects the source layout, not the text.
    static const QList<PrivacySection> sections{
        {u"مقدمة"_s,
         {u"نحن في Tovlira - PC Edition نلتزم بحماية خصوصية المستخدمين وبياناتهم. هذا التطبيق يعمل بشكل محلي بالكامل "
          u"على "
          u"جهاز الكمبيوتر الخاص بك، ولا يقوم بإرسال أي بيانات شخصية أو بيانات امتحانات إلى أي خادم أو طرف خارجي "
          u"تلقائياً. توضح هذه السياسة طبيعة البيانات المخزنة والمرسلة وكيفية حمايتها."_s}},
        {u"البيانات المخزنة محلياً على جهازك"_s,
         {u"• جميع بيانات المستخدمين (الأسماء، البريد الإلكتروني، الأدوار) مخزنة محلياً فقط في قاعدة بيانات SQLite على "
          u"جهازك."_s,
          u"• بيانات الامتحانات والجدولة والكليات والقاعات مخزنة محلياً بالكامل."_s,
          u"• النسخ الاحتياطية تُحفظ محلياً في مجلد المستندات على جهازك."_s,
          u"• لا يتم رفع أي من هذه البيانات إلى الإنترنت أو أي خادم خارجي."_s}},
        {u"البيانات التي قد تُرسل"_s,
         {u"• فحص التحديثات: يتصل التطبيق بموقع المطور للتحقق من وجود تحديثات جديدة. قد يكون هذا الفحص إجبارياً في بعض "
          u"الحالات لضمان أمان واستقرار النظام، ولا يتم إرسال أي بيانات شخصية أو بيانات امتحانات خلال هذه العملية."_s}},
        {u"حماية البيانات"_s,
         {u"• كلمات المرور مشفرة محلياً بخوارزميات تشفير قوية ولا يمكن استعادتها."_s,
          u"• يتم تطبيق مبدأ أقل الصلاحيات (Least Privilege) لضمان وصول كل مستخدم فقط للبيانات المتعلقة بدوره."_s,
          u"• البيانات مخزنة في ملف قاعدة بيانات محلي على جهازك، وحمايتها تعتمد على أمان جهازك وكلمة مرور حساب نظام "
          u"التشغيل."_s,
          u"• ننصح بالاحتفاظ بنسخة احتياطية من قاعدة البيانات في مكان آمن."_s}},
        {u"مشاركة البيانات"_s,
         {u"• لا نشارك أي بيانات مخزنة في التطبيق مع أي طرف ثالث."_s, u"• لا نبيع أو نؤجر أي معلومات."_s,
          u"• التطبيق لا يحتوي على أي أدوات تتبع أو تحليلات خارجية (Analytics)."_s}},
        {u"حقوق المستخدم"_s,
         {u"• جميع بياناتك مخزنة محلياً على جهازك ويمكنك الوصول إليها مباشرة."_s,
          u"• يمكنك إنشاء نسخ احتياطية واستعادتها في أي وقت."_s,
          u"• يمكنك حذف قاعدة البيانات بالكامل من جهازك لإزالة جميع البيانات."_s,
          u"• يحق لك تغيير كلمة المرور في أي وقت."_s, u"• يمكنك طلب حذف حسابك من خلال مدير النظام المحلي."_s}},
    };
    return sections;
}

// Icon label in the primary colour at 28 pixels. It ignores the mouse, so a click on it reaches
// the button it sits in, as in the privacy heading.
QLabel* aboutIcon(const QString& icon, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(materialPixmap(icon, AppTheme::primary, 28));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// Every card on this page is a plain frame tagged with the card property, which style rules can
// select.
QFrame* aboutCard(QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setProperty("card", true);
    return frame;
}

QWidget* sectionView(const PrivacySection& section, QWidget* parent)
{
    auto* view = new QWidget(parent);
    auto* layout = new QVBoxLayout(view);
    // Vertical margins of 8 on each side plus the spacing give the gap between consecutive
    // sections.
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(8);
    // Aligned to the leading edge so the badge keeps its own width instead of stretching across
    // the column; in a right-to-left layout that is the right side.
    layout->addWidget(roleLabel(section.title, u"roleBadge"_s, view), 0, Qt::AlignLeading);
    layout->addWidget(roleLabel(section.lines.join(u'\n'), u"boxLine"_s, view));
    return view;
}

} // namespace

AboutPage::AboutPage(Navigator& navigator, QWidget* parent) : ScrolledPage(u"حول التطبيق"_s, parent)
{
    setObjectName(u"aboutPage"_s);
    bar()->titleLabel()->setAlignment(Qt::AlignCenter);
    // The navigator is captured by reference, so it must outlive this page's bar.
    bar()->addBackButton([&navigator] { navigator.pop(); });
    // Caps the column at columnWidth, 700 pixels, so the cards do not spread across a wide window.
    setMaximumColumnWidth(columnWidth);
    column()->addWidget(buildHeaderCard());
    column()->addWidget(buildGuideCard());
    column()->addWidget(buildPrivacyCard());
    // The stretch keeps the cards at the top when the page is taller than its content.
    column()->addStretch(1);
}

QWidget* AboutPage::buildHeaderCard()
{
    QFrame* frame = aboutCard(this);
    auto* logo = new QLabel(frame);
    logo->setPixmap(cardLogo());
    auto* version = roleLabel(u"الإصدار 1.0.0"_s, u"roleBadge"_s, frame);
    version->setObjectName(u"versionPill"_s);
    // The version pill stays on one line, so it keeps its pill shape under its centred alignment.
    version->setWordWrap(false);
    auto* description =
        roleLabel(u"نظام متكامل لإدارة قاعات الاختبارات، جدولة الامتحانات، وتوزيع الطلاب على القاعات بذكاء "
                  u"وكفاءة. يوفر أدوات متقدمة لإدارة العملية الامتحانية من البداية إلى النهاية."_s,
                  u"muted"_s, frame);
    description->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(10);
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    layout->addWidget(roleLabel(u"Tovlira - PC Edition"_s, u"profileName"_s, frame), 0, Qt::AlignHCenter);
    layout->addWidget(roleLabel(u"Tovlira - PC Edition"_s, u"muted"_s, frame), 0, Qt::AlignHCenter);
    layout->addWidget(version, 0, Qt::AlignHCenter);
    layout->addWidget(description);
    return frame;
}

QWidget* AboutPage::buildGuideCard()
{
    QFrame* frame = aboutCard(this);
    auto* top = new QHBoxLayout;
    top->addWidget(aboutIcon(u"menu_book"_s, frame));
    // A stretch factor of 1 lets the title take the row's spare width, which pushes the icon to
    // the row's start.
    top->addWidget(roleLabel(u"دليل المستخدم"_s, u"cardTitle"_s, frame), 1);
    auto* open = labelledButton(u"فتح دليل المستخدم"_s, u"open_in_new"_s, {}, frame);
    open->setObjectName(u"openGuideButton"_s);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(12);
    layout->addLayout(top);
    layout->addWidget(
        roleLabel(u"دليل مصور شامل يشرح جميع ميزات النظام خطوة بخطوة مع لقطات شاشة حقيقية."_s, u"muted"_s, frame));
    layout->addWidget(open);
    // The clicked flag is dropped and openUserGuide is called with no arguments; tying the
    // connection to this page ends it when the page is destroyed.
    connect(open, &QPushButton::clicked, this, [] { openUserGuide(); });
    return frame;
}

QWidget* AboutPage::buildPrivacyCard()
{
    QFrame* frame = aboutCard(this);
    auto* heading = new QPushButton(frame);
    heading->setObjectName(u"privacyHeading"_s);
    heading->setProperty("buttonKind", u"tile"_s);
    // Checkable, so each click flips the heading's toggled state, which the connection at the end
    // turns into showing or hiding the sections.
    heading->setCheckable(true);
    heading->setCursor(Qt::PointingHandCursor);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = roleLabel(u"سياسة الخصوصية"_s, u"cardTitle"_s, heading);
    auto* subtitle = roleLabel(u"اضغط لعرض سياسة الخصوصية الكاملة"_s, u"muted"_s, heading);
    // The labels are the button's children and ignore the mouse, so presses on the text still
    // press the heading.
    for (QLabel* text : {title, subtitle}) {
        text->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(text);
    }
    auto* arrow = aboutIcon(u"expand_more"_s, heading);
    auto* headingLayout = new QHBoxLayout(heading);
    headingLayout->setContentsMargins(16, 12, 16, 12);
    headingLayout->setSpacing(12);
    headingLayout->addWidget(aboutIcon(u"privacy_tip"_s, heading));
    headingLayout->addLayout(texts, 1);
    headingLayout->addWidget(arrow);
    // A push button holding a layout does not size itself to that layout's hint, so the minimum
    // height is taken from the hint to keep the two text lines from being clipped.
    heading->setMinimumHeight(headingLayout->sizeHint().height());

    auto* sections = new QWidget(frame);
    sections->setObjectName(u"privacySections"_s);
    auto* sectionsLayout = new QVBoxLayout(sections);
    sectionsLayout->setContentsMargins(20, 0, 20, 16);
    for (const PrivacySection& section : privacySections())
        sectionsLayout->addWidget(sectionView(section, sections));
    // Starts hidden to match the unchecked heading.
    sections->setVisible(false);

    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    // No margins or spacing, so the heading fills the card's top edge and the sections keep only
    // their own 20 and 16 pixel margins.
    layout->setSpacing(0);
    layout->addWidget(heading);
    layout->addWidget(sections);
    // Both captured pointers are children of the frame. The arrow switches to expand_less while
    // the sections are open and back to expand_more when they close.
    connect(heading, &QPushButton::toggled, this, [sections, arrow](bool open) {
        sections->setVisible(open);
        arrow->setPixmap(materialPixmap(open ? u"expand_less" : u"expand_more", AppTheme::primary, 28));
    });
    return frame;
}
