/*
 * Generates the example configuration and the translation source from one small settings list, and
 * compares the ends of both files with the full expected text. The list mixes headings, plain
 * entries and noise parameters, so that each form of output appears.
 */
#include <gmock/gmock.h>

#include "builtin/mainmenu/dlg_settings_advanced.h"
#include "tests/support/error_of.h"
#include "tests/support/test_host.h"

namespace keldra {
namespace {

using testing::EndsWith;

// Quotes, a backslash and a blank comment line are included because the two files treat them
// differently: the example keeps them as they are, the C++ source escapes them.
const SettingsList documented = {
    SettingCategory{"Client"},
    SettingCategory{"A \"b\\", 2},
    SettingEntry{.name = "fov",
                 .readable_name = "View",
                 .type = "int",
                 .default_ = "72",
                 .comment = "\"One\"\n\nTwo",
                 .min = "0",
                 .max = "9"},
    SettingEntry{.name = "mode", .type = "enum", .values = Strings{"one", "two"}, .possible = Strings{"a", "b"}},
    SettingEntry{.name = "bare", .type = "noise_params_2d", .default_ = "0", .noise_params = true},
    SettingEntry{.name = "np",
                 .type = "noise_params_3d",
                 .values = Strings{"0", "1", "2", "3", "4", "5", "6", "7", "8", "eased"},
                 .noise_params = true},
};

TEST(SettingsFiles, HoldEverySettingAndEveryText) {
  TestHost user;
  // There is no src folder yet, so the second file fails, but the example has already been written
  // and can be read below.
  EXPECT_THAT(error_of([&] { generate_settings_files(documented, user.folder); }),
              EndsWith("src/settings_translation_file.cpp: No such file or directory"));
  EXPECT_THAT(user.read("keldra.conf.example"), testing::StartsWith("#    This file contains a list of all"));
  // An entry without a default ends at the equals sign. Noise parameters become a group when they
  // have values, with 2, 3 and 4 joined as the spread, while "bare" has just a default and stays
  // on one line.
  EXPECT_THAT(user.read("keldra.conf.example"), EndsWith(R"(

#
# Client
#

### A "b\

#    "One"
#
#    Two
#    type: int min: 0 max: 9
# fov = 72

#    type: enum values: one, two possible values: a, b
# mode =

#    type: noise_params_2d
# bare = 0

#    type: noise_params_3d
# np = {
#    offset      = 0,
#    scale       = 1,
#    spread      = (2, 3, 4),
#    seed        = 5,
#    octaves     = 6,
#    persistence = 7,
#    lacunarity  = 8,
#    flags       = eased
# }

)"));

  // The old content is longer than the new text, so any of it left behind would break the check of
  // the ending.
  user.write("src/settings_translation_file.cpp", std::string(5000, 'x'));
  generate_settings_files(documented, user.folder);
  EXPECT_THAT(user.read("src/settings_translation_file.cpp"), EndsWith(R"(dlg_settings_advanced.cpp

fake_function() {
	gettext("Client");
	gettext("A \"b\\");
	gettext("View");
	gettext("\"One\"\n\nTwo");
}
)"));
}

}  // namespace
}  // namespace keldra
