/*
 * Sets up the program's single look and gives widgets and painting code its fonts, colours and
 * sizes. apply sets Fusion, the light palette, right-to-left layout, the Arabic default locale,
 * the toolkit translator, the style sheet and last the font, in that order; it may run more than
 * once, since the translator step checks for an earlier copy. Every font starts from textFamily,
 * which registers the compiled-in Cairo files on its first call and keeps one family for the
 * program's life; font(TextStyle) then applies one row of textScale. roleColor turns the role
 * names widgets carry into the header's colour constants, and the two metrics getters each hand
 * out one shared instance built with the header's defaults. The only state kept between calls
 * lives in function-local statics, each built on its first use.
 */
#include "app/theme/app_theme.h"

#include <array>

#include <QApplication>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QResource>
#include <QStyleFactory>
#include <QTranslator>

#include "app/theme/toolkit_arabic_texts.h"

namespace {

// One row of the text scale: size in pixels, weight, and letter spacing in pixels added to each
// gap (negative tightens). font() reads a row by the style's position in AppTheme::TextStyle, so
// rows and enum values must keep the same order and the same count.
struct TextMetrics {
    int size;
    QFont::Weight weight;
    qreal spacing;
};

// Indexed by AppTheme::TextStyle.
constexpr std::array<TextMetrics, 15> textScale{{
    {32, QFont::Normal, -0.25},
    {28, QFont::Normal, 0},
    {24, QFont::Normal, 0},
    {22, QFont::DemiBold, 0},
    {20, QFont::DemiBold, 0},
    {18, QFont::DemiBold, 0},
    {16, QFont::DemiBold, 0.15},
    {14, QFont::Medium, 0.1},
    {12, QFont::Medium, 0.1},
    {16, QFont::Normal, 0.5},
    {14, QFont::Normal, 0.25},
    {12, QFont::Normal, 0.4},
    {14, QFont::Medium, 0.1},
    {12, QFont::Medium, 0.5},
    {10, QFont::Medium, 0.5},
}};

// A font file of the resources, read where it lies rather than copied out first: the build stores
// fonts uncompressed.
bool addResourceFont(const QString& path)
{
    // QResource hands back an entry's stored bytes unchanged, so a compressed entry would give the
    // font database compressed data; that is why the fonts must be stored uncompressed.
    const QResource resource(path);
    // data() points to unsigned char while QByteArray::fromRawData takes char; the cast changes
    // only the pointer's type, not the bytes.
    const auto* bytes = reinterpret_cast<const char*>(resource.data());
    // fromRawData wraps the bytes without copying them, and compiled-in resource bytes stay in
    // memory while the program runs, so the wrapper may outlive the local QResource. A
    // non-negative font id means the font was registered; -1 means the database could not load it.
    return QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(bytes, resource.size())) >= 0;
}

// The text family is compiled in with the four weights the theme uses, so that every computer
// shows the same letters. It is asked for alone: a second family in the request would make each
// new size and weight ask the system for its fallback fonts at once. The system's Arabic family
// serves only when the compiled-in files cannot be read.
const QString& textFamily()
{
    // The lambda runs once, on the first call, under C++'s rule for function-local statics; later
    // calls neither read the files again nor change the answer.
    static const QString family = [] {
        bool loaded = true;
        // The call stands before "&& loaded" so that every file is tried. Written the other way
        // round, the first failure would short-circuit and skip the remaining weights.
        for (const char16_t* file : {u":/assets/fonts/Cairo-Regular.ttf", u":/assets/fonts/Cairo-Medium.ttf",
                                     u":/assets/fonts/Cairo-SemiBold.ttf", u":/assets/fonts/Cairo-Bold.ttf"})
            loaded = addResourceFont(QString::fromUtf16(file)) && loaded;
        // One unreadable file of the four is enough for the fallback. If Medium fails while the
        // others load, loaded ends false, and the whole program asks for the system's Arabic
        // family even though three Cairo weights were registered.
        return loaded ? AppTheme::fontFamily : AppTheme::fallbackFontFamily;
    }();
    return family;
}

