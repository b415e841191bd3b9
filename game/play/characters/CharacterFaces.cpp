/*
 * Starts a timed smile on a character and leaves a closure that restores the default face.
 */
#include "game/play/characters/CharacterFaces.h"

#include "engine/core/Handle.h"
#include "game/play/characters/Character.h"

namespace tt {

void CharacterFaces::SmileUnlessBusy(Character* chara, bool skipMadeUp) {
    if (!chara) return;
    const CharacterFace now = chara->GetNowFace();
    if (now == CharacterFace::shuijiao || (skipMadeUp && now == CharacterFace::huazhuang)) return;
    // The closure runs later, when the character may already be gone.
    const eng::Handle<Character> handle(chara);
    chara->ChangeFaceAMinites(CharacterFace::xiao, kSmileSeconds, [handle] {
        if (Character* c = handle.get()) c->ChangeFace(CharacterFace::moren);
    });
}

}  // namespace tt
