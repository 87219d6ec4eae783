// Sets up as the program does (its font engine, its theme), draws a Latin and an Arabic text in
// every style of the text scale and in the text font at each weight the theme carries, and says,
// one line for each run of glyphs, which font drew it:
// "<font> <weight asked for> <weight of the face drawn> <family drawn>".
#include <cstdio>

#include <QApplication>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QtEndian>

#include "app/theme/app_theme.h"
#include "platform/font_engine.h"

using namespace Qt::StringLiterals;

namespace {

// The weight class of the face's OS/2 table: 0 when the engine cannot read the face's tables.
int faceWeight(const QRawFont& font)
{
    const QByteArray os2 = font.fontTable("OS/2");
    return os2.size() < 6 ? 0 : qFromBigEndian<quint16>(os2.constData() + 4);
}

void sayRuns(const QString& name, const QFont& font, const QString& text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QImage canvas(800, 80, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    layout.draw(&painter, {0, 0});
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont drawn = run.rawFont();
        std::printf("%s %d %d %s\n", qPrintable(name), font.weight(), faceWeight(drawn),
                    qPrintable(drawn.familyName()));
    }
}

} // namespace

int main(int argc, char** argv)
{
    chooseFontEngine();
    QApplication app(argc, argv);
    AppTheme::apply(app);
    QList<std::pair<QString, QFont>> fonts;
    for (int style = 0; style <= static_cast<int>(AppTheme::TextStyle::LabelSmall); ++style)
        fonts.append({u"style%1"_s.arg(style), AppTheme::font(static_cast<AppTheme::TextStyle>(style))});
    for (const QFont::Weight weight : {QFont::Normal, QFont::Medium, QFont::DemiBold, QFont::Bold}) {
        QFont font = AppTheme::textFont();
        font.setWeight(weight);
        fonts.append({u"text"_s, font});
    }
    // Twice: the second time each font's engine is the one Qt keeps, reused after the system has
    // drawn every other font, as when a page is drawn again.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& [name, font] : fonts) {
            for (const QString& text : {u"Intro to C# name@example.com"_s, u"مقدمة في قواعد البيانات"_s})
                sayRuns(name, font, text);
        }
    }
    std::fflush(stdout);
    return 0;
}
