#pragma once

// The common library that every environment has.

#include "builtin/common/misc_helpers/colors.h"
#include "builtin/common/misc_helpers/dump.h"
#include "builtin/common/misc_helpers/formspec.h"
#include "builtin/common/misc_helpers/positions.h"
#include "builtin/common/misc_helpers/privs.h"
#include "builtin/common/misc_helpers/strings.h"
#include "builtin/common/misc_helpers/tables.h"
#include "builtin/common/misc_helpers/translate.h"
