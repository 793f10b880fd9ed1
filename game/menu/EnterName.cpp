/*
 * Shows the saved nickname on the first frame, then checks and stores the one typed in. Confirming
 * trims the text and runs three checks in turn, for emptiness, length and banned words, and the
 * first that fails shows its message and leaves the profile, save and panel untouched. An accepted
 * name passes to the label, the live profile, the save and last the ranking, which reads it back
 * from the profile.
 */
#include "game/menu/EnterName.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf16.h"
#include "game/flow/CurrencyManager.h"
#include "game/flow/SaveManager.h"
#include "game/menu/Ranking.h"
#include "game/menu/StatsUpgrade.h"
#include "game/menu/WhiteSpace.h"

namespace game {
namespace {

// Every word of the list is ASCII or Hangul, and Hangul has no case.
std::string AsciiLower(std::string_view text) {
    // Works byte by byte, yet leaves Hangul whole: in UTF-8 the bytes of a non-ASCII character are
    // all 0x80 or above, outside 'A' to 'Z'.
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

}  // namespace

// Entries are matched as plain substrings, with their spaces and symbols, so a new one must be
// lower case to match the lowered name.
std::vector<std::string> EnterName::DefaultBadWords() {
    return {"씨발",          "병신",         "개새끼",        "새끼",          "지랄",         "fuck",
            "shit",          "bitch",        "bastard",       "asshole",       "dick",         "piss",
            "crap",          "slut",         "whore",         "cunt",          "motherfucker", "mf",
            "mofo",          "dumbass",      "jackass",       "fucktard",      "retard",       "hoe",
            "skank",         "trash",        "ass",           "a55",           "a$$",          "your mom",
            "ur mom",        "yo momma",     "yo mama",       "your mother",   "your dad",     "your father",
            "motherless",    "fatherless",   "son of a bitch", "sob",          "son of bitch", "dead mom",
            "dead mother",   "dead father",  "f*ck",          "f**k",          "fuk",          "fucc",
            "fawk",          "f@ck",         "sh1t",          "sh!t",          "s#it",         "b1tch",
            "b!tch",         "b*tch",        "a$$hole",       "a55hole",       "d!ck",         "d1ck",
            "c*nt",          "c@nt",         "c**t",          "go die",        "kill yourself", "kys",
            "drop dead",     "burn in hell", "rot in hell",   "i hope you die", "lmfao you",   "cry about it",
            "get lost",      "die mad",      "cope harder",   "seethe",        "malding",      "ratioed",
            "ym joke",       "mom joke",     "ur mom joke",   "gmfu"};
}

void EnterName::OnFirstFrame() {
    const SaveData saved = SaveManager::instance->Load();
    if (nameText) {
        nameText->text = saved.userName;
    }
    if (namePanel) {
        namePanel->SetActive(!saved.isNameSetting);
    }
}

void EnterName::OnClickDone() {
    const std::string text(WhiteSpace::Trim(inputName->GetText()));
    if (text.empty()) {
        StatsUpgrade::instance->MessagePanel("You cannot enter an empty name.");
        return;
    }
    // Counted in UTF-16 units, not bytes: twelve Hangul syllables take 36 bytes in UTF-8 but 12
    // units, and pass.
    if (engine::Utf16::Length(text) > MaxNameLength) {
        StatsUpgrade::instance->MessagePanel("Your name must be 12 characters or less.");
        return;
    }
    const std::string lower = AsciiLower(text);
    // An empty entry would refuse every name, since find returns 0 for it.
    for (const std::string& word : badWords) {
        if (lower.find(word) != std::string::npos) {
            StatsUpgrade::instance->MessagePanel("Your name contains prohibited words.");
            return;
        }
    }
    if (nameText) {
        nameText->text = text;
    }
    // Set before the ranking is refreshed below, because RefreshMyNickname copies the name from
    // here.
    CurrencyManager::instance->userName = text;
    CurrencyManager::instance->isNameSetting = true;
    SaveManager::instance->SaveCurrentPlayerData();
    if (namePanel) {
        namePanel->SetActive(false);
    }
    if (ranking) {
        ranking->RefreshMyNickname();
    }
}

}  // namespace game
