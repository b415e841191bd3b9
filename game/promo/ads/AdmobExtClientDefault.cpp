/*
 * Completes a splash request at once, raising the facade's event before returning.
 */
#include "game/promo/ads/AdmobExtClientDefault.h"

#include "game/promo/ads/AdmobExtension.h"

namespace tt {

void AdmobExtClientDefault::ShowSplash(float) {
    AdmobExtension::Instance().SplashCompleteCallback.raise();
}

}  // namespace tt
