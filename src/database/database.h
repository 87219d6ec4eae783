#pragma once

// The whole local database layer in one include: the database object, its handle and change
// hub, the five data-access objects, the files and the seed.
#include "database/colleges_halls_dao.h"
#include "database/courses_dao.h"
#include "database/database_errors.h"
#include "database/database_file.h"
#include "database/database_handle.h"
#include "database/exam_types_dao.h"
#include "database/exams_dao.h"
#include "database/local_database.h"
#include "database/profiles_dao.h"
#include "database/seed_defaults.h"
