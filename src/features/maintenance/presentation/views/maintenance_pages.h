#pragma once

class PageRegistry;

// The about, dashboard, backups, branding and settings pages with their side-menu entries.
void registerMaintenancePages(PageRegistry& pages);
