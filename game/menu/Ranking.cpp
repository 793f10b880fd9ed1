/*
 * Uploads the player's best stage, then fetches the ranking and builds its rows. The routines run
 * in sequence, each suspended until its request completes, and both get their request from Send.
 * The fetched text goes through RankListReader to MakeRankingUI, which also remembers the player's
 * own name label so that a later nickname change can update it without another fetch.
 */
#include "game/menu/Ranking.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/SaveManager.h"
#include "game/menu/RankListReader.h"
#include "game/menu/UploadData.h"
#include "game/menu/WhiteSpace.h"

namespace game {
namespace {

const engine::Color kMyRowColor{1.0f, 1.0f, 0.4f, 1.0f};

template <class T>
T* ChildComponent(engine::SceneObject& row, std::string_view name) {
    // A missing child and a child without the component both give null, so callers need a single
    // test.
    engine::SceneObject* child = row.FindDescendant(name);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}

void SetShown(engine::Component* part, bool shown) {
    if (part != nullptr) {
        part->GetObject().SetActive(shown);
    }
}

}  // namespace

void Ranking::OnFirstFrame() { StartRoutine(Cor_Start()); }

engine::Routine Ranking::Cor_Start() {
    const std::string name = CurrencyManager::instance->userName;
    // The score comes from the save, while the name comes from the live profile.
    const int score = SaveManager::instance->Load().infinityModeTopStage;
    if (rankLoadingPanel) {
        rankLoadingPanel->SetActive(true);
    }
    if (!WhiteSpace::IsBlank(name)) {
        // Awaited before the fetch, so the upload has finished, well or badly, by the time the
        // list is requested.
        co_await UploadScore(name, score);
    }
    co_await GetRanking();
}

// The name is taken by value, so the routine owns its text while suspended instead of referring to
// the caller's string.
engine::Routine Ranking::UploadScore(std::string playerName, int score) {
    if (WhiteSpace::IsBlank(playerName)) {
        engine::Log::Info("닉네임이 비어서 업로드 하지 않음.");
        co_return;
    }
    const std::string body = engine::Json::WriteCompact(UploadData{std::move(playerName), score});
    const std::shared_ptr<engine::HttpRequest> request = Send(&body);
    co_await request->Completion();
    // The result is only logged; a failed upload does not stop Cor_Start from fetching the list.
    engine::Log::Info("POST RESULT: " + std::string(engine::HttpResultName(request->Result())));
    engine::Log::Info("RESPONSE: " + request->ResponseText());
}

engine::Routine Ranking::GetRanking() {
    const std::shared_ptr<engine::HttpRequest> request = Send(nullptr);
    co_await request->Completion();
    if (request->Result() == engine::HttpResult::Success) {
        // An answer that cannot be read arrives as an empty list, so the old rows are still
        // cleared and the loading panel closes.
        MakeRankingUI(ParseJson(request->ResponseText()));
        co_return;
    }
    engine::Log::Info("Ranking Load Error: " + request->Error());
    HideLoadingPanel();
}

// A null body means GET, anything else POSTs that JSON. A missing client or address yields an
// already failed request rather than null, so callers await and report it like any other failure.
std::shared_ptr<engine::HttpRequest> Ranking::Send(const std::string* body) {
    auto* client = GetWorld().GetSystem<engine::HttpClient>();
    if (client == nullptr) {
        return engine::HttpRequest::Failed("no HTTP client");
    }
    if (apiUrl.empty()) {
        return engine::HttpRequest::Failed("no ranking service address is set");
    }
    if (body == nullptr) {
        return client->Get(apiUrl);
    }
    return client->Post(apiUrl, *body, {{"Content-Type", "application/json"}});
}

std::vector<Ranking::RankEntry> Ranking::ParseJson(std::string_view json) { return RankListReader::Read(json); }

void Ranking::MakeRankingUI(const std::vector<RankEntry>& list) {
    engine::World& world = GetWorld();
    // A copy of the child list, so destroying rows cannot disturb the loop, and its shared
    // pointers keep each row alive meanwhile.
    const std::vector<std::shared_ptr<engine::SceneObject>> oldRows = rankListContent->Children();
    for (const auto& row : oldRows) {
        // Hidden at once, so the frame that builds the new rows does not show the old ones too.
        row->SetActive(false);
        world.Destroy(*row);
    }
    const std::string& playerName = CurrencyManager::instance->userName;
    const std::shared_ptr<const engine::Sprite> medals[] = {FirstRankImage, SecondRankImage, ThirdRankImage};
    for (std::size_t i = 0; i < list.size(); ++i) {
        engine::SceneObject* row = world.Instantiate(rankListItemPrefab, rankListContent.Get());
        if (row == nullptr) {
            // Skips only this row; places come from i, so the later ones keep their numbers.
            continue;
        }
        auto* nameLabel = ChildComponent<engine::Text>(*row, "Name");
        if (nameLabel != nullptr) {
            nameLabel->text = list[i].name;
            // Another player's name is theirs to choose: never read as markup.
            nameLabel->richText = false;
        }
        if (auto* stage = ChildComponent<engine::Text>(*row, "TopStage")) {
            stage->text = "Stage " + std::to_string(list[i].score);
        }
        auto* medal = ChildComponent<engine::Image>(*row, "RankImage");
        auto* place = ChildComponent<engine::Text>(*row, "RankText");
        // Indexes 0 to 2 show a medal and hide the number; index 3 does the reverse and reads "4".
        const bool medalled = i < std::size(medals);
        SetShown(medal, medalled);
        SetShown(place, !medalled);
        if (medalled && medal != nullptr) {
            medal->sprite = medals[i];
        }
        if (!medalled && place != nullptr) {
            place->text = std::to_string(i + 1);
        }
        // Rows are matched by name alone. If several carry the player's name, all are coloured and
        // the last one's label is kept.
        if (list[i].name == playerName) {
            if (auto* background = row->GetComponent<engine::Image>()) {
                background->color = kMyRowColor;
            }
            myNameText = nameLabel;
        }
    }
    HideLoadingPanel();
}

void Ranking::RefreshMyNickname() {
    // Nothing to update until a list holding the player's row has been built.
    if (myNameText) {
        myNameText->text = CurrencyManager::instance->userName;
    }
}

// Reached from both outcomes of GetRanking, so the panel does not stay up after a failed load.
void Ranking::HideLoadingPanel() {
    if (rankLoadingPanel) {
        rankLoadingPanel->SetActive(false);
    }
}

}  // namespace game
