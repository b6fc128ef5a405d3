#include "engine/Clip.h"

#include "engine/DrawList.h"

namespace clinic {

void Clip::drawFamily(DrawList& list, const Transform& toWindow) const
{
    list.beginClip(*stencil.texture, stencil.toWindow() * stencil.flipping(), threshold);
    Node::drawFamily(list, toWindow);
    list.endClip();
}

} // namespace clinic
