/*
 * Shows the signed-in user's profile in a two-page stack: index 0 holds a centred progress ring
 * and index 1 holds a scrollable, width-capped column with an identity card and a security card.
 * The constructor builds both pages, connects the AuthCubit's stateChanged to showUser and calls
 * showUser once, so the right page shows from the start. On every call, showUser reads the cubit
 * state afresh. While the state is not Authenticated the ring shows; otherwise the labels that
 * buildIdentityCard created are refilled from the user. The security card's button opens the
 * change-password dialog as a modal, passing it the same cubit.
 */
#include "features/accounts/presentation/views/profile_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/dialogs/open_modal.h"
#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "app/widgets/labelled_button.h"
#include "app/widgets/leading_label.h"
#include "app/widgets/progress_ring.h"
#include "app/widgets/stored_text_label.h"
#include "app/widgets/user_avatar.h"
#include "app/widgets/wrapped_label.h"
#include "features/accounts/presentation/state/auth_cubit.h"
#include "features/accounts/presentation/views/change_password_dialog.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int ringDiameter = 40;
constexpr int rowIconSize = 22;

// Builds a label that carries only the icon's pixmap in the given colour and size. The parent owns
// the label.
QLabel* profileIcon(QStringView icon, const QColor& colour, int size, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(materialPixmap(icon, colour, size));
    return label;
}

// Tags the frame with the panel surface role so the style sheet can paint it as a card. The object
// name lets the card be found by name.
QFrame* profileCard(const QString& objectName, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(objectName);
    frame->setProperty("surfaceRole", u"panel"_s);
    return frame;
}

// An icon, a small grey caption and the value under it; gives the value's label.
StoredTextLabel* addInfoRow(QVBoxLayout* column, QStringView icon, const QString& caption, const QString& objectName,
                            QWidget* parent)
{
    // The icon is aligned to the top, so it stays beside the caption when the value wraps to more
    // lines.
    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    row->addWidget(profileIcon(icon, AppTheme::primary, rowIconSize, parent), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* captionLabel = new QLabel(caption, parent);
    captionLabel->setProperty("textRole", u"note"_s);
    auto* value = new StoredTextLabel(parent);
    value->setObjectName(objectName);
    value->setProperty("textRole", u"fieldLabel"_s);
    // Mouse selection lets the user copy a shown value, such as the e-mail.
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    alignToLeadingEdge(value);
    texts->addWidget(captionLabel);
    texts->addWidget(value);
    // Stretch factor 1 gives the caption and value all the width left after the icon.
    row->addLayout(texts, 1);
    column->addLayout(row);
    return value;
}

} // namespace

// The stack must exist before both pages are built, because each page takes m_views or this as its
// parent.
ProfilePage::ProfilePage(AuthCubit& authCubit, QWidget* parent)
    : QWidget(parent), m_authCubit(authCubit), m_views(new QStackedWidget(this))
{
    setObjectName(u"profilePage"_s);
    setProperty("surfaceRole", u"pageBody"_s);
    // A plain QWidget subclass paints no style-sheet background without WA_StyledBackground, so
    // without it the pageBody role would not show.
    setAttribute(Qt::WA_StyledBackground);
    auto* waiting = new QWidget(m_views);
    auto* waitingLayout = new QVBoxLayout(waiting);
    auto* ring = new ProgressRing(ringDiameter, waiting);
    ring->setObjectName(u"profileProgress"_s);
    waitingLayout->addWidget(ring, 0, Qt::AlignCenter);
    // The waiting page goes in first and the profile second. showUser relies on this order: 0
    // means waiting and 1 means signed in.
    m_views->addWidget(waiting);
    m_views->addWidget(buildProfile());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_views);
    // The connection comes after buildProfile, because showUser writes to the labels that
    // buildProfile creates.
    connect(&m_authCubit, &StateHolder::stateChanged, this, &ProfilePage::showUser);
    // Fills the page from the current state at once, instead of waiting for the next change.
    showUser();
}

