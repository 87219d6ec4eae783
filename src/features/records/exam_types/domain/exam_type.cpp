#include "features/records/exam_types/domain/exam_type.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

QString requiredText(const QVariantMap& json, const QString& key)
{
    const auto found = json.constFind(key);
    if (found == json.constEnd() || found->isNull())
        throw std::invalid_argument("ExamType: missing " + key.toStdString());
    return found->toString();
}

} // namespace

ExamType ExamType::fromJson(const QVariantMap& json)
{
    return {requiredText(json, u"id"_s), requiredText(json, u"name"_s),
            QDateTime::fromString(requiredText(json, u"created_at"_s), Qt::ISODateWithMs).toLocalTime()};
}

QVariantMap ExamType::toJson() const
{
    return {{u"name"_s, name}};
}

QString ExamType::toString() const
{
    return u"ExamType(id: "_s + id + u", name: "_s + name + u')';
}
