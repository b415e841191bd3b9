/*
 * Binds IRatingPrompt to a getter that asks the current engine for its service at each call.
 */
#include "game/promo/links/RatingPrompt.h"

#include "game/framework/core/Binding.h"
#include "game/promo/links/GetHighPraise.h"

namespace tt {
namespace {
Binding<IRatingPrompt> binding(&RatingPrompt::Get);
}

IRatingPrompt* RatingPrompt::Get() {
    return &eng::Engine::current().service<RatingPrompt>();
}

void RatingPrompt::HighPraise() {
    GetHighPraise::HighPraise();
}

}  // namespace tt
