#pragma once

#include "engine/Sprite.h"

#include <vector>

namespace clinic {

/// The open bag's lid and its bottom.
enum class Half { Upper, Lower };

/// One tool on its way from the bag to the tray.
struct BagTool {
    Half half = Half::Upper;
    float trayScale = 1;
    bool sparkles = true;

    Sprite* inBag = nullptr;
    /// The copy that follows the finger and then stays on the tray.
    Sprite* onTray = nullptr;
    Sprite* silhouette = nullptr;
    /// Unseen; its box is where the tool counts as placed.
    Sprite* dropMarker = nullptr;

    void take(Vec2 trayPoint) const;
    void putBack() const;
    void settle() const;
};

/// What the doctor's bag holds: nine tools, and the studs and loops that stay in it.
class BagTools {
public:
    BagTools(Sprite& bag, Sprite& tray);

    /// Shows everything in the bag, and has the tools pop one after the other.
    void reveal();
    void hideItems();

    // Both give null if there is no such tool.
    BagTool* inBagUnder(Vec2 windowPoint);
    const BagTool* firstInBag(Half half) const;

private:
    std::vector<BagTool> tools;
    /// The studs and loops.
    std::vector<Sprite*> bagItems;
};

} // namespace clinic
