#pragma once

class ServiceLocator;

// The session store and the LocalAuthService, built with its stored session restored before it is
// registered, then the LocalUserService; the preferences store, the UUID generator and the
// database must be registered already.
void registerAccountsCoreServices(ServiceLocator& services);
// The sign-in chain: the AuthCubit factory, its four use cases, the repository and the data source.
void registerAuthModule(ServiceLocator& services);
// The users half of the administration group: its state holder (a factory) and its five use cases
// over the registered UserAdminRepository and AuthRepository.
void registerUserAdministration(ServiceLocator& services);
