#pragma once

#include <QStringList>

// Study groups in the order of their years: "الفرقة الأولى" before "الفرقة الثانية" before "الفرقة
// الثالثة", which text order puts first, second and third the wrong way round.
namespace study_group_order {

// Groups named by an Arabic ordinal (first to tenth, either gender) or a number come by that
// rank; the others follow in their given order.
[[nodiscard]] QStringList inOrder(QStringList groups);

} // namespace study_group_order