QWidget* ProfilePage::buildProfile()
{
    auto* scroll = new QScrollArea(m_views);
    // A resizable scroll widget makes the body follow the viewport's width, which the centring row
    // needs.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(scroll);
    body->setProperty("surfaceRole", u"pageBody"_s);
    auto* centring = new QHBoxLayout(body);
    auto* column = new QWidget(body);
    // Caps the column at maximumColumnWidth (600) so the cards do not stretch across a wide
    // window.
    column->setMaximumWidth(maximumColumnWidth);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setSpacing(16);

    auto* heading = new QHBoxLayout;
    heading->addWidget(profileIcon(u"person", AppTheme::primary, 28, column));
    auto* title = new QLabel(u"الملف الشخصي"_s, column);
    title->setProperty("textRole", u"pageTitle"_s);
    heading->addWidget(title, 1);
    columnLayout->addLayout(heading);
    columnLayout->addWidget(buildIdentityCard(column));
    columnLayout->addWidget(buildSecurityCard(column));
    // The trailing stretch keeps the cards at the top when the page is taller than they are.
    columnLayout->addStretch(1);

    // With stretch factors 1:3:1 in a viewport about 1000 px wide, the column gets roughly 600 px
    // and each side about 200 px. In a wider viewport the 600 px cap holds and the two sides share
    // the rest.
    centring->addStretch(1);
    centring->addWidget(column, 3);
    centring->addStretch(1);
    scroll->setWidget(body);
    return scroll;
}

// Creates every widget that showUser later writes to: m_avatar, m_name, m_badge and the three
// value rows.
QWidget* ProfilePage::buildIdentityCard(QWidget* parent)
{
    QFrame* frame = profileCard(u"identityCard"_s, parent);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);
    m_avatar = new UserAvatar(UserAvatar::Size::Profile, frame);
    m_avatar->setObjectName(u"profileAvatar"_s);
    m_name = new StoredTextLabel(frame);
    m_name->setObjectName(u"profileName"_s);
    m_name->setProperty("textRole", u"profileName"_s);
    m_badge = new QLabel(frame);
    m_badge->setObjectName(u"profileRoleBadge"_s);
    m_badge->setProperty("textRole", u"roleBadge"_s);
    column->addWidget(m_avatar, 0, Qt::AlignHCenter);
    column->addWidget(m_name, 0, Qt::AlignHCenter);
    column->addWidget(m_badge, 0, Qt::AlignHCenter);
    // A 1 px frame with the divider surface role separates the heading block from the info rows.
    auto* divider = new QFrame(frame);
    divider->setFixedHeight(1);
    divider->setProperty("surfaceRole", u"divider"_s);
    column->addWidget(divider);
    m_emailValue = addInfoRow(column, u"email", u"البريد الإلكتروني"_s, u"profileEmail"_s, frame);
    m_nameValue = addInfoRow(column, u"badge", u"الاسم الكامل"_s, u"profileFullName"_s, frame);
    m_roleValue = addInfoRow(column, u"security", u"الدور"_s, u"profileRole"_s, frame);
    return frame;
}

QWidget* ProfilePage::buildSecurityCard(QWidget* parent)
{
    QFrame* frame = profileCard(u"securityCard"_s, parent);
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(12);
    auto* heading = new QHBoxLayout;
    heading->addWidget(profileIcon(u"lock", AppTheme::warning, 24, frame));
    auto* title = new QLabel(u"الأمان"_s, frame);
    title->setProperty("textRole", u"cardTitle"_s);
    heading->addWidget(title, 1);
    column->addLayout(heading);
    // The change keeps the user signed in, so the line says nothing of a sign-out.
    auto* line =
        new WrappedLabel(u"يمكنك تغيير كلمة المرور الخاصة بك في أي وقت، وتبقى مسجلاً للدخول بعد التغيير."_s, frame);
    line->setProperty("textRole", u"explanation"_s);
    column->addWidget(line);
    QPushButton* change = labelledButton(u"تغيير كلمة المرور"_s, u"lock_reset"_s, {}, frame);
    change->setObjectName(u"changePasswordButton"_s);
    // The empty callback means nothing runs when the dialog closes. The dialog gets this page as
    // its parent and the same cubit, so a change shows through the cubit's state.
    connect(change, &QPushButton::clicked, this,
            [this] { openModal(buildChangePasswordDialog(this, m_authCubit), std::function<void(bool)>()); });
    column->addWidget(change);
    return frame;
}

void ProfilePage::showUser()
{
    // get_if returns null for every state other than Authenticated, and that selects the waiting
    // page.
    const auto* signedIn = std::get_if<Authenticated>(&m_authCubit.state());
    m_views->setCurrentIndex(signedIn ? 1 : 0);
    if (!signedIn)
        return;
    const User& user = signedIn->user;
    // The name is trimmed once and then used in three places: the avatar, the heading and the name
    // row.
    const QString name = user.fullName.text().trimmed();
    m_avatar->setName(name);
    m_name->setStoredText(name);
    // The role's label goes both to the badge under the name and to the role row.
    m_badge->setText(user.role.label());
    // The e-mail is trimmed and lower-cased for display only; the stored user is not changed.
    m_emailValue->setStoredText(user.email.text().trimmed().toLower());
    m_nameValue->setStoredText(name);
    m_roleValue->setStoredText(user.role.label());
}
