#pragma once
// The bedroom's music box: the first tap gives the kit's audio holder one source with the first
// tune and plays it; each later tap changes that source to the next tune.
#include <memory>
#include <vector>

#include "engine/assets/FieldTable.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

namespace tt::kitdemo {

class KitMusicBox : public eng::Behaviour {
public:
    std::vector<std::shared_ptr<eng::AudioClip>> tunes;

    void Tap();
    int tune() const { return next_ - 1; }

    static void reflect(eng::FieldTable<KitMusicBox>& t) { t.field("tunes", &KitMusicBox::tunes); }

private:
    eng::Handle<eng::AudioSource> source_;
    int next_ = 0;
};

}  // namespace tt::kitdemo
