/*
 * Defaults for a data source that has no record types and does not push its records.
 */
#include "vorengine/datasource_interface.h"

TVorDatasource::~TVorDatasource() = default;

TVorParallelReading::~TVorParallelReading() = default;
TVorPartedReading::~TVorPartedReading() = default;
// Zero means no known size; creationThreads then takes the engine's worker threads.
std::int64_t TVorPartedReading::partBytes() const { return 0; }
TVorSourcePart::~TVorSourcePart() = default;

bool TVorDatasource::isMultiple() const { return false; }
std::tuple<std::string, std::string> TVorDatasource::group(int) const { return {}; }
int TVorDatasource::groupCount() const { return 0; }
int TVorDatasource::currentRecordType() { return 0; }
bool TVorDatasource::isPush() { return false; }
