#pragma once

class PageRegistry;

// The sign-in, profile and users pages with their side-menu entries.
void registerAccountsPages(PageRegistry& pages);
