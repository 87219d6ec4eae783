#include "app/theme/app_icons.h"

#include <QGlyphRun>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QRawFont>
#include <QResource>

#include "app/theme/material_code_points.h"

using namespace Qt::StringLiterals;

namespace {

// The font straight from the resources, where it is stored uncompressed: read in place, never
// registered with the font database, whose registration and text shaping would cost the start more
// than all the icons drawn. Hinted as the application's font is, as text in that font would be:
// the hinting chooses the engine on Windows and the edges everywhere.
QRawFont loadedIconFont(int pixelSize)
{
    const QResource resource(u":/assets/fonts/MaterialIcons-Regular.ttf"_s);
    const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
    return QRawFont(data, pixelSize, QGuiApplication::font().hintingPreference());
}

// One font for each pixel size, each a resized copy of the first: resizing keeps the first one's
// rendering settings, where loading anew would look them up again.
const QRawFont& iconFont(int pixelSize)
{
    static const QRawFont first = loadedIconFont(pixelSize);
    static QHash<int, QRawFont> bySize;
    auto found = bySize.find(pixelSize);
    if (found == bySize.end()) {
        QRawFont resized = first;
        resized.setPixelSize(pixelSize);
        found = bySize.insert(pixelSize, resized);
    }
    return *found;
}

// The glyph placed as a line of text of its own would be, centred in a square of the font's size.
QGlyphRun centredGlyph(const QRawFont& font, quint32 glyphIndex, int size)
{
    const qreal advance = font.advancesForGlyphIndexes({glyphIndex}).value(0).x();
    const qreal lineHeight = font.ascent() + font.descent();
    QGlyphRun glyph;
    glyph.setRawFont(font);
    glyph.setGlyphIndexes({glyphIndex});
    glyph.setPositions({QPointF((size - advance) / 2, (size - lineHeight) / 2 + font.ascent())});
    return glyph;
}

} // namespace

QPixmap materialPixmap(QStringView name, const QColor& color, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    const char32_t codePoint = materialCodePoint(name);
    if (codePoint == 0) {
        qWarning("No Material icon is named %s", qPrintable(name.toString()));
        return pixmap;
    }
    const QRawFont& font = iconFont(size);
    const QList<quint32> glyphIndex = font.glyphIndexesForString(QString::fromUcs4(&codePoint, 1));
    QPainter painter(&pixmap);
    painter.setPen(color);
    painter.drawGlyphRun({}, centredGlyph(font, glyphIndex.value(0), size));
    return pixmap;
}

QPixmap cardLogo()
{
    // Read as the PNG it is: guessing the format would load every image plugin first.
    QImageReader reader(u":/assets/images/logo_80.png"_s, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

QIcon materialIcon(QStringView name, const QColor& color, int size)
{
    return QIcon(materialPixmap(name, color, size));
}

QString materialName(AppIcon icon)
{
    switch (icon) {
    case AppIcon::Menu:
        return u"menu"_s;
    case AppIcon::MoreVertical:
        return u"more_vert"_s;
    case AppIcon::Logout:
        return u"logout"_s;
    case AppIcon::LockReset:
        return u"lock_reset"_s;
    case AppIcon::Lock:
        return u"lock"_s;
    case AppIcon::Password:
        return u"password"_s;
    case AppIcon::Visibility:
        return u"visibility"_s;
    case AppIcon::VisibilityOff:
        return u"visibility_off"_s;
    case AppIcon::Email:
        return u"email"_s;
    case AppIcon::Person:
        return u"person"_s;
    case AppIcon::AdminPanel:
        return u"admin_panel_settings"_s;
    case AppIcon::Dashboard:
        return u"dashboard"_s;
    case AppIcon::Schedule:
        return u"schedule"_s;
    case AppIcon::ManageAccounts:
        return u"manage_accounts"_s;
    case AppIcon::MenuBook:
        return u"menu_book"_s;
    case AppIcon::Analytics:
        return u"analytics"_s;
    case AppIcon::School:
        return u"school"_s;
    case AppIcon::People:
        return u"people"_s;
    case AppIcon::MeetingRoom:
        return u"meeting_room"_s;
    case AppIcon::Category:
        return u"category"_s;
    case AppIcon::Palette:
        return u"palette"_s;
    case AppIcon::Settings:
        return u"settings"_s;
    case AppIcon::Info:
        return u"info"_s;
    case AppIcon::Help:
        return u"help_outline"_s;
    case AppIcon::Warning:
        return u"warning"_s;
    case AppIcon::Delete:
        return u"delete"_s;
    case AppIcon::CheckCircle:
        return u"check_circle"_s;
    case AppIcon::Error:
        return u"error_outline"_s;
    case AppIcon::Calendar:
        return u"calendar_today"_s;
    case AppIcon::Edit:
        return u"edit"_s;
    case AppIcon::Clock:
        return u"access_time"_s;
    case AppIcon::DropDown:
        return u"arrow_drop_down"_s;
    case AppIcon::ArrowForward:
        // Forward is the way the text reads: to the left in the right-to-left window.
        return QGuiApplication::isRightToLeft() ? u"arrow_back"_s : u"arrow_forward"_s;
    case AppIcon::Shield:
        return u"shield"_s;
    }
    return {};
}

QPixmap appIconPixmap(AppIcon icon, const QColor& color, int size)
{
    return materialPixmap(materialName(icon), color, size);
}

QIcon appIcon(AppIcon icon, const QColor& color, int size)
{
    return materialIcon(materialName(icon), color, size);
}
