#pragma once

class ServiceLocator;

// CourseCubit (a factory: each page or form gets its own) and CourseRemoteDataSource (shared).
void registerCoursesModule(ServiceLocator& services);
