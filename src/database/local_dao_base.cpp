#include "database/local_dao_base.h"

OrderingTerm orderCollegesByName(const LocalCollegesTable& colleges)
{
    return ascending(colleges.name());
}
OrderingTerm orderByDisplayOrder(const LocalHallSectionsTable& hallSections)
{
    return ascending(hallSections.displayOrder());
}
