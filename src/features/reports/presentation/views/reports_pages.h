#pragma once

class PageRegistry;

// The reports page with its side-menu entry.
void registerReportsPages(PageRegistry& pages);
