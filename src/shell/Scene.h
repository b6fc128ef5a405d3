#pragma once

#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "shell/Conventions.h"
#include "shell/Praise.h"
#include "shell/Sounds.h"

#include <new>

namespace clinic {

/// Every layout is made for a window of this size, and scaled by hand to the real one.
inline constexpr Vec2 designSize{640, 1136};
inline constexpr Vec2 designCentre{320, 568};
/// Where things wait that must be neither seen nor met.
inline constexpr Vec2 farAway{10000, 10000};

inline constexpr auto gameFont = "ARLRDBD_0.TTF";

/// How a burst of particles sits in its parent.
struct BurstStyle {
    float scale = 1;
    int z = 50;
    float seconds = 3;
};

/// Starts the particles of a file at a point of the parent's space, and removes them when their time is up.
void addBurst(Node& parent, Vec2 point, const std::string& file, const BurstStyle& style = {});

/// What every scene is built on. A scene is whole once it is constructed. Its own space is the window's.
class Scene : public Screen {
public:
    /// Every scene's factory. It returns nothing if there is no room for the scene.
    template <class Kind>
    static std::unique_ptr<Scene> create()
    {
        try {
            return std::make_unique<Kind>();
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }

    const Vec2 winSize;
    const float layoutScaleX;
    const float layoutScaleY;
    /// The smaller of the two: the scale of whatever must keep its shape.
    const float uniformScale;

    Vec2 layoutScale() const { return {layoutScaleX, layoutScaleY}; }

    /// From a design point to the same place in this window.
    Vec2 GetPositionMin(Vec2 designPoint) const { return designPoint * layoutScale(); }

    /// A sprite at a design point that keeps its shape, at `factor` times the uniform scale.
    Draft<Sprite> placed(const std::string& picture, Vec2 designPoint, float factor = 1) const;
    /// A sprite at a design point that stretches with the window.
    Draft<Sprite> stretched(const std::string& picture, Vec2 designPoint = designCentre) const;

    void TouchEnable(bool enabled) { setListening(enabled); }
    virtual void CallPartical(Vec2 point, const std::string& file);
    void RandomSound() { praiseRotation.sayNext(); }

    // The three above as steps of a sequence.
    Action enableTouch();
    Action burst(Vec2 point, std::string file);
    Action praise();

protected:
    // Within a scene these two name the actions, not the node's own operations: no scene hides itself.
    static Action show() { return clinic::show(); }
    static Action hide() { return clinic::hide(); }

    /// The edge of the window at which the host may lay a banner.
    enum class Edge { Top, Bottom };

    explicit Scene(std::string className, Praise praise = Praise::from(1));

    /// A placement that keeps the layout's proportions. In a wide window it moves right by the extra width of
    /// `column` design points, so 320 centres it.
    Vec2 undistorted(Vec2 designPoint, float column) const;

    Sprite& addAdPanel(Edge edge);
    Sprite& addBackButton();

    /// Stores `touchPoint` and calls `TouchOnSprite`.
    void touchBegan(const Touch& touch) override;
    virtual void TouchOnSprite() {}
    /// Whether the sprite is visible and under `touchPoint`.
    bool tapped(const Node& node) const { return node.visible() && node.isUnder(touchPoint); }

    static constexpr int adPanelZ = 990000;

    Vec2 touchPoint{0, 0};

private:
    Praise praiseRotation;
};

} // namespace clinic
