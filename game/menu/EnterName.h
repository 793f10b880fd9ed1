#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class InputField;
class SceneObject;
class Text;
}  // namespace engine

namespace game {

class Ranking;

/// The nickname entry. Before its first frame it shows the saved nickname in `nameText` and opens
/// `namePanel` only while no nickname has been set. `OnClickDone` takes the field's text without
/// the white space around it and refuses, through the menu's message popup, a name that is
/// empty, longer than 12 UTF-16 units or that holds a word of `badWords` anywhere (upper case in
/// the name does not hide it); an accepted name goes to the live profile and the save, the
/// panel closes and the ranking's row of the player shows it. It is uploaded the next time a
/// ranking page starts.
class EnterName : public engine::Component {
public:
    static constexpr int MaxNameLength = 12;

    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::InputField> inputName;
    engine::Handle<engine::SceneObject> namePanel;
    /// Lower-case words a nickname must not contain.
    std::vector<std::string> badWords = DefaultBadWords();
    engine::Handle<Ranking> ranking;

    void OnFirstFrame() override;
    /// The panel's confirm button.
    void OnClickDone();

    static std::vector<std::string> DefaultBadWords();
};

}  // namespace game
