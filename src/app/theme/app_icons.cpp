#include "app/theme/app_icons.h"

#include <algorithm>

#include <QApplication>
#include <QGlyphRun>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QRawFont>
#include <QResource>
#include <QStyle>
#include <QStyleOption>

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

// The glyph of the code point (none for 0) in a square of `size` logical pixels, drawn in the
// device pixels of `ratio`.
QPixmap drawnGlyph(char32_t codePoint, const QColor& color, int size, qreal ratio)
{
    const int deviceSize = qRound(size * ratio);
    QPixmap pixmap(deviceSize, deviceSize);
    pixmap.fill(Qt::transparent);
    if (codePoint != 0) {
        const QRawFont& font = iconFont(deviceSize);
        const QList<quint32> glyphIndex = font.glyphIndexesForString(QString::fromUcs4(&codePoint, 1));
        QPainter painter(&pixmap);
        painter.setPen(color);
        painter.drawGlyphRun({}, centredGlyph(font, glyphIndex.value(0), deviceSize));
    }
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

// A glyph drawn anew for each ratio it is shown at, otherwise as an icon of a single pixmap of its
// size: never larger than asked, smoothly made smaller where less is asked, and the style's look
// for the disabled, active and selected modes.
class MaterialIconEngine : public QIconEngine {
public:
    MaterialIconEngine(QStringView name, const QColor& color, int size)
        : m_name(name.toString()), m_color(color), m_size(size)
    {
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        const QString key = u"materialIcon/%1/%2/%3/%4x%5/%6/%7"_s.arg(m_name)
                                .arg(m_color.rgba())
                                .arg(m_size)
                                .arg(size.width())
                                .arg(size.height())
                                .arg(scale)
                                .arg(int(mode));
        QPixmap pixmap;
        if (QPixmapCache::find(key, &pixmap))
            return pixmap;
        pixmap = materialPixmap(m_name, m_color, m_size, scale);
        const QSize shown = fitted(pixmap.size(), size);
        if (shown != pixmap.size())
            pixmap = pixmap.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal) {
            QStyleOption option;
            option.palette = QApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        QPixmapCache::insert(key, pixmap);
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return fitted(QSize(m_size, m_size), size);
    }

    [[nodiscard]] QIconEngine* clone() const override { return new MaterialIconEngine(*this); }
    [[nodiscard]] QString key() const override { return u"material"_s; }

private:
    // `drawn` made small enough for `room`, keeping its shape.
    static QSize fitted(QSize drawn, const QSize& room)
    {
        if (drawn.width() > room.width() || drawn.height() > room.height())
            drawn.scale(room, Qt::KeepAspectRatio);
        return drawn;
    }

    QString m_name;
    QColor m_color;
    int m_size;
};

// The largest ratio of the screens, for pixmaps drawn before their window is known.
qreal screenRatio()
{
    return qGuiApp->devicePixelRatio();
}

} // namespace

// The glyph in a square of `size` logical pixels, drawn in the device pixels of the ratio; empty
// for a name the font lacks. A table draws its icons at every paint, so each glyph is drawn once
// and kept in the pixmap cache.
QPixmap materialPixmap(QStringView name, const QColor& color, int size, qreal devicePixelRatio)
{
    const char32_t codePoint = materialCodePoint(name);
    if (codePoint == 0)
        qWarning("No Material icon is named %s", qPrintable(name.toString()));
    const QString key =
        u"materialGlyph/%1/%2/%3/%4"_s.arg(uint(codePoint)).arg(color.rgba()).arg(size).arg(devicePixelRatio);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = drawnGlyph(codePoint, color, size, devicePixelRatio);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

QPixmap materialPixmap(QStringView name, const QColor& color, int size)
{
    return materialPixmap(name, color, size, screenRatio());
}

QPixmap cardLogo(qreal devicePixelRatio)
{
    // Renditions of logo.png scaled smoothly ahead of time, so that the first frame decodes no more
    // than it shows; the smallest one that is large enough is made smaller where needed.
    struct Rendition {
        int size;
        QString path;
    };
    static const Rendition renditions[] = {{80, u":/assets/images/logo_80.png"_s},
                                           {160, u":/assets/images/logo_160.png"_s},
                                           {256, u":/assets/images/logo.png"_s}};
    const int wanted = qRound(cardLogoSize * devicePixelRatio);
    const Rendition* source = std::find_if(std::begin(renditions), std::end(renditions) - 1,
                                           [wanted](const Rendition& rendition) { return rendition.size >= wanted; });
    // Read as the PNG it is: guessing the format would load every image plugin first.
    QImageReader reader(source->path, "png");
    reader.setAutoDetectImageFormat(false);
    if (source->size != wanted)
        reader.setScaledSize(QSize(wanted, wanted));
    QPixmap logo = QPixmap::fromImage(reader.read());
    logo.setDevicePixelRatio(devicePixelRatio);
    return logo;
}

QPixmap cardLogo()
{
    return cardLogo(screenRatio());
}

QIcon materialIcon(QStringView name, const QColor& color, int size)
{
    return QIcon(new MaterialIconEngine(name, color, size));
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
