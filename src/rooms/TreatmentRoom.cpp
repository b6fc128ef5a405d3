/*
 * Supplies the pieces that the treatment rooms build on: sprites placed and scaled by the uniform
 * scale, target rings, invisible hit boxes, the pointing hand and the way out by the back key.
 * Most helpers return a draft, which the caller adjusts and adds itself.
 */
#include "rooms/TreatmentRoom.h"

#include "engine/Stage.h"
#include "shell/InterfaceJNI.h"
#include "shell/Leaving.h"

namespace clinic {

TreatmentRoom::TreatmentRoom(std::string className)
    : Scene(std::move(className), Praise::from(stage().random().between(1, 10)))
{
    add(stretched("BannerAds.png", {568, 590}).z(adPanelZ));
}

Draft<Sprite> TreatmentRoom::compressed(const std::string& picture, Vec2 designPoint, float factor) const
{
    return sprite(picture).at(GetPositionMinCompress(designPoint)).scaled(factor * uniformScale);
}

Sprite& TreatmentRoom::addTargetRing(Node& bodyPart)
{
    auto& ring = bodyPart.add(sprite("Indecatior_1.png").at(farAway).scaled(1.25f).hidden().z(100));
    // One full turn a second, running even while the ring is hidden.
    ring.run(forever(rotateBy(1, 360)));
    return ring;
}

Draft<Sprite> TreatmentRoom::unseenBox()
{
    return sprite("Ear_Screen_girl_face_eye.png").at(farAway).tinted(black).opacity(0);
}

Sprite& TreatmentRoom::addHand()
{
    return add(compressed("Hand1_1.png", {farAway.x, 265}).z(1000));
}

void TreatmentRoom::requestAdvertisements()
{
    InterfaceJNI::BannerShow_Header();
    InterfaceJNI::IntertialCall();
}

void TreatmentRoom::backKeyReleased()
{
    // Silences the room's effects before it is left.
    stopAllEffects();
    titleThenAdvertisement();
}

} // namespace clinic
