/*
 * Keeps m_examTypes as the list last read and m_loaded as whether a read has succeeded. Each write
 * emits a loading state and then runs through written. A thrown error is reported as a change
 * saved with a disk error after a quiet reread. A refused write becomes an error state, and a
 * successful one rereads the list through reloadAfterWrite.
 */
#include "features/records/exam_types/presentation/state/exam_type_cubit.h"

#include <QDebug>

#include "core/disk_fault.h"
#include "core/exceptions.h"
#include "features/records/exam_types/data/exam_type_local_data_source.h"

using namespace Qt::StringLiterals;

ExamTypeCubit::ExamTypeCubit(std::shared_ptr<ExamTypeLocalDataSource> dataSource, QObject* parent)
    : Cubit(ExamTypeInitial{}), m_dataSource(std::move(dataSource))
{
    setParent(parent);
}

void ExamTypeCubit::loadExamTypes()
{
    // An empty list is always read again, even after a successful load.
    if (m_loaded && !m_examTypes.empty())
        return;
    refreshExamTypes();
}

void ExamTypeCubit::refreshExamTypes()
{
    emitState(ExamTypeLoading{});
    try {
        m_examTypes = m_dataSource->getExamTypes();
        // m_loaded is set only after a successful read, so a failed first read leaves
        // loadExamTypes reading again next time.
        m_loaded = true;
        emitState(ExamTypesLoaded{m_examTypes});
    } catch (const std::exception& error) {
        qDebug().noquote() << u"❌ [ExamTypeCubit] Error loading exam types: "_s + errorText(error);
        emitState(ExamTypeError{u"فشل في تحميل أنواع الامتحانات"_s});
    }
}

std::optional<ExamType> ExamTypeCubit::heldExamType(const QString& name) const
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    for (const ExamType& held : m_examTypes) {
        // The match ignores case, unlike the data source's name check, which is exact.
        if (held.name.compare(trimmed, Qt::CaseInsensitive) == 0)
            return held;
    }
    return std::nullopt;
}

void ExamTypeCubit::refreshQuietly()
{
    try {
        readList();
    } catch (const std::exception& error) {
        qDebug().noquote() << u"⚠️ [ExamTypeCubit] The list could not be read again: "_s + errorText(error);
    }
}

void ExamTypeCubit::addExamType(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return;
    emitState(ExamTypeLoading{});
    // added is an optional of an optional. An outer none means a disk fault was already reported.
    // An inner none means the data source added nothing and logged why.
    const auto added = written([&] { return m_dataSource->addExamTypeIfMissing(trimmed); });
    if (!added)
        return;
    if (!*added) {
        emitState(ExamTypeError{u"فشل في إضافة نوع الامتحان"_s});
        return;
    }
    reloadAfterWrite(u"فشل في تحديث القائمة بعد الإضافة: "_s);
}

void ExamTypeCubit::updateExamType(const ExamType& examType)
{
    emitState(ExamTypeLoading{});
    const std::optional<ExamTypeUpdate> updated = written([&] { return m_dataSource->updateExamType(examType); });
    // None means written already emitted the saved-with-disk-error state.
    if (!updated)
        return;
    switch (*updated) {
    case ExamTypeUpdate::Updated:
        reloadAfterWrite(u"فشل في تحديث القائمة بعد التعديل: "_s);
        return;
    case ExamTypeUpdate::NameTaken:
        emitState(ExamTypeError{u"اسم نوع الامتحان موجود بالفعل لنوع آخر"_s});
        return;
    case ExamTypeUpdate::Failed:
        emitState(ExamTypeError{u"فشل في تعديل نوع الامتحان"_s});
        return;
    }
}

void ExamTypeCubit::deleteExamType(const QString& id)
{
    emitState(ExamTypeLoading{});
    const std::optional<bool> deleted = written([&] { return m_dataSource->deleteExamType(id); });
    if (!deleted)
        return;
    if (!*deleted) {
        emitState(ExamTypeError{u"فشل في حذف نوع الامتحان"_s});
        return;
    }
    reloadAfterWrite(u"فشل في تحديث القائمة بعد الحذف: "_s);
}

template <class Write> auto ExamTypeCubit::written(Write&& write) -> std::optional<std::invoke_result_t<Write&>>
{
    try {
        // The catch assumes the change was stored. The data source rethrows only saved disk
        // faults, and any other error is given the fallback DiskFault{saved = true} text.
        return write();
    } catch (const std::exception& error) {
        qDebug().noquote() << u"⚠️ [ExamTypeCubit] Stored, the disk reported an error after it: "_s +
                                  errorText(error);
        // The reread comes first, so the list is current. Listeners then see a loaded state (when
        // the reread works) followed by the saved-with-error state.
        refreshQuietly();
        emitState(ChangeSavedWithDiskError{diskFaultOf(error).value_or(DiskFault{.saved = true}).userText()});
        return std::nullopt;
    }
}

void ExamTypeCubit::readList()
{
    m_examTypes = m_dataSource->getExamTypes();
    emitState(ExamTypesLoaded{m_examTypes});
}

void ExamTypeCubit::reloadAfterWrite(const QString& failurePrefix)
{
    try {
        readList();
    } catch (const std::exception& error) {
        // The error text is joined to the write's prefix. For example, a failed reread after
        // delete shows the delete prefix followed by the error's user text.
        emitState(ExamTypeError{failurePrefix + userErrorText(error)});
    }
}
