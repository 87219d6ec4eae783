#pragma once

class PageRegistry;

// The halls page with its side-menu entry.
void registerHallsPages(PageRegistry& pages);
