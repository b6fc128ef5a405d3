#pragma once

#include "engine/Sprite.h"

namespace clinic {

/// The badge above the patient's head that shows what the tool on the table is for.
class InstructionPanel {
public:
    InstructionPanel(Node& head, int z);

    void slideIn(const std::string& instruction, float wait = 0);
    void slideOut(float wait);
    /// Goes out, and comes back with another picture.
    void changeTo(const std::string& instruction);

private:
    Sprite& panel;
    Sprite& picture;
};

} // namespace clinic