// Roles around the seed; the scheme's other roles follow the seed's tones.
QPalette lightPalette()
{
    QPalette palette;
    // The same colour as AppTheme::onSurface, used for both window text and ordinary text.
    const QColor onSurface(0x1C, 0x1B, 0x1F);
    palette.setColor(QPalette::Window, QColor(0xF7, 0xF9, 0xFC));
    palette.setColor(QPalette::WindowText, onSurface);
    palette.setColor(QPalette::Base, AppTheme::surface);
    palette.setColor(QPalette::AlternateBase, QColor(0xF1, 0xF5, 0xFB));
    palette.setColor(QPalette::Text, onSurface);
    palette.setColor(QPalette::Button, AppTheme::surface);
    // Button text takes the primary blue. Where the style sheet gives a button its own colour, as
    // it does for every QPushButton, the sheet's colour is the one drawn.
    palette.setColor(QPalette::ButtonText, AppTheme::primary);
    palette.setColor(QPalette::Highlight, AppTheme::primary);
    palette.setColor(QPalette::HighlightedText, AppTheme::onPrimary);
    palette.setColor(QPalette::Link, AppTheme::primary);
    palette.setColor(QPalette::PlaceholderText, QColor(0x79, 0x74, 0x7E));
    // These match the sheet's QToolTip rule (#323232 with white text), so a tooltip looks the same
    // whether the palette or the sheet draws it.
    palette.setColor(QPalette::ToolTipBase, QColor(0x32, 0x32, 0x32));
    palette.setColor(QPalette::ToolTipText, Qt::white);
    // A setColor call without a group sets every group, Disabled included. These two greys must
    // therefore come after the group-less Text and ButtonText calls, or those calls would
    // overwrite them.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x9E, 0x9E, 0x9E));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x9E, 0x9E, 0x9E));
    return palette;
}

