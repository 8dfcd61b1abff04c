/*
 * Defines the defaulted constructors, assignments and destructors of the creation settings. They
 * work member by member, so a new member that can be copied and moved needs no change here.
 */
#include "vorengine/creation_info.h"

// Out of line so that the exported classes have one home in the engine.
TVorDatabaseCreationInfo_Database::TVorDatabaseCreationInfo_Database() = default;
TVorDatabaseCreationInfo_Database::TVorDatabaseCreationInfo_Database(const TVorDatabaseCreationInfo_Database&) =
    default;
// std::vector moves its elements when it grows only if their move cannot throw; for a type that
// can also be copied it would otherwise copy them.
TVorDatabaseCreationInfo_Database::TVorDatabaseCreationInfo_Database(TVorDatabaseCreationInfo_Database&&) noexcept =
    default;
TVorDatabaseCreationInfo_Database& TVorDatabaseCreationInfo_Database::operator=(
    const TVorDatabaseCreationInfo_Database&) = default;
TVorDatabaseCreationInfo_Database& TVorDatabaseCreationInfo_Database::operator=(
    TVorDatabaseCreationInfo_Database&&) noexcept = default;
TVorDatabaseCreationInfo_Database::~TVorDatabaseCreationInfo_Database() = default;

TVorDatabaseCreationInfo_Options::TVorDatabaseCreationInfo_Options() = default;
TVorDatabaseCreationInfo_Options::TVorDatabaseCreationInfo_Options(const TVorDatabaseCreationInfo_Options&) = default;
TVorDatabaseCreationInfo_Options& TVorDatabaseCreationInfo_Options::operator=(
    const TVorDatabaseCreationInfo_Options&) = default;
// The promise of noexcept binds the members too: an exception from one of their moves would end
// the program through std::terminate.
TVorDatabaseCreationInfo_Options& TVorDatabaseCreationInfo_Options::operator=(
    TVorDatabaseCreationInfo_Options&&) noexcept = default;

TVorDatabaseCreationInfo::TVorDatabaseCreationInfo() = default;
TVorDatabaseCreationInfo::TVorDatabaseCreationInfo(const TVorDatabaseCreationInfo&) = default;
TVorDatabaseCreationInfo& TVorDatabaseCreationInfo::operator=(const TVorDatabaseCreationInfo&) = default;
TVorDatabaseCreationInfo::~TVorDatabaseCreationInfo() = default;
