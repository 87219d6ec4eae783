#pragma once

class ServiceLocator;

// The session store and the LocalAuthService, built with its stored session restored before it is
// registered; the preferences store and the database must be registered already.
void registerAccountsCoreServices(ServiceLocator& services);
// The sign-in chain: the AuthCubit factory, its four use cases, the repository and the data source.
void registerAuthModule(ServiceLocator& services);
