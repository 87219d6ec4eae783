/*
 * Reads the update manifest from a variant map and writes it back under the same keys.
 */
#include "features/maintenance/data/update_info.h"

#include "core/map_reader.h"

using namespace Qt::StringLiterals;

UpdateInfo UpdateInfo::fromJson(const QVariantMap& json)
{
    const MapReader read(json, "UpdateInfo"_L1);
    const UpdateInfo defaults;
    // Absent keys fall back to the struct's defaults. Version takes the default-constructed one,
    // the text fields become empty, isRequired becomes false, and fileSize becomes 0, which the
    // download treats as an unstated size.
    return {
        .version = read.optionalText("version"_L1).value_or(defaults.version),
        .downloadUrl = read.optionalText("downloadUrl"_L1).value_or(QString()),
        .changelog = read.optionalText("changelog"_L1).value_or(QString()),
        .checksum = read.optionalText("checksum"_L1).value_or(QString()),
        .isRequired = read.flagOr("isRequired"_L1, false),
        .fileSize = read.wholeNumberOr("fileSize"_L1, 0),
    };
}

QVariantMap UpdateInfo::toJson() const
{
    return {{u"version"_s, version},   {u"downloadUrl"_s, downloadUrl}, {u"changelog"_s, changelog},
            {u"checksum"_s, checksum}, {u"isRequired"_s, isRequired},   {u"fileSize"_s, fileSize}};
}
