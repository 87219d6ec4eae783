/*
 * Tests AboutPage, built with a recording navigator, a recording launcher registered in the
 * service locator, and AppConfig loaded from text. The destructor undoes this in reverse: the page
 * first, then the locator, then the config. Tests show the page at a chosen width and find its
 * widgets by object name, so renaming a widget breaks these lookups.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "core/app_config.h"
#include "core/service_locator.h"
#include "features/maintenance/presentation/views/about_page.h"
#include "support/recording_launcher.h"
#include "support/recording_navigator.h"

using namespace Qt::StringLiterals;

namespace {

class AboutPageTest : public ::testing::Test {
protected:
    AboutPageTest()
    {
        // The config's version is 3.1.0 while the pill must show 1.0.0, which proves the pill
        // ignores it. The guide URL is the one the launcher should receive.
        AppConfig::loadFromText(u"APP_VERSION=3.1.0\nUSER_GUIDE_URL=https://guide.test/tovlira\n"_s);
        locator().registerInstance<ExternalLauncher>(launcher);
        page = std::make_unique<AboutPage>(navigator);
    }
    ~AboutPageTest() override
    {
        page.reset();
        locator().reset();
        AppConfig::unloadForTests();
    }

    void showAt(int width)
    {
        page->resize(width, 700);
        page->show();
        // Runs pending events so that layout and visibility match the new size before anything is
        // measured.
        QCoreApplication::processEvents();
    }
    template <class T = QWidget> [[nodiscard]] T* find(const QString& name) const
    {
        T* found = page->findChild<T*>(name);
        // A missing widget fails the test with its name, but the null is still returned to the
        // caller.
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    std::shared_ptr<RecordingLauncher> launcher = std::make_shared<RecordingLauncher>();
    RecordingNavigator navigator;
    std::unique_ptr<AboutPage> page;
};

} // namespace

TEST_F(AboutPageTest, TheVersionPillIsFixedWhateverTheEnvironmentSays)
{
    showAt(1280);
    EXPECT_EQ(find<QLabel>(u"versionPill"_s)->text(), u"الإصدار 1.0.0"_s);
}

TEST_F(AboutPageTest, ThePrivacyPolicyOpensAndClosesUnderItsHeading)
{
    showAt(1280);
    auto* sections = find(u"privacySections"_s);
    EXPECT_FALSE(sections->isVisible()) << "collapsed when the page opens";
    QTest::mouseClick(find<QPushButton>(u"privacyHeading"_s), Qt::LeftButton);
    EXPECT_TRUE(sections->isVisible());
    EXPECT_EQ(sections->layout()->count(), 6);
    const QString text = [&] {
        QStringList texts;
        for (const QLabel* label : sections->findChildren<QLabel*>())
            texts << label->text();
        return texts.join(u'\n');
    }();
    EXPECT_TRUE(text.contains(u"• يمكنك طلب حذف حسابك من خلال مدير النظام المحلي."_s));
    QTest::mouseClick(find<QPushButton>(u"privacyHeading"_s), Qt::LeftButton);
    EXPECT_FALSE(sections->isVisible());
}

TEST_F(AboutPageTest, TheGuideOpensInTheBrowserOnlyWhenItCan)
{
    showAt(1280);
    QTest::mouseClick(find<QPushButton>(u"openGuideButton"_s), Qt::LeftButton);
    EXPECT_EQ(launcher->opened, QList<QUrl>{QUrl(u"https://guide.test/tovlira"_s)});

    // With canOpen false the click opens nothing, so the list keeps only the one earlier URL.
    launcher->canOpenResult = false;
    QTest::mouseClick(find<QPushButton>(u"openGuideButton"_s), Qt::LeftButton);
    EXPECT_EQ(launcher->opened.size(), 1) << "nothing opens and nothing is shown";
}

TEST_F(AboutPageTest, TheColumnKeepsItsWidthOnAWideWindowAndFillsANarrowOne)
{
    showAt(1280);
    const QWidget* card = find<QPushButton>(u"openGuideButton"_s)->parentWidget();
    // On a 1280-wide window the card stays at most columnWidth and within 60 pixels of it. On a
    // 600-wide window it fills all but at most 80 pixels.
    EXPECT_LE(card->width(), AboutPage::columnWidth);
    EXPECT_GT(card->width(), AboutPage::columnWidth - 60);

    showAt(600);
    EXPECT_GT(card->width(), 600 - 80);
}

TEST_F(AboutPageTest, BackReturnsToThePageUnderneath)
{
    showAt(1024);
    QTest::mouseClick(find<QToolButton>(u"backButton"_s), Qt::LeftButton);
    EXPECT_EQ(navigator.visited, QStringList{u"pop"_s});
}
