#pragma once
// The effects the app's materials name, written as CPU passes:
//   "Sprites/Default"            texel times tint
//   "SSMCustom/Sprites/Default"  water mask: with "_IfMask" on, the parts of the sprite below the
//                                world height "_MaskThreshold" take "_MaskColor", blended by
//                                "_AlphaFactor"
//   "LM/TweenBorder"             outline border: texels whose alpha reaches "_Thershold" draw in
//                                "_OutlineColor" (tweening the threshold makes the border pulse)
//   "LM/CombineTexture"          blit: the region ("_Sx", "_Sy", "_Sw", "_Sh") of "_SecTex" drawn at
//                                the pixel offset ("_Tx", "_Ty") over "_MainTex"
//   "Sprites/SpriteOutline"      blit: a silhouette becomes a line around it, up to "_MaxLineWidth"
//                                pixels wide, fading outwards
#include <memory>
#include <vector>

#include "engine/render/Effect.h"

namespace eng {

std::vector<std::unique_ptr<Effect>> makeBuiltinEffects();

}  // namespace eng
