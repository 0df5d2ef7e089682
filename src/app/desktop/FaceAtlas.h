#pragma once
// The faces people wear: a picture painted on the head's texture space (u around the head, the
// face at u = 0.5; v from chin to crown), white where the skin shows, so that the head's
// skin colour times the picture gives eyes, brows, nose, cheeks and mouth. Frames stand one
// above the other: a resting face, the mouth open (talking), the eyes shut (blinking).
#include "app/desktop/Png.h"
#include "platform/Math.h"

namespace td {

enum class FaceFrame { Resting = 0, Speaking = 1, Blinking = 2 };
inline constexpr int kFaceFrames = 3;

RgbaImage paintFaceAtlas();

// The texture transform (tiling xy, offset zw) that shows `frame` of the atlas on the head.
Vec4 faceFrameTransform(FaceFrame frame);

}  // namespace td
