#pragma once

class PageRegistry;

// The exam-types page with its side-menu entry.
void registerExamTypesPages(PageRegistry& pages);
