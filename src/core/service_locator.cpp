#include "core/service_locator.h"

ServiceLocator& ServiceLocator::instance()
{
    static ServiceLocator locator;
    return locator;
}

void ServiceLocator::reset()
{
    // Singletons may hold each other; release them before the registrations go.
    for (auto& [type, entry] : m_entries)
        entry.singleton.reset();
    m_entries.clear();
    m_order.clear();
}
