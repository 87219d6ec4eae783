/*
 * A titled QStackedWidget switches between two pages: index 0 is a clickable upload area, and
 * index 1 is the logo image with a remove button over its corner. The box itself only emits
 * uploadRequested and removeRequested and lets the owner decide the logo. setLogo then picks the
 * page and decodes the Base64 image, skipping all work when the same value arrives again.
 */
#include "features/maintenance/presentation/views/logo_box.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/theme/app_icons.h"
#include "app/theme/app_theme.h"
#include "features/maintenance/presentation/views/logo_pixmap.h"

using namespace Qt::StringLiterals;

namespace {

// Room for the scaled image: 280 wide and 16 less than the area height, i.e. 104 pixels high at an
// areaHeight of 120.
const QSize imageSize(280, LogoBox::areaHeight - 16);

// Ignores mouse events so clicks on the icon or text fall through to the upload button beneath.
QLabel* logoBoxLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

// The upload area is added first and the image frame second; setLogo relies on these being indexes
// 0 and 1.
LogoBox::LogoBox(const QString& label, QWidget* parent) : QWidget(parent), m_stack(new QStackedWidget(this))
{
    auto* title = new QLabel(label, this);
    title->setProperty("textRole", u"boxTitle"_s);
    // Both views are made inside the stack: a widget moved into it once made would be styled again.
    // The page holds two boxes: each button says which logo it uploads or removes.
    m_stack->addWidget(buildUploadArea(label));
    m_stack->addWidget(buildImageFrame(label));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(title);
    layout->addWidget(m_stack);
}

// The upload area is a fixed-height button whose own layout centres an icon and a hint; its
// accessible name appends the box's label, since the icon and hint are the same in both boxes.
QPushButton* LogoBox::buildUploadArea(const QString& label)
{
    m_upload = new QPushButton(m_stack);
    m_upload->setObjectName(u"uploadArea"_s);
    m_upload->setProperty("buttonKind", u"uploadArea"_s);
    m_upload->setCursor(Qt::PointingHandCursor);
    m_upload->setFixedHeight(areaHeight);
    QLabel* icon = logoBoxLabel(m_upload);
    icon->setPixmap(materialPixmap(u"cloud_upload", AppTheme::grey, 40));
    QLabel* text = logoBoxLabel(m_upload);
    text->setText(u"انقر لرفع صورة الشعار"_s);
    text->setProperty("textRole", u"muted"_s);
    m_upload->setAccessibleName(u"رفع صورة "_s + label);
    auto* layout = new QVBoxLayout(m_upload);
    layout->addStretch(1);
    layout->addWidget(icon);
    layout->addWidget(text);
    layout->addStretch(1);
    connect(m_upload, &QPushButton::clicked, this, &LogoBox::uploadRequested);
    return m_upload;
}

// The grid puts the image and the remove button in the same cell, so the button overlaps the
// image's top leading corner.
QWidget* LogoBox::buildImageFrame(const QString& label)
{
    auto* frame = new QWidget(m_stack);
    m_image = new QLabel(frame);
    m_image->setObjectName(u"logoImage"_s);
    m_image->setProperty("surfaceRole", u"logoFrame"_s);
    m_image->setAlignment(Qt::AlignCenter);
    m_image->setFixedHeight(areaHeight);
    // A wide image never widens the card.
    m_image->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* remove = new QToolButton(frame);
    remove->setObjectName(u"removeLogoButton"_s);
    remove->setProperty("buttonKind", u"removeLogo"_s);
    remove->setIcon(materialIcon(u"close", AppTheme::onPrimary, 16));
    remove->setCursor(Qt::PointingHandCursor);
    remove->setToolTip(u"إزالة "_s + label);
    // The button sits over the frame's corner.
    auto* layout = new QGridLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_image, 0, 0);
    layout->addWidget(remove, 0, 0, Qt::AlignTop | Qt::AlignLeading);
    layout->setAlignment(remove, Qt::AlignTop | Qt::AlignLeading);
    connect(remove, &QToolButton::clicked, this, &LogoBox::removeRequested);
    return frame;
}

// m_shown starts empty, so a first call with no logo returns at once and leaves the stack on its
// first page, the upload area. With a logo the stack moves to index 1; text that does not decode
// shows a grey broken_image icon instead of the logo.
void LogoBox::setLogo(const std::optional<QString>& base64)
{
    // Typing in the page's fields shows the same logos again; they are decoded once.
    if (base64 == m_shown)
        return;
    m_shown = base64;
    m_stack->setCurrentIndex(base64 ? 1 : 0);
    if (!base64)
        return;
    const QPixmap image = logoPixmap(*base64, imageSize);
    if (image.isNull())
        m_image->setPixmap(materialPixmap(u"broken_image", AppTheme::grey, 40));
    else
        m_image->setPixmap(image);
}
