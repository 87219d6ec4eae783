/*
 * Maps a seat count to its size class, and gives each class the Arabic label used by the table and
 * the dialog; an enum value outside the three cases gives an empty string.
 */
#include "features/records/halls/domain/hall_size_class.h"

using namespace Qt::StringLiterals;

HallSizeClass hallSizeClassOf(int seats)
{
    if (seats < 50)
        return HallSizeClass::Small;
    return seats < 100 ? HallSizeClass::Medium : HallSizeClass::Large;
}

QString hallSizeClassText(HallSizeClass sizeClass)
{
    switch (sizeClass) {
    case HallSizeClass::Small:
        return u"صغيرة"_s;
    case HallSizeClass::Medium:
        return u"متوسطة"_s;
    case HallSizeClass::Large:
        return u"كبيرة"_s;
    }
    return {};
}
