#pragma once

#include "shell/Scene.h"

namespace clinic {

/// Two bridges that come down the road in turn, one with trucks on it and one with a train. Each is crossed from
/// the other side than the last time, even if that was in an earlier run.
class Overpasses {
public:
    /// No bridge sets out once the icon is near the end of its bar, so that the finish is in the open.
    Overpasses(Scene& scene, const Node& progressIcon);

    void start();
    void stop();

private:
    Sprite& addOverpass(const std::string& picture);
    void Bridge_Call();
    void Train_Bridge_Call();
    void beginPass(Sprite& overpass, Callback nextPass);

    Scene& scene;
    const Node& progressIcon;
    Sprite& truckOverpass = addOverpass("AmbulanceRace_brige_2.png");
    Sprite& trainOverpass = addOverpass("AmbulanceRace_train_brige_roa.png");
};

} // namespace clinic
