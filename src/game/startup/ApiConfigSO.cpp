/*
 * Judges a map's format by handing this build's own version and the map's, in that order, to
 * Util::CompareVersions.
 */
#include "game/startup/ApiConfigSO.h"

#include "game/startup/Util.h"

bool ApiConfigSO::OpensMapFormat(const std::string& version) const {
    return Util::CompareVersions(MapFormatVersion, version);
}
