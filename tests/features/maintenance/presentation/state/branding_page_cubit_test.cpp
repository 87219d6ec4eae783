/*
 * Exercises BrandingPageCubit, which keeps a working copy (draft) of the organisation's names and
 * two logos over the values that BrandingService stores. Edits change only the draft. A save trims
 * the texts, stores them and removes keys whose values are blank. A reset clears both the store
 * and the draft. FakeLogoReader replaces image decoding, so the file's first bytes alone choose
 * between a scaled logo, a picture too large and no image. Each cubit opened through the fixture
 * records its snacks and its busy flag on every state change.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "core/bidi_text.h"
#include "core/disk_fault.h"
#include "features/maintenance/branding_fixture.h"
#include "platform/logo_reader.h"
#include "support/qt_printers.h"

using namespace Qt::StringLiterals;

namespace {

// Reads a file that starts with the PNG signature as the logo "scaled:" and its bytes; "BIG" as
// one too large, anything else as no image.
class FakeLogoReader : public LogoReader {
public:
    // A file that does not open reads as no bytes and so falls to NotAnImage. A PNG comes back
    // prefixed with "scaled:", and the tests then look for that prefix base64-encoded in the
    // draft.
    [[nodiscard]] std::expected<QByteArray, LogoProblem> read(const QString& path) const override
    {
        QFile file(path);
        (void)file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        if (bytes.startsWith("\x89PNG"))
            return "scaled:" + bytes;
        return std::unexpected(bytes.startsWith("BIG") ? LogoProblem::TooLarge : LogoProblem::NotAnImage);
    }
};

struct BrandingSnack {
    QString text;
    bool isError = false;
};

class BrandingPageCubitTest : public ::testing::Test, public BrandingFixture {
protected:
    // A cubit reads the stored values when it is created, so tests save through `branding` before
    // opening one. Its recorders are connected only after construction.
    [[nodiscard]] std::unique_ptr<BrandingPageCubit> openCubit()
    {
        auto cubit = std::make_unique<BrandingPageCubit>(branding, std::make_shared<FakeLogoReader>());
        QObject::connect(cubit.get(), &BrandingPageCubit::snackRequested, [this](const QString& text, bool isError) {
            snacks.push_back({text, isError});
        });
        QObject::connect(cubit.get(), &StateHolder::stateChanged,
                         [this, holder = cubit.get()] { busyStates.push_back(holder->state().isBusy); });
        return cubit;
    }
    // Sets the three text fields in order; an empty QString stands for a cleared field.
    void type(BrandingPageCubit& cubit, const QString& org, const QString& dept, const QString& deptEn)
    {
        cubit.setText(BrandingField::MainOrgName, org);
        cubit.setText(BrandingField::DeptName, dept);
        cubit.setText(BrandingField::DeptNameEn, deptEn);
    }

    std::vector<BrandingSnack> snacks;
    std::vector<bool> busyStates;
};

} // namespace

TEST_F(BrandingPageCubitTest, TheWorkingCopyStartsFromTheStoredValues)
{
    EXPECT_EQ(openCubit()->state().draft, BrandingDraft{});

    branding->save(u"جامعة"_s, u"مركز"_s, u"Center"_s, u"bWFpbg=="_s, std::nullopt);
    const auto cubit = openCubit();
    EXPECT_EQ(
        cubit->state().draft,
        (BrandingDraft{
            .mainOrgName = u"جامعة"_s, .deptName = u"مركز"_s, .deptNameEn = u"Center"_s, .mainLogo = u"bWFpbg=="_s}));
}

TEST_F(BrandingPageCubitTest, ASaveTrimsStoresAndDropsBlankValues)
{
    branding->save(u"قديم"_s, u"قديم"_s, u"old"_s, u"bWFpbg=="_s, u"c2Vjb25k"_s);
    const auto cubit = openCubit();
    // The organisation name has spaces around it, the department is all spaces and the English
    // name is empty. The first is stored trimmed; the other two end up as absent keys.
    type(*cubit, u"  جامعة المستقبل  "_s, u"   "_s, {});
    // Removing the secondary logo in the draft deletes its key at the save. The untouched main
    // logo keeps its stored value.
    cubit->removeLogo(BrandingLogo::Secondary);
    cubit->save();

    EXPECT_EQ(cubit->state().draft.deptName, u"   "_s) << "the fields keep their text as typed";
    EXPECT_EQ(stored(BrandingService::mainOrgNameKey), u"جامعة المستقبل"_s);
    EXPECT_EQ(stored(BrandingService::deptNameKey), std::nullopt);
    EXPECT_EQ(stored(BrandingService::deptNameEnKey), std::nullopt);
    EXPECT_EQ(stored(BrandingService::mainLogoKey), u"bWFpbg=="_s);
    EXPECT_EQ(stored(BrandingService::secondaryLogoKey), std::nullopt);
    EXPECT_EQ(branding->deptName(), std::nullopt) << "printed pages read the new values at once";
    ASSERT_EQ(snacks.size(), 1U);
    EXPECT_EQ(snacks[0].text, u"تم حفظ إعدادات الهوية البصرية بنجاح!"_s);
    EXPECT_FALSE(snacks[0].isError);
    EXPECT_EQ(busyStates.back(), false);
}

TEST_F(BrandingPageCubitTest, SavingAnEmptyCopyRemovesEveryKey)
{
    branding->save(u"جامعة"_s, u"مركز"_s, u"Center"_s, u"bWFpbg=="_s, u"c2Vjb25k"_s);
    const auto cubit = openCubit();
    type(*cubit, {}, {}, {});
    cubit->removeLogo(BrandingLogo::Main);
    cubit->removeLogo(BrandingLogo::Secondary);
    cubit->save();
    EXPECT_FALSE(storesAnyKey());
    EXPECT_TRUE(branding->isEmpty());
}

TEST_F(BrandingPageCubitTest, APickedImageBecomesItsScaledLogoAndNothingIsStoredBeforeTheSave)
{
    const auto cubit = openCubit();
    // Giving the length keeps the bytes after the embedded zero, which a plain C string would cut
    // off.
    const QByteArray bytes("\x89PNG\r\n\x1a\n\x00\xff some bytes", 22);
    cubit->loadLogo(BrandingLogo::Main, imageFile(u"logo.png"_s, bytes));

    // The draft holds the reader's output in base64, so the expected value is "scaled:" plus the
    // bytes, encoded.
    EXPECT_EQ(cubit->state().draft.mainLogo, QString::fromLatin1(("scaled:" + bytes).toBase64()));
    EXPECT_EQ(cubit->state().draft.secondaryLogo, std::nullopt);
    EXPECT_EQ(snacks.back().text, u"تم تحميل الصورة بنجاح"_s);
    EXPECT_FALSE(storesAnyKey());
}

TEST_F(BrandingPageCubitTest, AFileThatGivesNoImageKeepsTheLogoAndSaysWhy)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        QString snack;
    };
    const Case cases[] = {
        {"a program", QByteArray("MZ\x90\x00\x03 an executable", 20), u"فشل تحميل الصورة: الملف المختار ليس صورة"_s},
        {"a picture too large to hold", QByteArray("BIG"),
         u"فشل تحميل الصورة: أبعاد الصورة أكبر من أن تُقرأ، اختر صورة أصغر"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        snacks.clear();
        const auto cubit = openCubit();
        // A good logo is loaded first. The check is that the failing second load leaves it in
        // place and adds a second snack that is an error.
        cubit->loadLogo(BrandingLogo::Main, imageFile(u"logo.png"_s));
        cubit->loadLogo(BrandingLogo::Main, imageFile(u"other.png"_s, c.bytes));

        EXPECT_EQ(cubit->state().draft.mainLogo, QString::fromLatin1(("scaled:"_ba + pngBytes).toBase64()));
        ASSERT_EQ(snacks.size(), 2U);
        EXPECT_TRUE(snacks[1].isError);
        EXPECT_EQ(snacks[1].text, c.snack);
    }
}

TEST_F(BrandingPageCubitTest, AFileThatDoesNotOpenKeepsTheLogoAndSaysWhyInArabic)
{
    const QString locked = imageFile(u"locked.png"_s);
    // The system's administrator reads any file, and Windows takes no reading right away through
    // permissions: there the refusal cannot be met.
    const bool refused =
        QFile::setPermissions(locked, QFileDevice::Permissions{}) && !QFile(locked).open(QIODevice::ReadOnly);
    struct Case {
        const char* what;
        QString path;
        QString snack;
    };
    std::vector<Case> cases{
        {"a missing file", folder.file(u"gone.png"_s),
         u"فشل تحميل الصورة: الملف المختار %1 غير موجود"_s.arg(isolatedPath(folder.file(u"gone.png"_s)))}};
    // The permission case is added only where the open was really refused.
    if (refused)
        cases.push_back(
            {"no permission", locked,
             u"فشل تحميل الصورة: "_s + DiskFault{.kind = DiskFaultKind::NoPermission, .path = locked}.userText()});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        snacks.clear();
        const auto cubit = openCubit();
        cubit->loadLogo(BrandingLogo::Secondary, c.path);

        EXPECT_EQ(cubit->state().draft.secondaryLogo, std::nullopt);
        ASSERT_EQ(snacks.size(), 1U);
        EXPECT_TRUE(snacks[0].isError);
        EXPECT_EQ(snacks[0].text, c.snack);
    }
}

TEST_F(BrandingPageCubitTest, ARemovedLogoStaysStoredUntilTheSave)
{
    branding->save(u"جامعة"_s, {}, {}, u"bWFpbg=="_s);
    // A cubit that removes a logo and is dropped without saving leaves the store as it was, and
    // the next cubit reads the logo back.
    openCubit()->removeLogo(BrandingLogo::Main);
    EXPECT_EQ(stored(BrandingService::mainLogoKey), u"bWFpbg=="_s);
    EXPECT_EQ(openCubit()->state().draft.mainLogo, u"bWFpbg=="_s);
}

TEST_F(BrandingPageCubitTest, AResetEmptiesTheStoreAndTheWorkingCopy)
{
    branding->save(u"جامعة"_s, u"مركز"_s, u"Center"_s, u"bWFpbg=="_s, u"c2Vjb25k"_s);
    const auto cubit = openCubit();
    cubit->setText(BrandingField::DeptName, u"مسودة"_s);
    cubit->reset();

    EXPECT_EQ(cubit->state().draft, BrandingDraft{});
    EXPECT_FALSE(storesAnyKey());
    EXPECT_TRUE(branding->isEmpty());
    EXPECT_EQ(snacks.back().text, u"تم إعادة تعيين الهوية البصرية للمصنع."_s);
    // The first false comes from the text edit before the reset. The reset then emits true, true,
    // false.
    EXPECT_EQ(busyStates, (std::vector<bool>{false, true, true, false})) << "busy around the reset";
}

TEST_F(BrandingPageCubitTest, AStoreThatCannotBeWrittenEndsInTheFailureSnack)
{
    const auto cubit = openCubit();
    cubit->setText(BrandingField::MainOrgName, u"جامعة"_s);
    // The preferences file becomes a folder: no write reaches it.
    ASSERT_TRUE(QDir().mkpath(preferences->filePath()));

    // A folder stands at the preferences path, so both the save and the reset fail. Each gives
    // exactly one error snack and leaves the busy flag cleared.
    cubit->save();
    ASSERT_EQ(snacks.size(), 1U);
    EXPECT_TRUE(snacks[0].isError);
    // The save's text must match the InTheWay fault for that path exactly; the reset's text is
    // checked only by its prefix.
    const DiskFault inTheWay{DiskFaultKind::InTheWay, preferences->filePath()};
    EXPECT_EQ(snacks[0].text, u"فشل حفظ الإعدادات: "_s + inTheWay.userText());
    EXPECT_FALSE(cubit->state().isBusy);

    snacks.clear();
    cubit->reset();
    ASSERT_EQ(snacks.size(), 1U);
    EXPECT_TRUE(snacks[0].text.startsWith(u"فشل إعادة التعيين: "_s)) << snacks[0].text.toStdString();
    EXPECT_FALSE(cubit->state().isBusy);
}
