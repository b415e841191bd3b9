/*
 * Passes both calls straight on to CoroutineHelper, moving the task in, so callers need not
 * include the host component.
 */
#include "game/framework/core/CoroutineUtils.h"

#include "game/framework/core/CoroutineHelper.h"

namespace tt {

eng::TaskHandle CoroutineUtils::StartCoroutine_z(eng::Task routine) {
    return CoroutineHelper::StartCoroutineStatic(std::move(routine));
}

void CoroutineUtils::StopCorounine_z(eng::TaskHandle handle) {
    CoroutineHelper::StopCoroutineStatic(handle);
}

}  // namespace tt
