/*
 * Defines the two model profiles as function-local statics, each built once on first use so that
 * every caller shares the same instance. It also maps a profile to its model-choice value.
 */
#include "runtime/NativeRuntimeProfile.h"

#include "core/EngineIdentifiers.h"
#include "runtime/RuntimeBuildConfiguration.h"

namespace tolvi {

const NativeRuntimeProfile &NativeRuntimeProfile::light()
{
    static const NativeRuntimeProfile profile{ModelAlias::light, QStringLiteral("Hy-MT2-1.8B-1.25Bit-STQ43.gguf"),
                                              461'860'800, QStringLiteral(TOLVI_LIGHT_MODEL_SHA256),
                                              QStringLiteral(TOLVI_LIGHT_MODEL_OFFICIAL_SHA256)};
    return profile;
}

const NativeRuntimeProfile &NativeRuntimeProfile::q4()
{
    // Both digests take Q4Model::sha256, so sha and officialSHA are equal for this profile.
    static const NativeRuntimeProfile profile{ModelAlias::q4, Q4Model::filename, Q4Model::bytes, Q4Model::sha256,
                                              Q4Model::sha256};
    return profile;
}

QString NativeRuntimeProfile::choiceValue() const
{
    // Only the alias is compared, so any profile whose alias differs from q4's answers "light".
    return alias == q4().alias ? QStringLiteral("q4") : QStringLiteral("light");
}

} // namespace tolvi
