#pragma once

class ServiceLocator;

// The exam types holder (a fresh one per page) and its data source.
void registerExamTypesModule(ServiceLocator& services);
