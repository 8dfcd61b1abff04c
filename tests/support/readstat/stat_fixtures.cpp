#include "stat_fixtures.h"

#include "dta_writer.h"

namespace vortest {

void writeLabelledDta(const std::string& path) {
  using Type = DtaColumn::Type;
  writeDta(path,
           {{"sex", Type::int16, "Sex", "sexlbl"},
            {"age", Type::int8, "Age in years"},
            {"city", Type::int32, "Ciudad de origen", "place"},
            {"weight", Type::float32, "Weight", "nosuch"},
            {"income", Type::float64, "Income"},
            {"name", Type::text, "Name", "", 20},
            {"note", Type::longText, "Note"}},
           {{1.0, 34.0, 10.0, 1.5, 1200.5, std::string("Ana"), std::string("first")},
            {2.0, 51.0, 20.0, 2.0, DtaMissing{}, std::string("Luis"), std::string("second")}},
           {{"sexlbl", {{1, "Male"}, {2, "Female"}, {-1, "Refused"}}},
            {"place", {{10, "Asunci\xc3\xb3n"}, {20, "Encarnaci\xc3\xb3n"}}}});
}

void writeLabelledSav(const std::string& path) {
  using Type = DtaColumn::Type;
  writeSav(path,
           {{"score", Type::float64, "Score", "scores", 0, "F8.2"},
            {"code", Type::float64, "C\xc3\xb3" "digo", "codes", 0, "F10.0"},
            {"name", Type::text, "Name", "", 20, "A20"},
            {"plain", Type::float64, "Plain", "", 0, "F8.0"}},
           {{1.5, 1.0, std::string("Ana"), 3.0}, {2.0, 2.0, std::string("Luis"), 4.0}},
           {{"scores", {{1.5, "One and a half"}, {2, "Two"}, {-1, "Refused"}}},
            {"codes", {{1, "S\xc3\xad"}, {2.7, "Dos"}, {-1, "No sabe"}}}});
}

}  // namespace vortest
