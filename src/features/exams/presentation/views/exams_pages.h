#pragma once

class PageRegistry;

// The overview, booking and exam-management pages with their side-menu entries.
void registerExamsPages(PageRegistry& pages);
