#include "app/theme/app_theme.h"

#include <array>

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QStyleFactory>
#include <QTranslator>

namespace {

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

QFont baseFont()
{
    QFont font(AppTheme::fontFamily);
    font.setFamilies({AppTheme::fontFamily, AppTheme::fallbackFontFamily});
    font.setPixelSize(14);
    return font;
}

// Roles around the seed; the scheme's other roles follow the seed's tones.
QPalette lightPalette()
{
    QPalette palette;
    const QColor onSurface(0x1C, 0x1B, 0x1F);
    palette.setColor(QPalette::Window, QColor(0xF7, 0xF9, 0xFC));
    palette.setColor(QPalette::WindowText, onSurface);
    palette.setColor(QPalette::Base, AppTheme::surface);
    palette.setColor(QPalette::AlternateBase, QColor(0xF1, 0xF5, 0xFB));
    palette.setColor(QPalette::Text, onSurface);
    palette.setColor(QPalette::Button, AppTheme::surface);
    palette.setColor(QPalette::ButtonText, AppTheme::primary);
    palette.setColor(QPalette::Highlight, AppTheme::primary);
    palette.setColor(QPalette::HighlightedText, AppTheme::onPrimary);
    palette.setColor(QPalette::Link, AppTheme::primary);
    palette.setColor(QPalette::PlaceholderText, QColor(0x79, 0x74, 0x7E));
    palette.setColor(QPalette::ToolTipBase, QColor(0x32, 0x32, 0x32));
    palette.setColor(QPalette::ToolTipText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x9E, 0x9E, 0x9E));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x9E, 0x9E, 0x9E));
    return palette;
}

void loadToolkitArabicTexts(QApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Arabic), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void AppTheme::apply(QApplication& app)
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(lightPalette());
    QApplication::setFont(baseFont());
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QLocale::setDefault(QLocale(QLocale::Arabic));
    loadToolkitArabicTexts(app);
    app.setStyleSheet(styleSheet());
}

QFont AppTheme::font(TextStyle style)
{
    const TextMetrics& metrics = textScale.at(static_cast<size_t>(style));
    QFont font = baseFont();
    font.setPixelSize(metrics.size);
    font.setWeight(metrics.weight);
    font.setLetterSpacing(QFont::AbsoluteSpacing, metrics.spacing);
    return font;
}

QColor AppTheme::roleColor(QStringView role)
{
    static const std::array<std::pair<QStringView, const QColor*>, 13> roles{{
        {u"primary", &primary},
        {u"danger", &danger},
        {u"error", &error},
        {u"warning", &warning},
        {u"success", &success},
        {u"muted", &grey},
        {u"info", &info},
        {u"teal", &teal},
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
    return onSurface;
}

const AppTheme::TableMetrics& AppTheme::tableMetrics()
{
    static const TableMetrics metrics;
    return metrics;
}

QString AppTheme::css(const QColor& color)
{
    if (color.alpha() == 255)
        return color.name();
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alpha());
}

// Buttons are raised unless marked [buttonKind="text"]; cards are QFrames marked [card="true"].
QString AppTheme::styleSheet()
{
    return QStringLiteral(R"(
QPushButton {
    background: #2196F3; color: white; border: none; border-radius: 8px;
    padding: 12px 24px; font-size: 14px; font-weight: 500;
}
QPushButton:hover { background: #1E88E5; }
QPushButton:pressed { background: #1976D2; }
QPushButton:disabled { background: #E0E0E0; color: #9E9E9E; }
QPushButton[buttonKind="text"] { background: transparent; color: #2196F3; padding: 8px 12px; }
QPushButton[buttonKind="text"]:hover { background: rgba(33, 150, 243, 25); }
QPushButton[buttonKind="text"]:disabled { color: #9E9E9E; }
QToolButton { border: none; background: transparent; padding: 4px; border-radius: 8px; }
QToolButton:hover { background: rgba(33, 150, 243, 25); }
QLineEdit {
    background: white; border: 1px solid #79747E; border-radius: 8px;
    padding: 12px 16px; font-size: 14px;
}
QLineEdit:focus { border: 2px solid #2196F3; padding: 11px 15px; }
QLineEdit[invalid="true"] { border: 2px solid #B00020; padding: 11px 15px; }
QLabel[role="fieldError"] { color: #B00020; font-size: 12px; }
QLabel[textRole="fieldHelp"] { color: #79747E; font-size: 12px; }
QLabel[textRole="fieldLabel"] { color: #1C1B1F; font-size: 14px; }
QLabel[textRole="pageTitle"] { color: #1C1B1F; font-size: 20px; font-weight: 600; }
QLabel[textRole="statusTitle"] { color: #49454F; font-size: 18px; font-weight: 600; }
QLabel[textRole="muted"] { color: #757575; font-size: 14px; }
QLabel[textRole="danger"] { color: #F44336; }
QLabel[textRole="primary"] { color: #2196F3; }
QLabel[textRole="success"] { color: #4CAF50; }
QLabel[textRole="boxTitle"] { color: #1C1B1F; font-weight: bold; }
QLabel[textRole="warningTitle"] { color: #FF9800; font-weight: bold; }
QLabel[textRole="boxLine"] { color: #49454F; font-size: 13px; }
QFrame[surfaceRole="pageBar"] { background: white; border-bottom: 1px solid #E0E0E0; padding: 4px 8px; }
QWidget[surfaceRole="pageBody"] { background: #F7F9FC; }
QFrame[surfaceRole="info"] { background: #E3F2FD; border: 1px solid #90CAF9; border-radius: 8px; }
QFrame[surfaceRole="note"] { background: #F5F5F5; border: 1px solid #E0E0E0; border-radius: 8px; }
QFrame[surfaceRole="warning"] { background: #FFF3E0; border: 1px solid #FFB74D; border-radius: 8px; }
QFrame[surfaceRole="info"] QLabel, QFrame[surfaceRole="note"] QLabel, QFrame[surfaceRole="warning"] QLabel {
    background: transparent; border: none;
}
QTableView[surfaceRole="card"] {
    background: white; border: 1px solid #E0E0E0; border-radius: 12px; alternate-background-color: #F5F9FE;
}
QTableView[surfaceRole="card"] QHeaderView::section {
    background: #F1F5FB; color: #1C1B1F; font-weight: bold; border: none; border-bottom: 1px solid #E0E0E0;
    padding: 12px;
}
QPushButton[buttonKind="outlined"] { background: transparent; color: #2196F3; border: 1px solid #2196F3; padding: 8px 16px; }
QPushButton[buttonKind="outlined"]:hover { background: rgba(33, 150, 243, 25); }
QPushButton[buttonKind="outlined"]:disabled { color: #9E9E9E; border-color: #E0E0E0; background: transparent; }
QPushButton[buttonKind="danger"] { background: #F44336; }
QPushButton[buttonKind="danger"]:hover { background: #E53935; }
QPushButton[buttonKind="success"] { background: #4CAF50; }
QPushButton[buttonKind="success"]:hover { background: #43A047; }
QComboBox {
    background: white; border: 1px solid #79747E; border-radius: 8px; padding: 10px 16px; font-size: 14px;
}
QComboBox:disabled { color: #9E9E9E; border-color: #E0E0E0; }
QComboBox[invalid="true"] { border: 2px solid #B00020; }
QFrame[card="true"] { background: white; border-radius: 12px; }
QDialog { background: white; }
QToolTip { color: white; background: #323232; border: none; padding: 4px 8px; }
)");
}