// Once per application, however often the theme is applied.
void loadToolkitArabicTexts(QApplication& app)
{
    // The object name marks an installed translator. The translator below is a child of app, so on
    // a later apply findChild, searching only app's direct children, finds it and nothing more is
    // loaded.
    const QString name = QStringLiteral("toolkitArabicTexts");
    if (app.findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly))
        return;
    // With app as its parent, the translator is deleted with the application; only a failed load
    // below deletes it by hand.
    auto* translator = new ToolkitArabicTexts(&app);
    translator->setObjectName(name);
    // Looks in Qt's translations directory for a qtbase catalogue of the Arabic locale, with file
    // names built from "qtbase", the "_" prefix and the locale's names. When none is found, the
    // translator is deleted and not installed, so the name check finds nothing and the next apply
    // tries again.
    if (translator->load(QLocale(QLocale::Arabic), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

// The steps follow the header's list. The one step whose place matters, as its own note says, is
// the font, which must come after the style and the sheet.
void AppTheme::apply(QApplication& app)
{
    // QStyleFactory builds a new style object from its key, and the application takes that object
    // over.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(lightPalette());
    QApplication::setLayoutDirection(Qt::RightToLeft);
    // From here on a default-built QLocale is Arabic, so numbers and dates formatted through it
    // come out in Arabic unless a locale is passed explicitly.
    QLocale::setDefault(QLocale(QLocale::Arabic));
    loadToolkitArabicTexts(app);
    // The sheet is set whole and replaces any earlier one, so a second apply does not add the
    // rules twice.
    app.setStyleSheet(styleSheet());
    // Setting a style gives the kinds of widget that the platform has fonts for their platform's
    // font again: on Windows item views (tables, choice lists), tooltips, menus and message boxes
    // get the system's. Set after the sheet, the theme's font is every widget's.
    QApplication::setFont(textFont());
}

// Hinted only vertically, so that a text is as wide as its design on every system: Windows hints
// fully by default, which rounds each letter's advance up and widens the lines past the room the
// pages give them.
QFont AppTheme::textFont()
{
    // The first call of textFamily registers the font files, so the first font the program asks
    // for does that work. A pixel size of 14 equals the 14px the sheet gives buttons, line edits
    // and combo boxes.
    QFont font(textFamily());
    // This is a pixel size, not a point size: the text is 14 logical pixels whatever logical DPI
    // the screen reports, like the sheet's px sizes.
    font.setPixelSize(14);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

// Example: TextStyle::TitleMedium is the eighth value, index 7, and its row gives 14 px, Medium
// weight and 0.1 px more between letters. at() checks the index and throws std::out_of_range for a
// value cast in from outside 0 to 14.
QFont AppTheme::font(TextStyle style)
{
    const TextMetrics& metrics = textScale.at(static_cast<size_t>(style));
    // Starting from textFont keeps its family and its vertical-only hinting; only size, weight and
    // spacing are overwritten below.
    QFont font = textFont();
    font.setPixelSize(metrics.size);
    font.setWeight(metrics.weight);
    // AbsoluteSpacing adds the value, in pixels, to every letter gap. DisplayLarge at 32 px draws
    // its letters a quarter pixel closer together, and LabelSmall at 10 px half a pixel further
    // apart.
    font.setLetterSpacing(QFont::AbsoluteSpacing, metrics.spacing);
    return font;
}

// Names are compared exactly, case included, in table order, and the first match wins. "Primary"
// or an empty name matches nothing and falls to the default below.
QColor AppTheme::roleColor(QStringView role)
{
    // The table holds the addresses of the header's colour constants and is built once, on the
    // first call. Two names differ from their constants: "muted" is grey and "text" is onSurface.
    // The 14 counts the entries, so a new role raises it.
    static const std::array<std::pair<QStringView, const QColor*>, 14> roles{{
        {u"primary", &primary},
        {u"danger", &danger},
        {u"error", &error},
        {u"warning", &warning},
        {u"success", &success},
        {u"muted", &grey},
        {u"info", &info},
        {u"teal", &teal},
        {u"purple", &purple},
        {u"text", &onSurface},
        {u"textVariant", &onSurfaceVariant},
        {u"divider", &divider},
        {u"surface", &surface},
        {u"onPrimary", &onPrimary},
    }};
    for (const auto& [name, color] : roles) {
        if (name == role)
            return *color;
    }
    // An unknown name gives onSurface, the same colour "text" gives, so a misspelled role draws in
    // the ordinary text colour rather than failing.
    return onSurface;
}

// One instance serves the whole program, built on the first call with the header's member
// defaults. Callers get a const reference that stays valid for the program's life.
const AppTheme::TableMetrics& AppTheme::tableMetrics()
{
    static const TableMetrics metrics;
    return metrics;
}

// This follows the same pattern as tableMetrics: one const instance with the header's defaults,
// shared by every caller.
const AppTheme::PaintedCardMetrics& AppTheme::paintedCardMetrics()
{
    static const PaintedCardMetrics metrics;
    return metrics;
}

// Every colour, font size and padding of the widgets: they carry a role (buttonKind, textRole,
// surfaceRole, fieldShape, ...) or, for the shell's own parts, an object name that this sheet draws.
// Buttons are raised unless their buttonKind says otherwise; cards are QFrames marked [card="true"].
// A rule names the widget it draws, not a container above it ("QFrame[...] QLabel"): such a rule is
// tried on every label against each of its parents as it is styled, which made pages slow to open.
QString AppTheme::styleSheet()
{
    // A later rule of equal selector weight overrides an earlier one property by property.
    // QLabel[textRole="figure"] appears twice, so a figure label gets 24px and #1565C0 from the
    // second rule. With figureKind="danger" it also matches a two-attribute rule, which outweighs
    // both, so it draws #F44336 at 24px. The second hallCard rule likewise makes that surface
    // white with 8px corners. Focus rules come last so they win at equal weight: a raised button's
    // 0 border plus 12/24 padding becomes 2 plus 10/22, and an outlined button's 1 plus 8/16
    // becomes 2 plus 7/15, so neither changes size.
    return QStringLiteral(R"(
QPushButton {
    background: #2196F3; color: white; border: none; border-radius: 8px;
    padding: 12px 24px; font-size: 14px; font-weight: 500; text-align: center;
}
QPushButton:hover { background: #1E88E5; }
QPushButton:pressed { background: #1976D2; }
QPushButton:disabled { background: #E0E0E0; color: #9E9E9E; }
QPushButton[buttonKind="neutral"] { background: #EEEEEE; color: #212121; }
QPushButton[buttonKind="neutral"]:hover { background: #E0E0E0; }
QPushButton[buttonKind="text"] { background: transparent; color: #2196F3; padding: 8px 12px; }
QPushButton[buttonKind="text"]:hover { background: rgba(33, 150, 243, 25); }
QPushButton[buttonKind="text"]:disabled { color: #9E9E9E; }
QToolButton { border: none; background: transparent; padding: 4px; border-radius: 8px; }
QToolButton:hover { background: rgba(33, 150, 243, 25); }
QLineEdit {
    background: white; border: 1px solid #79747E; border-radius: 8px;
    padding: 12px 16px; font-size: 14px;
}
QLineEdit:focus { border: 2px solid #1A237E; padding: 11px 15px; }
QLineEdit[invalid="true"] { border: 2px solid #B00020; padding: 11px 15px; }
QLineEdit:read-only { background: #F5F5F5; color: #757575; border-color: #E0E0E0; }
QLabel[role="fieldError"] { color: #B00020; font-size: 12px; }
QLabel[textRole="fieldHelp"] { color: #79747E; font-size: 12px; }
QLabel[textRole="fieldLabel"] { color: #1C1B1F; font-size: 14px; }
QLabel[textRole="pageTitle"] { color: #1C1B1F; font-size: 20px; font-weight: 600; }
QLabel[textRole="statusTitle"] { color: #49454F; font-size: 18px; font-weight: 600; }
QLabel[textRole="muted"] { color: #757575; font-size: 14px; }
QLabel[textRole="danger"] { color: #F44336; }
QLabel[textRole="primary"] { color: #2196F3; }
QLabel[textRole="success"] { color: #4CAF50; }
QLabel[textRole="warning"] { color: #FF9800; font-weight: 500; }
QLabel[textRole="boxTitle"] { color: #1C1B1F; font-weight: bold; }
QLabel[textRole="warningTitle"] { color: #FF9800; font-weight: bold; }
QLabel[textRole="profileName"] { color: #1C1B1F; font-size: 20px; font-weight: bold; }
QLabel[textRole="accountName"] { color: #1C1B1F; font-size: 16px; font-weight: bold; }
QLabel[textRole="accountEmail"] { color: #757575; font-size: 14px; }
QLabel[textRole="roleBadge"] {
    color: #2196F3; background: rgba(33, 150, 243, 30); border-radius: 12px; padding: 4px 12px;
    font-size: 12px; font-weight: 500;
}
QLabel[textRole="boxLine"] { color: #49454F; font-size: 13px; }
QLabel[textRole="onColor"] { color: white; }
QFrame[surfaceRole="pageBar"] { background: white; border-bottom: 1px solid #E0E0E0; padding: 4px 8px; }
QWidget[surfaceRole="pageBody"] { background: #F7F9FC; }
QFrame[surfaceRole="info"] { background: #E3F2FD; border: 1px solid #90CAF9; border-radius: 8px; }
QLabel[textRole="summaryTotal"] { color: #0D47A1; font-size: 15px; font-weight: 600; }
QLabel[textRole="summaryStudents"] { color: #1565C0; font-size: 15px; font-weight: 500; }
QLabel[textRole="summaryOfTotal"] { color: #64B5F6; font-size: 12px; }
QFrame[surfaceRole="note"] { background: #F5F5F5; border: 1px solid #E0E0E0; border-radius: 8px; }
QFrame[surfaceRole="warning"] { background: #FFF3E0; border: 1px solid #FFB74D; border-radius: 8px; }
QFrame[surfaceRole="amber"] { background: #FFF8E1; border: 1px solid #FFD54F; border-radius: 8px; }
QFrame[surfaceRole="danger"] { background: #FFEBEE; border: 1px solid #EF9A9A; border-radius: 8px; }
QFrame[surfaceRole="success"] { background: #E8F5E9; border: 1px solid #A5D6A7; border-radius: 8px; }
QLabel[textRole="dangerTitle"] { color: #F44336; font-weight: 600; }
QLabel[textRole="successTitle"] { color: #4CAF50; font-weight: 600; }
QLabel[textRole="cardTitle"] { color: #1C1B1F; font-size: 16px; font-weight: 600; }
QLabel[textRole="figure"] { font-size: 20px; font-weight: bold; }
QLabel[textRole="figure"][figureKind="primary"] { color: #2196F3; }
QLabel[textRole="figure"][figureKind="warning"] { color: #FF9800; }
QLabel[textRole="figure"][figureKind="danger"] { color: #F44336; }
QLabel[textRole="figure"][figureKind="success"] { color: #4CAF50; }
QFrame[surfaceRole="hallCard"] { background: #E3F2FD; border-radius: 16px; }
QLabel[textRole="hallCardTitle"] { color: #0D47A1; font-size: 16px; font-weight: bold; }
QFrame[surfaceRole="hallBox"] { background: white; border: 1px solid #BBDEFB; border-radius: 12px; }
QFrame[surfaceRole="hallRange"] { border: none; border-top: 1px solid #EEEEEE; }
QLabel[textRole="hallName"] { color: #212121; font-size: 16px; font-weight: bold; }
QLabel[textRole="rangeText"] { color: #616161; font-weight: 500; }
QFrame[surfaceRole="badge"] { background: #EEEEEE; border: none; border-radius: 20px; }
QFrame[surfaceRole="badge"][badgeKind="highlight"] { background: #BBDEFB; }
QLabel[textRole="badgeNumber"] { color: #424242; font-size: 14px; font-weight: bold; }
QLabel[textRole="badgeNumber"][badgeKind="highlight"] { color: #0D47A1; font-size: 16px; }
QLabel[textRole="badgeWord"] { color: #757575; font-size: 11px; font-weight: 500; }
QPushButton[buttonKind="segment"] { background: transparent; color: #2196F3; border: 1px solid #90CAF9; padding: 8px 16px; }
QPushButton[buttonKind="segment"]:checked { background: #BBDEFB; color: #0D47A1; }
QFrame[surfaceRole="panel"] { background: white; border: 1px solid #E0E0E0; border-radius: 12px; }
QTableView[surfaceRole="card"] {
    background: white; border: 1px solid #E0E0E0; border-radius: 12px; alternate-background-color: #F5F9FE;
}
QTableView[surfaceRole="card"] QHeaderView::section {
    background: #F1F5FB; color: #1C1B1F; font-weight: bold; border: none; border-bottom: 1px solid #E0E0E0;
    padding: 6px;
}
/* Set close, two titles side by side would read as one phrase: a thin line parts them, within the room. */
QTableView[surfaceRole="card"] QHeaderView[density="tight"]::section {
    padding: 6px 3px 6px 2px; border-left: 1px solid #BDBDBD;
}
QPushButton[buttonKind="outlined"] { background: transparent; color: #2196F3; border: 1px solid #2196F3; padding: 8px 16px; }
QPushButton[buttonKind="outlined"]:hover { background: rgba(33, 150, 243, 25); }
QPushButton[buttonKind="outlined"]:disabled { color: #9E9E9E; border-color: #E0E0E0; background: transparent; }
QPushButton[buttonKind="danger"] { background: #F44336; }
QPushButton[buttonKind="danger"]:hover { background: #E53935; }
QPushButton[buttonKind="success"] { background: #4CAF50; }
QPushButton[buttonKind="success"]:hover { background: #43A047; }
/* The open list drops below its box and shows the entries the box asks for, scrolling the rest. */
QComboBox {
    background: white; border: 1px solid #79747E; border-radius: 8px; padding: 10px 16px; font-size: 14px;
    combobox-popup: 0;
}
QComboBox:disabled { color: #9E9E9E; border-color: #E0E0E0; }
QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: center right; width: 24px; border: none; }
QComboBox::down-arrow { image: url(:/assets/images/arrow_drop_down.png); width: 24px; height: 24px; }
QComboBox::down-arrow:disabled { image: url(:/assets/images/arrow_drop_down_disabled.png); }
QComboBox[invalid="true"] { border: 2px solid #B00020; }
QComboBox::item { color: #1C1B1F; background: white; }
QComboBox::item:selected { color: white; background: #2196F3; }
QComboBox QAbstractItemView {
    background: white; color: #1C1B1F; border: 1px solid #E0E0E0; outline: 0;
    selection-background-color: #2196F3; selection-color: white;
}
QComboBox QAbstractItemView::item { min-height: 32px; padding: 0 12px; }
QComboBox QAbstractItemView::item:selected { color: white; background: #2196F3; }
QComboBox QAbstractItemView::item:hover:!selected { background: rgba(33, 150, 243, 25); }
QPushButton[buttonKind="warning"] { background: #FF9800; }
QPushButton[buttonKind="warning"]:hover { background: #FB8C00; }
QLabel[surfaceRole="iconBadge"] { border-radius: 22px; background: rgba(33, 150, 243, 25); min-width: 44px; max-width: 44px; min-height: 44px; max-height: 44px; }
QPushButton[buttonKind="tile"] { background: white; border: 1px solid #E0E0E0; border-radius: 12px; padding: 0; }
QPushButton[buttonKind="tile"]:hover { background: #F5F9FF; }
QLabel[surfaceRole="iconCircle"] { border-radius: 32px; background: rgba(33, 150, 243, 25); }
QLabel[surfaceRole="iconCircle"][dialogKind="warning"] { background: rgba(255, 152, 0, 25); }
QLabel[surfaceRole="iconCircle"][dialogKind="danger"] { background: rgba(244, 67, 54, 25); }
QLabel[surfaceRole="iconCircle"][dialogKind="success"] { background: rgba(76, 175, 80, 25); }
QLabel[surfaceRole="debugBanner"] { background: #B00020; color: white; font-size: 10px; font-weight: bold; padding: 2px 8px; }
QLabel[surfaceRole="screenPartError"] { background: #B00020; color: white; padding: 12px; }
QFrame[surfaceRole="overlay"] { background: rgba(0, 0, 0, 128); }
QFrame[surfaceRole="divider"] { background: #E0E0E0; border: none; }
QDialog#dateDialog { border-radius: 16px; }
QLineEdit[fieldShape="compact"] { border-radius: 4px; }
QLabel[textRole="weekday"] { color: #2196F3; font-weight: bold; }
QLabel[textRole="caption"] { color: #9E9E9E; }
QLabel[textRole="rangeDate"] { font-size: 18px; font-weight: bold; }
QLabel[textRole="strong"] { font-weight: 600; }
QLabel[textRole="note"] { color: #9E9E9E; font-size: 12px; }
QLabel[textRole="explanation"] { color: #757575; font-size: 12px; }
QLabel[textRole="errorHeading"] { font-size: 16px; font-weight: bold; }
QLabel[textRole="startupHeading"] { font-size: 18px; font-weight: bold; }
QWidget#drawerScrim { background: rgba(0, 0, 0, 80); }
QFrame#appTopBar { background: white; border-bottom: 1px solid #E0E0E0; }
QToolButton#sideMenuOpener { color: #2196F3; font-size: 9px; font-weight: bold; }
QToolButton#topBarTitle { color: #2196F3; font-size: 16px; font-weight: bold; }
QToolButton[menuIndicator="false"]::menu-indicator { image: none; }
QLabel[textRole="userName"] { font-size: 14px; font-weight: 500; }
QLabel[textRole="userRole"] { color: #2196F3; font-size: 12px; }
QLabel[avatarSize="small"] { background: #2196F3; color: white; border-radius: 18px; font-size: 16px; font-weight: bold; }
QLabel[avatarSize="large"] { background: white; color: #2196F3; border-radius: 32px; font-size: 29px; font-weight: bold; }
QLabel[avatarSize="profile"] { background: #2196F3; color: white; border-radius: 48px; font-size: 40px; font-weight: bold; }
QFrame QLabel[surfaceRole="avatarCircle"] { border-radius: 24px; background: rgba(33, 150, 243, 30); }
QFrame QLabel[surfaceRole="avatarCircle"][roleKind="admin"] { background: rgba(244, 67, 54, 30); }
QFrame#sideMenu, QWidget#sideMenuContent { background: white; }
QFrame#sideMenuHeader { background: #2196F3; }
QLabel#sideMenuUserName { color: white; font-size: 16px; font-weight: 600; }
QLabel#sideMenuRole { color: white; }
QLabel[textRole="menuHeading"] { color: #9E9E9E; font-weight: 500; padding: 12px 24px 4px 24px; }
QLabel[textRole="version"] { color: #BDBDBD; font-size: 11px; padding: 16px; }
QPushButton[menuEntry] {
    background: transparent; color: #1C1B1F; text-align: left; padding: 10px 16px; margin: 0px 8px;
    border-radius: 8px; font-weight: 400;
}
QPushButton[menuEntry]:hover { background: #F5F5F5; }
QPushButton[menuEntry="navigation"] { color: #49454F; margin: 2px 8px; }
QPushButton[menuEntry="navigation"]:hover { background: rgba(33, 150, 243, 15); }
QPushButton[menuEntry="navigation"][highlighted="true"] { background: rgba(33, 150, 243, 25); color: #2196F3; font-weight: 600; }
QFrame#snackBar { border-radius: 8px; background: #607D8B; }
QFrame#snackBar[snackKind="error"] { background: #F44336; }
QFrame#snackBar[snackKind="success"] { background: #4CAF50; }
QLabel#snackText { color: white; font-size: 14px; }
QPushButton[buttonKind="strong"] { font-weight: bold; }
QPushButton[buttonKind="sort"] {
    background: transparent; color: #49454F; border: 1px solid #E0E0E0; border-radius: 16px;
    padding: 6px 14px; font-size: 13px; font-weight: 400;
}
QPushButton[buttonKind="sort"]:hover { background: rgba(33, 150, 243, 15); }
QPushButton[buttonKind="sort"]:checked {
    background: rgba(33, 150, 243, 25); color: #2196F3; border-color: #2196F3; font-weight: 600;
}
QLabel[surfaceRole="numberBadge"] {
    background: #2196F3; color: white; border-radius: 14px; font-weight: bold;
    min-width: 28px; max-width: 28px; min-height: 28px; max-height: 28px;
}
QWidget#loginPage { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1565C0, stop:1 #64B5F6); }
QWidget#loginColumn, QScrollArea#loginScroll { background: transparent; }
QPushButton#userGuideLink {
    background: transparent; color: white; text-decoration: underline; font-size: 12px; padding: 4px;
}
QLabel#loginTitle { color: #1976D2; font-size: 22px; font-weight: bold; }
QLineEdit[fieldShape="filled"] { background: #F5F5F5; }
QFrame[card="true"] { background: white; border-radius: 12px; }
QDialog { background: white; }
/* A style sheet's left is the leading edge: the right one in the right-to-left window. */
QPushButton[buttonKind="field"] {
    background: white; color: #1C1B1F; border: 1px solid #BDBDBD; border-radius: 8px; padding: 10px 12px;
    text-align: left; font-weight: 400;
}
QPushButton[buttonKind="field"]:hover { background: white; border-color: #2196F3; }
QPushButton[buttonKind="field"][placeholder="true"] { color: #9E9E9E; }
QFrame[surfaceRole="filterCard"] { background: white; border: 1px solid #E0E0E0; border-radius: 12px; }
QFrame[surfaceRole="hallCard"] { background: white; border: 1px solid #E0E0E0; border-radius: 8px; }
QFrame[surfaceRole="filterCard"] QToolButton#dayHeader { text-align: right; font-size: 15px; font-weight: 600; padding: 8px; }
QLabel[textRole="reportHeadline"] { color: #1C1B1F; font-size: 18px; font-weight: bold; }
QLabel[textRole="hint"] { color: #757575; font-size: 16px; }
QLabel[textRole="warning"] { color: #FF9800; }
QLabel[textRole="figure"] { color: #1565C0; font-size: 24px; font-weight: bold; }
QLabel[textRole="cardTitle"] { color: #1C1B1F; font-size: 16px; font-weight: bold; }
QPushButton[buttonKind="menuCard"] {
    background: white; color: #1C1B1F; border: 1px solid #E0E0E0; border-radius: 16px; padding: 0px; text-align: right;
}
QPushButton[buttonKind="menuCard"]:hover { background: #F8FBFF; border-color: #2196F3; }
QLabel[surfaceRole="iconTile"] { background: #F1F5FB; border-radius: 12px; padding: 10px; }
QLabel[surfaceRole="cardIcon"] { padding: 10px; }
QToolTip { color: white; background: #323232; border: none; padding: 4px 8px; }
/* Qt's own file dialog keeps its compact controls and room for its labels. */
QFileDialog { min-width: 720px; min-height: 420px; }
QFileDialog QPushButton { padding: 6px 16px; min-width: 64px; }
QFileDialog QLineEdit, QFileDialog QComboBox { padding: 4px 8px; border-radius: 4px; }
QFileDialog QToolButton { padding: 2px; }
QScrollBar:vertical { background: transparent; width: 10px; margin: 0; border: none; }
QScrollBar:horizontal { background: transparent; height: 10px; margin: 0; border: none; }
QScrollBar::handle { background: #BDBDBD; border-radius: 3px; margin: 2px; }
QScrollBar::handle:hover, QScrollBar::handle:pressed { background: #9E9E9E; }
QScrollBar::handle:vertical { min-height: 32px; }
QScrollBar::handle:horizontal { min-width: 32px; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; background: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
QPushButton[buttonKind="chip"] {
    background: white; color: #2196F3; border: 1px solid #E0E0E0; border-radius: 8px; padding: 8px 16px;
}
QPushButton[buttonKind="chip"]:hover { background: #F5F9FF; }
QPushButton[buttonKind="chip"][selected="true"] { background: #2196F3; color: white; border-color: #2196F3; }
QPushButton[buttonKind="periodPicker"] { background: #F5F5F5; border: 1px solid #E0E0E0; border-radius: 8px; padding: 0; }
QPushButton[buttonKind="periodPicker"]:hover { background: #EEEEEE; }
QLabel#periodText { color: #1C1B1F; }
QFrame[surfaceRole="summary"] { background: #E3F2FD; border: 1px solid #BBDEFB; border-radius: 12px; }
QLabel[textRole="statLabel"] { color: #757575; font-size: 11px; }
QLabel[textRole="statValue"] { color: #1C1B1F; font-size: 18px; font-weight: bold; }
QLabel[surfaceRole="iconTile"][tint="primary"] { background: rgba(33, 150, 243, 30); }
QLabel[surfaceRole="iconTile"][tint="warning"] { background: rgba(255, 152, 0, 30); }
QLabel[surfaceRole="iconTile"][tint="success"] { background: rgba(76, 175, 80, 30); }
QLabel[surfaceRole="iconTile"][tint="purple"] { background: rgba(156, 39, 176, 30); }
QLabel[surfaceRole="iconTile"][tint="teal"] { background: rgba(0, 150, 136, 30); }
QLabel[textRole="statCount"] { color: #1C1B1F; font-size: 28px; font-weight: bold; }
QFrame[surfaceRole="healthBox"] { border-radius: 8px; }
QFrame[surfaceRole="healthBox"][tint="success"] { background: rgba(76, 175, 80, 25); border: 1px solid #4CAF50; }
QFrame[surfaceRole="healthBox"][tint="warning"] { background: rgba(255, 152, 0, 25); border: 1px solid #FF9800; }
QFrame[surfaceRole="healthBox"][tint="danger"] { background: rgba(244, 67, 54, 25); border: 1px solid #F44336; }
QPushButton[buttonKind="dangerOutlined"] { background: transparent; color: #F44336; border: 1px solid #F44336; padding: 8px 16px; }
QPushButton[buttonKind="dangerOutlined"]:hover { background: rgba(244, 67, 54, 20); }
QPushButton[buttonKind="dangerOutlined"]:disabled { color: #9E9E9E; border-color: #E0E0E0; background: transparent; }
QPushButton[buttonKind="uploadArea"] { background: #F5F5F5; border: 1px solid #BDBDBD; border-radius: 12px; padding: 0; }
QPushButton[buttonKind="uploadArea"]:hover { background: #EEEEEE; border-color: #2196F3; }
QToolButton[buttonKind="removeLogo"] { background: #F44336; border-radius: 12px; padding: 4px; margin: 6px; }
QToolButton[buttonKind="removeLogo"]:hover { background: #E53935; }
QLabel[surfaceRole="logoFrame"] { background: white; border: 1px solid #BDBDBD; border-radius: 12px; }
QLabel[surfaceRole="logoSlot"] { background: #F5F5F5; border: 1px solid #BDBDBD; border-radius: 8px; }
QLabel[textRole="brandOrg"] { color: #0D47A1; font-size: 18px; font-weight: bold; }
QLabel[textRole="brandDept"] { color: #1C1B1F; font-size: 14px; }
QLabel[textRole="brandDeptEn"] { color: #1C1B1F; font-size: 12px; }
QLabel[textRole="brandTitle"] { color: #0D47A1; font-weight: bold; }
QLabel[textRole="brandOrg"][placeholder="true"], QLabel[textRole="brandDept"][placeholder="true"] { color: #9E9E9E; }
/* The keyboard's focus (AppTheme::focus) rings every control: its border grows to 2 px and its
   padding shrinks by as much, so a control keeps its size when it takes the focus. The ring stands
   for the style's own faint focus rectangle. */
QPushButton:focus, QToolButton:focus, QComboBox:focus { border: 2px solid #1A237E; outline: none; }
QCheckBox, QRadioButton { border: 2px solid transparent; border-radius: 4px; padding: 0 2px; }
QCheckBox:focus, QRadioButton:focus { border-color: #1A237E; outline: none; }
QPushButton:focus { padding: 10px 22px; }
QPushButton[buttonKind="text"]:focus { padding: 6px 10px; }
QPushButton[buttonKind="segment"]:focus, QPushButton[buttonKind="outlined"]:focus,
QPushButton[buttonKind="chip"]:focus, QPushButton[buttonKind="dangerOutlined"]:focus { padding: 7px 15px; }
QPushButton[buttonKind="field"]:focus { padding: 9px 11px; }
QPushButton[buttonKind="sort"]:focus { padding: 5px 13px; }
QPushButton[buttonKind="tile"]:focus, QPushButton[buttonKind="menuCard"]:focus,
QPushButton[buttonKind="periodPicker"]:focus, QPushButton[buttonKind="uploadArea"]:focus { padding: 0; }
QPushButton[menuEntry]:focus { padding: 8px 14px; }
QPushButton#userGuideLink:focus { padding: 2px; }
QFileDialog QPushButton:focus { padding: 4px 14px; }
QToolButton:focus { padding: 2px; }
QFrame[surfaceRole="filterCard"] QToolButton#dayHeader:focus { padding: 6px; }
QFileDialog QToolButton:focus { padding: 0; }
QComboBox:focus { padding: 9px 15px; }
QFileDialog QLineEdit:focus, QFileDialog QComboBox:focus { padding: 3px 7px; }
QTableView[surfaceRole="card"]:focus { border-color: #1A237E; }
QPushButton[buttonKind="chip"][selected="true"]:focus, QPushButton[buttonKind="sort"]:checked:focus {
    border-color: #1A237E;
}
)");
}
