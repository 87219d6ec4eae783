#pragma once

class PageRegistry;

// The courses page with its side-menu entry.
void registerCoursesPages(PageRegistry& pages);
