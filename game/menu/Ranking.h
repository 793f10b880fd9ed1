#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/io/Json.h"

namespace engine {
class HttpRequest;
class SceneObject;
class Sprite;
class Text;
class Transform;
}  // namespace engine

namespace game {

/// The menu's ranking page. When the page starts it uploads the player's nickname with the best
/// Infinity Mode stage to the ranking service at `apiUrl`, then fetches the list and builds one
/// row per entry: medals for the first three places, place numbers after them, the player's own
/// rows tinted. Names are shown as plain text, whatever markup they carry. Without an address,
/// an HTTP client or an answer the rows stay as they were and the loading overlay hides; the
/// requests end at the HTTP client's timeouts, so nothing waits for ever.
class Ranking : public engine::Component {
public:
    struct RankEntry {
        std::string name;
        int score = 0;
    };
    /// Only there to read a bare JSON array, wrapped as {"Items":[...]}.
    struct RankListWrapper {
        std::vector<RankEntry> Items;
    };

    /// Template of one row, with the children "Name", "TopStage" (labels), "RankImage" (image),
    /// "RankText" (label) and an image of its own (the background).
    std::string rankListItemPrefab;
    /// Where the rows go; every child of it is a row.
    engine::Handle<engine::SceneObject> rankListContent;
    std::shared_ptr<const engine::Sprite> FirstRankImage;
    std::shared_ptr<const engine::Sprite> SecondRankImage;
    std::shared_ptr<const engine::Sprite> ThirdRankImage;
    /// The service's address, for both requests; empty when there is none (offline).
    std::string apiUrl;
    /// Set by the page: the name label of the player's own row (the last one, if several).
    engine::Handle<engine::Text> myNameText;
    engine::Handle<engine::SceneObject> rankLoadingPanel;

    /// Shows the overlay, uploads unless the nickname is blank, then fetches.
    void OnFirstFrame() override;

    /// Fetches the list and rebuilds the rows; on a failure logs it, hides the overlay and keeps
    /// the rows.
    engine::Routine GetRanking();
    /// Posts {"name":..., "score":...}; a blank name is not sent. The outcome is only logged.
    engine::Routine UploadScore(std::string playerName, int score);
    /// The entries of the service's answer, in order; see `RankListReader` for what it tolerates.
    static std::vector<RankEntry> ParseJson(std::string_view json);
    /// Replaces the rows with one per entry and hides the overlay.
    void MakeRankingUI(const std::vector<RankEntry>& list);
    /// The player's row shows the current nickname.
    void RefreshMyNickname();

private:
    engine::Routine Cor_Start();
    /// A request on the world's HTTP client, or one that has already failed when there is no
    /// client or no address.
    std::shared_ptr<engine::HttpRequest> Send(const std::string* body);
    void HideLoadingPanel();
};

ENGINE_JSON_RECORD(Ranking::RankEntry, name, score)
ENGINE_JSON_RECORD(Ranking::RankListWrapper, Items)

}  // namespace game
