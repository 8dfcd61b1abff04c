#pragma once

// The data outputs, streamed as the census is drawn: the fixed-width data (census.dat), the flat
// member table (persons.csv or deaths.csv) and the two area lookup files.

#include <filesystem>
#include <string>
#include <vector>

#include "census.h"
#include "layout.h"
#include "output_file.h"

namespace censusgen {

class DataFiles : public CensusOutput {
 public:
  // Every slice's CSV starts with the header, so that each one is a source of its own.
  DataFiles(const std::filesystem::path& folder, const Layout& layout);

  void province(const std::string& code, const std::string& name) override;
  void municipality(const std::string& code, const std::string& name) override;
  void household(const std::vector<std::string>& ids, const std::vector<std::string>& values) override;
  void member(const std::vector<std::string>& ids, const std::vector<std::string>& household,
              const std::vector<std::string>& values) override;

  void close();

 private:
  void fixedItem(const Item& item, const std::string& value);
  void endDataLine();
  void csvFields(const std::vector<Item>& items, const std::vector<std::string>& values);

  const Layout& layout_;
  OutputFile dat_;
  OutputFile csv_;
  OutputFile provinces_;
  OutputFile municipalities_;
  std::string line_;
};

// The CSV header: identification, household and member items.
std::string csvHeader(const Layout& layout);

// Text lengths in UTF-16 code units, the unit of the fixed-width data's positions.
int utf16Length(const std::string& text);

}  // namespace censusgen
