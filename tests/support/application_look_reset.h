#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

// Gives every test the application's look as it was when the tests began. A test that applies
// the program's theme changes the whole application's style, fonts and direction; the tests
// after it in the same process would otherwise measure themed widgets, unlike the same tests
// run one process each.
class ApplicationLookReset : public ::testing::EmptyTestEventListener {
public:
    ApplicationLookReset()
        : m_styleName(QApplication::style()->name()), m_palette(QApplication::palette()), m_font(QApplication::font()),
          m_direction(QApplication::layoutDirection()), m_styleSheet(qApp->styleSheet())
    {
    }

    void OnTestEnd(const ::testing::TestInfo& /*test*/) override
    {
        qApp->setStyleSheet(m_styleSheet);
        if (QApplication::style()->name() != m_styleName)
            QApplication::setStyle(QStyleFactory::create(m_styleName));
        QApplication::setPalette(m_palette);
        QApplication::setFont(m_font);
        QApplication::setLayoutDirection(m_direction);
        QLocale::setDefault(m_locale);
    }

private:
    QString m_styleName;
    QPalette m_palette;
    QFont m_font;
    Qt::LayoutDirection m_direction;
    QString m_styleSheet;
    QLocale m_locale;
};
