/*
 * The ordering shared by queries that list hall sections.
 */
#include "database/local_dao_base.h"

OrderingTerm orderByDisplayOrder(const LocalHallSectionsTable& hallSections)
{
    return ascending(hallSections.displayOrder());
}
