/*
 * Maps each hall size class and utilization level to the name of a theme role. A value outside the
 * listed cases gets an empty string.
 */
#include "features/records/halls/presentation/views/hall_theme_roles.h"

using namespace Qt::StringLiterals;

QString sizeClassRole(HallSizeClass sizeClass)
{
    switch (sizeClass) {
    case HallSizeClass::Small:
        return u"warning"_s;
    case HallSizeClass::Medium:
        return u"primary"_s;
    case HallSizeClass::Large:
        return u"success"_s;
    }
    return {};
}

QString utilizationRole(UtilizationLevel level)
{
    switch (level) {
    case UtilizationLevel::Low:
        return u"danger"_s;
    case UtilizationLevel::Medium:
        return u"warning"_s;
    case UtilizationLevel::High:
        return u"success"_s;
    }
    return {};
}
