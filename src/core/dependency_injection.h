#pragma once

// Fills the service locator in six groups, in this order: core, accounts, exams, colleges
// look-up, reports, administration. Each group registers what its features provide.
void configureDependencies();

void registerCoreServices();
void registerAuthModule();
void registerExamModule();
void registerCollegeLookupModule();
void registerReportsModule();
void registerAdminModule();
