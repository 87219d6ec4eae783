/*
 * Keeps the branding page's working copy in state and hands it to BrandingService on save. The
 * constructor fills the copy from the service. setText and the logo actions each replace one value
 * through BrandingDraft's reference accessors, emitting a fresh state. A logo file is first opened
 * to test access, then read by LogoReader and kept as Base64 text. save and reset wrap their
 * service call in the busy flag and report success or failure as a snack.
 */
#include "features/maintenance/presentation/state/branding_page_cubit.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include "core/bidi_text.h"
#include "core/disk_fault.h"
#include "core/exceptions.h"
#include "core/export/branding_service.h"
#include "platform/logo_reader.h"
#include "platform/system_error.h"

using namespace Qt::StringLiterals;

namespace {

// Why the chosen file did not open, in Arabic by its kind; the system's words go to the log.
QString unopenedText(const QFile& file)
{
    // The system error is taken first, before the logging and the exists check, which make further
    // system calls.
    const int systemError = lastSystemError();
    qWarning().noquote() << u"The logo cannot be opened:"_s << file.fileName() << file.errorString()
                         << u"(system error %1)"_s.arg(systemError);
    // A missing file has its own sentence. Any other failure is classified by diskFaultKindOfFile,
    // with InputOutput used when it gives no kind.
    if (!QFileInfo::exists(file.fileName()))
        return u"الملف المختار %1 غير موجود"_s.arg(isolatedPath(file.fileName()));
    return DiskFault{.kind = diskFaultKindOfFile(file.error(), systemError).value_or(DiskFaultKind::InputOutput),
                     .path = file.fileName()}
        .userText();
}

} // namespace

QString& BrandingDraft::text(BrandingField field)
{
    // DeptNameEn falls out of the switch, so any value other than the first two returns
    // deptNameEn, and a reference into the draft is always returned.
    switch (field) {
    case BrandingField::MainOrgName:
        return mainOrgName;
    case BrandingField::DeptName:
        return deptName;
    case BrandingField::DeptNameEn:
        break;
    }
    return deptNameEn;
}

std::optional<QString>& BrandingDraft::logo(BrandingLogo which)
{
    // Any value other than Main selects secondaryLogo.
    return which == BrandingLogo::Main ? mainLogo : secondaryLogo;
}

BrandingPageCubit::BrandingPageCubit(std::shared_ptr<BrandingService> branding, std::shared_ptr<LogoReader> logos)
    : Cubit(BrandingPageState{}), m_branding(std::move(branding)), m_logos(std::move(logos))
{
    loadFields();
}

void BrandingPageCubit::loadFields()
{
    // Missing stored texts become empty strings, while the logos stay optional so that "no logo"
    // is kept as such.
    setDraft({.mainOrgName = m_branding->mainOrgName().value_or(QString()),
              .deptName = m_branding->deptName().value_or(QString()),
              .deptNameEn = m_branding->deptNameEn().value_or(QString()),
              .mainLogo = m_branding->mainLogo(),
              .secondaryLogo = m_branding->secondaryLogo()});
}

void BrandingPageCubit::setText(BrandingField field, const QString& text)
{
    // The draft is copied, changed and emitted whole, never changed in place inside the state.
    BrandingDraft draft = state().draft;
    draft.text(field) = text;
    setDraft(std::move(draft));
}

void BrandingPageCubit::loadLogo(BrandingLogo which, const QString& path)
{
    QFile file(path);
    const QString failurePrefix = u"فشل تحميل الصورة: "_s;
    // Opening and closing only tests access, so an unopenable path gets its precise reason before
    // LogoReader sees it.
    if (!file.open(QIODevice::ReadOnly)) {
        emit snackRequested(failurePrefix + unopenedText(file), true);
        return;
    }
    file.close();
    const std::expected<QByteArray, LogoProblem> logo = m_logos->read(path);
    if (!logo) {
        // Only TooLarge has its own sentence; any other LogoProblem reads as "not an image". In
        // both cases the draft keeps its old logo.
        emit snackRequested(failurePrefix + (logo.error() == LogoProblem::TooLarge
                                                 ? u"أبعاد الصورة أكبر من أن تُقرأ، اختر صورة أصغر"_s
                                                 : u"الملف المختار ليس صورة"_s),
                            true);
        return;
    }
    // Base64 output is ASCII only, so reading it as Latin-1 loses nothing.
    setLogo(which, QString::fromLatin1(logo->toBase64()));
    emit snackRequested(u"تم تحميل الصورة بنجاح"_s, false);
}

void BrandingPageCubit::removeLogo(BrandingLogo which)
{
    setLogo(which, std::nullopt);
}

void BrandingPageCubit::save()
{
    setBusy(true);
    const BrandingDraft& draft = state().draft;
    try {
        m_branding->save(draft.mainOrgName, draft.deptName, draft.deptNameEn, draft.mainLogo, draft.secondaryLogo);
        emit snackRequested(u"تم حفظ إعدادات الهوية البصرية بنجاح!"_s, false);
    } catch (const std::exception& error) {
        // A failed save leaves the working copy as typed, so it can be saved again.
        emit snackRequested(u"فشل حفظ الإعدادات: "_s + userErrorText(error), true);
    }
    setBusy(false);
}

void BrandingPageCubit::reset()
{
    setBusy(true);
    try {
        m_branding->reset();
        // After a successful reset the copy is reloaded from the service, so the fields show the
        // reset values; a failed reset leaves the copy untouched.
        loadFields();
        emit snackRequested(u"تم إعادة تعيين الهوية البصرية للمصنع."_s, false);
    } catch (const std::exception& error) {
        emit snackRequested(u"فشل إعادة التعيين: "_s + userErrorText(error), true);
    }
    setBusy(false);
}

void BrandingPageCubit::setLogo(BrandingLogo which, std::optional<QString> logo)
{
    BrandingDraft draft = state().draft;
    draft.logo(which) = std::move(logo);
    setDraft(std::move(draft));
}

void BrandingPageCubit::setDraft(BrandingDraft draft)
{
    BrandingPageState next = state();
    next.draft = std::move(draft);
    emitState(std::move(next));
}

void BrandingPageCubit::setBusy(bool busy)
{
    BrandingPageState next = state();
    next.isBusy = busy;
    emitState(std::move(next));
}
