#pragma once

#include "shell/HandHint.h"

namespace clinic {

class Scene;

/// A skeleton with five bones missing, which lie in a tray below it. Points are window points.
class BonePuzzle {
public:
    /// It starts out closed, and calls back when it has been solved, cheered and closed again.
    BonePuzzle(Scene& scene, Callback whenOver);

    /// Comes up once the x-ray machine has had time to leave.
    void open();
    bool isOpen() const { return panel.visible(); }

    void grab(Vec2 point);
    void drag(Vec2 point);
    void drop(Vec2 point);

private:
    struct Piece {
        /// While it is hidden it is shrunk, and is where the loose bone must be dropped.
        Sprite* target = nullptr;
        Sprite* loose = nullptr;
    };

    static std::vector<Piece> addPieces(Node& skeleton);
    void celebrate();

    Scene& scene;
    Callback whenOver;
    Sprite& dimOverlay;
    Sprite& panel;
    Sprite& skeleton;
    std::vector<Piece> pieces;
    HandHint demoHand;

    /// The piece grabbed last. It stays in hand after a miss, so that a drag that starts beside it still carries it.
    const Piece* held = nullptr;
    Vec2 grabStart{0, 0};
};

} // namespace clinic
