#pragma once

class PageRegistry;

// The colleges page with its side-menu entry.
void registerCollegesPages(PageRegistry& pages);
