/*
 * Widget tests for the branding page over the branding service and preferences store of
 * BrandingFixture. Each test opens the page with a BrandingPageCubit and an image logo reader,
 * types into the form fields, picks logo files through a recording file picker, and reads back the
 * preview labels, the two logo boxes, the snack bar and what the store holds. Nothing reaches the
 * store before the save button, and the reset acts only after its confirmation. Two helpers build
 * image bytes in memory: a small real PNG and a PNG whose header alone claims a huge size.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include "app/dialogs/confirmation_dialog.h"
#include "app/widgets/form/form_field.h"
#include "app/widgets/snack_bar.h"
#include "features/maintenance/branding_fixture.h"
#include "features/maintenance/presentation/views/branding_page.h"
#include "features/maintenance/presentation/views/logo_box.h"
#include "platform/gui/image_logo_reader.h"
#include "support/dialog_title.h"
#include "support/qt_printers.h"
#include "support/recording_file_picker.h"
#include "support/recording_navigator.h"
#include "support/shown_text.h"
#include "support/typing.h"

using namespace Qt::StringLiterals;

namespace {

// A 40 by 20 image encoded as PNG, used as a picked logo and, in base64, as a stored one.
QByteArray pngImage()
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Bitwise CRC-32 as PNG chunks carry it: starts from all ones, xors in each byte, then for each
// bit shifts right and xors the polynomial when the dropped bit was 1, since 0U - (crc & 1U) is
// all ones for a 1 and zero for a 0, and returns the complement.
quint32 crc32(QByteArrayView data)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
    }
    return ~crc;
}

// A PNG file whose header promises 20000 by 20000 pixels, with an empty image stream.
QByteArray hugePngHeader()
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QDataStream out(&png, QIODevice::WriteOnly | QIODevice::Append);
    // Writes a chunk in PNG's layout: a big-endian length that counts the data only (the size
    // minus the 4-byte type), then the type and data, then the CRC over type and data.
    const auto chunk = [&out](const QByteArray& typeAndData) {
        out << quint32(typeAndData.size() - 4);
        out.writeRawData(typeAndData.constData(), int(typeAndData.size()));
        out << crc32(typeAndData);
    };
    QByteArray header("IHDR");
    // QDataStream writes the width and height big-endian after the type, followed by the five
    // one-byte header fields.
    QDataStream(&header, QIODevice::WriteOnly | QIODevice::Append)
        << quint32(20000) << quint32(20000) << quint8(8) << quint8(6) << quint8(0) << quint8(0) << quint8(0);
    chunk(header);
    chunk(QByteArray("IDAT\x78\x9c\x03\x00\x00\x00\x00\x01", 12));
    chunk("IEND");
    return png;
}

// No constructor opens the page, so tests can store values before the first openPage.
class BrandingPageTest : public ::testing::Test, public BrandingFixture {
protected:
    ~BrandingPageTest() override
    {
        page.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Each call builds a new cubit over the same branding service, so a second page shows what the
    // service holds rather than unsaved edits.
    void openPage()
    {
        page = std::make_unique<BrandingPage>(
            navigator, std::make_shared<BrandingPageCubit>(branding, std::make_shared<ImageLogoReader>()), picker);
        page->resize(1280, 800);
        page->show();
    }
    // The root lets a lookup stay inside one LogoBox, since both boxes have children with the same
    // names.
    template <class T = QWidget> [[nodiscard]] T* find(const QString& name, const QWidget* root = nullptr) const
    {
        T* found = (root ? root : page.get())->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // The line edit inside the named FormField.
    [[nodiscard]] QLineEdit* field(const QString& name) const { return find<FormField>(name)->lineEdit(); }
    [[nodiscard]] QString preview(const QString& name) const { return withoutIsolates(find<QLabel>(name)->text()); }
    [[nodiscard]] QString snackText() const
    {
        const SnackBar* bar = SnackBar::shownIn(page.get());
        return bar ? bar->text() : QString();
    }
    // Whether the box shows its upload area (no logo) rather than an image.
    [[nodiscard]] bool offersUpload(const QString& box) const
    {
        return find<QPushButton>(u"uploadArea"_s, find<LogoBox>(box))->isVisible();
    }
    // Checks the title so a different confirmation fails, then flushes deferred deletes so the
    // closed dialog is gone before the next findChild.
    void answerReset(bool confirm) const
    {
        auto* dialog = page->findChild<ConfirmationDialog*>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(shownTitle(dialog), u"تأكيد إعادة التعيين"_s);
        dialog->findChild<QPushButton*>(confirm ? u"confirmButton"_s : u"cancelButton"_s)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    RecordingNavigator navigator;
    std::shared_ptr<RecordingFilePicker> picker = std::make_shared<RecordingFilePicker>();
    std::unique_ptr<BrandingPage> page;
};

} // namespace

TEST_F(BrandingPageTest, ThePreviewFollowsTheTypingAsTyped)
{
    openPage();
    // Empty fields show bracketed placeholders, and the English department line stays hidden until
    // it has text.
    EXPECT_EQ(preview(u"previewOrgName"_s), u"[اسم المؤسسة الرئيسية]"_s);
    EXPECT_EQ(preview(u"previewDeptName"_s), u"[اسم الإدارة أو المركز]"_s);
    EXPECT_FALSE(find<QLabel>(u"previewDeptNameEn"_s)->isVisible());
    EXPECT_TRUE(preview(u"previewTime"_s).startsWith(u"تاريخ الاستخراج: "_s));

    typeText(field(u"mainOrgNameField"_s), u"جامعة النور"_s);
    typeText(field(u"deptNameField"_s), u"  "_s);
    typeText(field(u"deptNameEnField"_s), u"Exams Center"_s);

    EXPECT_EQ(preview(u"previewOrgName"_s), u"جامعة النور"_s);
    EXPECT_EQ(preview(u"previewDeptName"_s), u"  "_s) << "spaces show as typed";
    EXPECT_EQ(preview(u"previewDeptNameEn"_s), u"Exams Center"_s);
    EXPECT_TRUE(find<QLabel>(u"previewDeptNameEn"_s)->isVisible());
    EXPECT_EQ(field(u"deptNameEnField"_s)->layoutDirection(), Qt::LeftToRight);
    EXPECT_FALSE(storesAnyKey()) << "nothing is stored before the save";
}

TEST_F(BrandingPageTest, SavedValuesAreStoredAndShownWhenThePageOpensAgain)
{
    openPage();
    // The surrounding spaces and the spaces-only name show how the save trims: the name is stored
    // trimmed and the spaces-only one not at all, while the fields keep their text until the page
    // opens again.
    typeText(field(u"mainOrgNameField"_s), u" جامعة النور "_s);
    typeText(field(u"deptNameField"_s), u"   "_s);
    QTest::mouseClick(find<QPushButton>(u"saveBrandingButton"_s), Qt::LeftButton);

    EXPECT_EQ(snackText(), u"تم حفظ إعدادات الهوية البصرية بنجاح!"_s);
    EXPECT_EQ(SnackBar::shownIn(page.get())->kind(), SnackBar::Kind::Success);
    EXPECT_EQ(field(u"mainOrgNameField"_s)->text(), u" جامعة النور "_s) << "fields keep their text";
    EXPECT_EQ(stored(BrandingService::mainOrgNameKey), u"جامعة النور"_s);
    EXPECT_EQ(stored(BrandingService::deptNameKey), std::nullopt);

    openPage();
    EXPECT_EQ(field(u"mainOrgNameField"_s)->text(), u"جامعة النور"_s);
    EXPECT_EQ(field(u"deptNameField"_s)->text(), QString());
}

TEST_F(BrandingPageTest, APickedLogoReplacesTheUploadAreaUntilItIsRemoved)
{
    openPage();
    EXPECT_TRUE(offersUpload(u"mainLogoBox"_s));
    QTest::mouseClick(find<QPushButton>(u"uploadArea"_s, find<LogoBox>(u"mainLogoBox"_s)), Qt::LeftButton);
    ASSERT_EQ(picker->requests.size(), 1);
    // A cancelled pick still shows what was asked: the image extensions, the filter's name, the
    // title and the Documents start folder.
    EXPECT_EQ(picker->requests[0], (QStringList{u"bmp"_s, u"gif"_s, u"jpeg"_s, u"jpg"_s, u"png"_s}));
    EXPECT_EQ(picker->filterNames[0], u"الصور"_s);
    EXPECT_EQ(picker->titles[0], u"اختر صورة الشعار"_s);
    EXPECT_EQ(picker->startFolders[0], FilePicker::StartFolder::Documents);
    EXPECT_TRUE(offersUpload(u"mainLogoBox"_s)) << "a cancelled pick changes nothing";
    EXPECT_TRUE(snackText().isEmpty());

    picker->answer = imageFile(u"logo.png"_s, pngImage());
    QTest::mouseClick(find<QPushButton>(u"uploadArea"_s, find<LogoBox>(u"mainLogoBox"_s)), Qt::LeftButton);
    EXPECT_EQ(snackText(), u"تم تحميل الصورة بنجاح"_s);
    EXPECT_FALSE(offersUpload(u"mainLogoBox"_s)) << "a set logo offers no upload area";
    EXPECT_TRUE(offersUpload(u"secondaryLogoBox"_s));
    EXPECT_FALSE(find<QLabel>(u"logoImage"_s, find<LogoBox>(u"mainLogoBox"_s))->pixmap().isNull());
    // The 40-pixel-wide picture is shown 80 pixels wide in the preview before any save.
    EXPECT_EQ(find<QLabel>(u"previewMainLogo"_s)->pixmap().width(), 80) << "the preview shows the unsaved logo";

    QTest::mouseClick(find<QToolButton>(u"removeLogoButton"_s, find<LogoBox>(u"mainLogoBox"_s)), Qt::LeftButton);
    EXPECT_TRUE(offersUpload(u"mainLogoBox"_s));
}

TEST_F(BrandingPageTest, ARemovedLogoLeftUnsavedStaysStored)
{
    // Stores a main logo before the page opens, so its box starts showing the image.
    branding->save(u"جامعة"_s, {}, {}, QString::fromLatin1(pngImage().toBase64()));
    openPage();
    EXPECT_FALSE(offersUpload(u"mainLogoBox"_s));
    QTest::mouseClick(find<QToolButton>(u"removeLogoButton"_s, find<LogoBox>(u"mainLogoBox"_s)), Qt::LeftButton);
    EXPECT_TRUE(offersUpload(u"mainLogoBox"_s));

    // The page goes without a save, so the store must still hold the logo and the next page shows
    // it again.
    page.reset();
    EXPECT_TRUE(stored(BrandingService::mainLogoKey).has_value());
    openPage();
    EXPECT_FALSE(offersUpload(u"mainLogoBox"_s));
}

TEST_F(BrandingPageTest, AResetAsksFirstThenEmptiesEverything)
{
    // Every key is stored, so a confirmed reset has something to remove from each.
    branding->save(u"جامعة"_s, u"مركز"_s, u"Center"_s, QString::fromLatin1(pngImage().toBase64()),
                   QString::fromLatin1(pngImage().toBase64()));
    openPage();
    QTest::mouseClick(find<QPushButton>(u"resetBrandingButton"_s), Qt::LeftButton);
    // A cancelled reset keeps both the fields and the store.
    answerReset(false);
    EXPECT_EQ(field(u"deptNameField"_s)->text(), u"مركز"_s);
    EXPECT_TRUE(storesAnyKey());

    QTest::mouseClick(find<QPushButton>(u"resetBrandingButton"_s), Qt::LeftButton);
    answerReset(true);
    EXPECT_EQ(snackText(), u"تم إعادة تعيين الهوية البصرية للمصنع."_s);
    EXPECT_FALSE(storesAnyKey());
    for (const QString& name : {u"mainOrgNameField"_s, u"deptNameField"_s, u"deptNameEnField"_s})
        EXPECT_TRUE(field(name)->text().isEmpty()) << name.toStdString();
    EXPECT_TRUE(offersUpload(u"mainLogoBox"_s));
    EXPECT_TRUE(offersUpload(u"secondaryLogoBox"_s));
    EXPECT_EQ(preview(u"previewOrgName"_s), u"[اسم المؤسسة الرئيسية]"_s);
    EXPECT_EQ(preview(u"previewDeptName"_s), u"[اسم الإدارة أو المركز]"_s);
    // After the reset the save button stays usable.
    EXPECT_TRUE(find<QPushButton>(u"saveBrandingButton"_s)->isEnabled());
}

TEST_F(BrandingPageTest, TheBackArrowLeadsToTheSettings)
{
    openPage();
    QTest::mouseClick(find<QToolButton>(u"backButton"_s), Qt::LeftButton);
    EXPECT_EQ(navigator.visited, QStringList{u"go /settings"_s});
}

// What the file picker gives goes through the image readers: a picture is kept at the heading's
// size, anything else is refused with the logo left as it was.
TEST_F(BrandingPageTest, OnlyAPictureBecomesALogoAndItIsKeptAtTheHeadingsSize)
{
    openPage();
    const auto pick = [this](const QString& name, const QByteArray& bytes) {
        picker->answer = imageFile(name, bytes);
        QTest::mouseClick(find<QPushButton>(u"uploadArea"_s, find<LogoBox>(u"mainLogoBox"_s)), Qt::LeftButton);
    };
    // A 1200 by 600 JPEG, larger than the heading in both directions.
    QImage wide(1200, 600, QImage::Format_RGB32);
    wide.fill(Qt::darkGreen);
    QByteArray wideBytes;
    QBuffer buffer(&wideBytes);
    buffer.open(QIODevice::WriteOnly);
    wide.save(&buffer, "JPG");
    struct Case {
        const char* what;
        QByteArray bytes;
        QString snack;
    };
    // Neither case is an image the page may keep: the first's bytes are not an image, and the
    // second is the header whose claimed size cannot be read.
    const Case refused[] = {
        {"a program", QByteArray("MZ\x90\x00\x03\x00\x00\x00\x04\x00", 10) + QByteArray(4096, '\x01'),
         u"فشل تحميل الصورة: الملف المختار ليس صورة"_s},
        {"a picture too large to hold", hugePngHeader(),
         u"فشل تحميل الصورة: أبعاد الصورة أكبر من أن تُقرأ، اختر صورة أصغر"_s},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        pick(u"logo.png"_s, c.bytes);
        EXPECT_EQ(snackText(), c.snack);
        EXPECT_TRUE(offersUpload(u"mainLogoBox"_s));
    }

    pick(u"wide.jpg"_s, wideBytes);
    EXPECT_EQ(snackText(), u"تم تحميل الصورة بنجاح"_s);
    QTest::mouseClick(find<QPushButton>(u"saveBrandingButton"_s), Qt::LeftButton);
    // The stored logo is the base64 of the kept image's bytes, decoded here to read its size: 1200
    // by 600 comes back as 480 by 240, the same 2:1 ratio.
    const QImage kept = QImage::fromData(QByteArray::fromBase64(stored(BrandingService::mainLogoKey)->toLatin1()));
    EXPECT_EQ(kept.size(), QSize(480, 240));
}

// Names a hand or another program wrote into the preferences file are held cut to a length a
// field takes.
TEST_F(BrandingPageTest, AHugeNameOfThePreferencesFileIsShownCut)
{
    // Far past the cut; the 10 MB name of a hostile file is timed by the long-texts benchmark (the
    // preferences writer grows its buffer step by step, which a sanitizer makes take minutes).
    preferences->setString(BrandingService::mainOrgNameKey, QString(200'000, u'ج'));
    // The name is written to the store directly, so the service must read it again before the page
    // opens.
    branding->load();
    openPage();
    const QString shown = field(u"mainOrgNameField"_s)->text();
    // Cut to nameLength characters, the last of them an ellipsis.
    EXPECT_EQ(shown.size(), BrandingService::nameLength);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
}
