/*
 * Wires the accounts feature into the service locator in three groups that must be called in
 * order. The core group builds and registers the session store, the LocalAuthService and the
 * LocalUserService. The auth group chains the sign-in classes down to that LocalAuthService. The
 * administration group adds the user use cases over the AuthRepository from the auth group.
 */
#include "features/accounts/accounts_module.h"

#include "core/identifiers.h"
#include "core/preferences_store.h"
#include "core/service_locator.h"
#include "database/database_handle.h"
#include "features/accounts/data/auth_data_source_impl.h"
#include "features/accounts/data/auth_repository_impl.h"
#include "features/accounts/data/local_auth_service.h"
#include "features/accounts/data/local_user_service.h"
#include "features/accounts/data/session_store.h"
#include "features/accounts/domain/add_user_use_case.h"
#include "features/accounts/domain/change_password_use_case.h"
#include "features/accounts/domain/delete_user_use_case.h"
#include "features/accounts/domain/get_current_user_use_case.h"
#include "features/accounts/domain/get_users_use_case.h"
#include "features/accounts/domain/login_use_case.h"
#include "features/accounts/domain/logout_use_case.h"
#include "features/accounts/domain/reset_password_use_case.h"
#include "features/accounts/domain/update_user_use_case.h"
#include "features/accounts/domain/user_admin_repository.h"
#include "features/accounts/presentation/state/auth_cubit.h"
#include "features/accounts/presentation/state/users_cubit.h"

void registerAccountsCoreServices(ServiceLocator& services)
{
    // The template arguments read as the registered type, the type built, then the registered
    // services it is built from.
    services.registerLazyBuilt<SessionStore, SessionStore, PreferencesStore>();
    // The get calls resolve here, so DatabaseHandle must already be registered, and the
    // SessionStore registration must come before this line.
    auto authService = std::make_shared<LocalAuthService>(services.get<DatabaseHandle>(), services.get<SessionStore>());
    // The session is restored before registration, so whoever resolves the service sees the
    // restored user. A database error from it leaves this function before LocalAuthService is
    // registered.
    authService->restoreSession();
    services.registerInstance<LocalAuthService>(std::move(authService));
    services.registerLazyBuilt<LocalUserService, LocalUserService, DatabaseHandle, UuidGenerator>();
}

void registerAuthModule(ServiceLocator& services)
{
    // Registered as a factory, unlike the lazy registrations of its use cases below.
    services.registerFactoryBuilt<AuthCubit, AuthCubit, LoginUseCase, LogoutUseCase, GetCurrentUserUseCase,
                                  ChangePasswordUseCase, AuthRepository>();
    services.registerLazyBuilt<LoginUseCase, LoginUseCase, AuthRepository>();
    services.registerLazyBuilt<LogoutUseCase, LogoutUseCase, AuthRepository>();
    services.registerLazyBuilt<GetCurrentUserUseCase, GetCurrentUserUseCase, AuthRepository>();
    services.registerLazyBuilt<ChangePasswordUseCase, ChangePasswordUseCase, AuthRepository>();
    // Consumers ask for the AuthRepository interface and receive an AuthRepositoryImpl built over
    // the registered AuthDataSource.
    services.registerLazyBuilt<AuthRepository, AuthRepositoryImpl, AuthDataSource>();
    // Built from the LocalAuthService instance that registerAccountsCoreServices registers, so
    // that function must run first.
    services.registerLazyBuilt<AuthDataSource, AuthDataSourceImpl, LocalAuthService>();
}

void registerUserAdministration(ServiceLocator& services)
{
    services.registerFactoryBuilt<UsersCubit, UsersCubit, GetUsersUseCase, AddUserUseCase, UpdateUserUseCase,
                                  DeleteUserUseCase, ResetPasswordUseCase>();
    // Each use case takes the AuthRepository registered by registerAuthModule as well as the
    // UserAdminRepository.
    services.registerLazyBuilt<GetUsersUseCase, GetUsersUseCase, UserAdminRepository, AuthRepository>();
    services.registerLazyBuilt<AddUserUseCase, AddUserUseCase, UserAdminRepository, AuthRepository>();
    services.registerLazyBuilt<UpdateUserUseCase, UpdateUserUseCase, UserAdminRepository, AuthRepository>();
    services.registerLazyBuilt<DeleteUserUseCase, DeleteUserUseCase, UserAdminRepository, AuthRepository>();
    services.registerLazyBuilt<ResetPasswordUseCase, ResetPasswordUseCase, UserAdminRepository, AuthRepository>();
}
