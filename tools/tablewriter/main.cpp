// Writes the encrypted table blobs from the designer rows:
//   tablewriter --settings <tables.json> --rows <folder of <Table>.json> --out <folder>
// Each rows file is a JSON array of {id, level, value, nextLevelCost}; each blob is
// <out>/<Table>.bytes, written under the configured table password.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "engine/io/Json.h"
#include "kvb/BinarySerializer.h"
#include "kvb/EncryptUtil.h"
#include "tables/TablePasswordSetting.h"
#include "tables/UpgradeTables.h"

namespace {

namespace fs = std::filesystem;

// Opened in binary so that no line ending is translated on the way to the parser.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Parses one table's rows and returns the serialized table, still unencrypted. at() throws when a
// member is missing, so an incomplete row stops the run before its table's blob is touched.
template <class Traits>
KVB::Bytes SerializeRows(const fs::path& rowsFile) {
    using Table = KVB::UpgradeTable<Traits>;
    using Row = typename Table::Row;
    const nlohmann::ordered_json rows = engine::Json::Parse(ReadFile(rowsFile));
    auto table = std::make_shared<Table>();
    for (const nlohmann::ordered_json& entry : rows) {
        auto row = std::make_shared<Row>();
        row->SetId(entry.at("id").get<std::string>());
        row->level = engine::json_detail::ReadInt(entry.at("level"));
        row->value = engine::json_detail::ReadInt(entry.at("value"));
        row->nextLevelCost = engine::json_detail::ReadInt(entry.at("nextLevelCost"));
        // The key is read back from the row itself, after SetId has stored it.
        table->Add(*row->id(), row);
    }
    return KVB::BinarySerializer::Serialize(table);
}

// Written beside the target and renamed over it, so a failed run never leaves half a blob.
void WriteBlob(const fs::path& target, const KVB::Bytes& plain, const KVB::SecretBytes& projectKey) {
    // X.bytes is built as X.bytes.tmp in the same folder, because a rename can replace a file in
    // one step only within one file system.
    const fs::path temporary = target.string() + ".tmp";
    {
        // The inner block closes the stream, and so flushes it, before the rename. An exception
        // from Encrypt skips the rename and leaves the earlier blob in place.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        KVB::EncryptUtil::Encrypt(plain, projectKey.View(), &out);
    }
    fs::rename(temporary, target);
}

// The name in Traits ties the files together: a table named X is read from X.json and written to
// X.bytes. The rows are serialized before WriteBlob starts, so bad rows leave no temporary file.
template <class Traits>
void WriteTable(const fs::path& rowsDir, const fs::path& outDir, const KVB::SecretBytes& projectKey) {
    const std::string name(Traits::Name);
    WriteBlob(outDir / (name + ".bytes"), SerializeRows<Traits>(rowsDir / (name + ".json")), projectKey);
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, fs::path> options;
    // Takes the arguments as name and value pairs; a repeated name keeps its last value, and only
    // the three names checked below are used.
    for (int i = 1; i + 1 < argc; i += 2) {
        options[argv[i]] = argv[i + 1];
    }
    if (!options.contains("--settings") || !options.contains("--rows") || !options.contains("--out")) {
        std::cerr << "usage: tablewriter --settings <tables.json> --rows <folder> --out <folder>\n";
        return 2;
    }
    try {
        // The key is derived once and shared by the three tables. Unreadable settings throw here,
        // before the output folder is created.
        const KVB::SecretBytes projectKey =
            KVB::EncryptUtil::Derive(KVB::TablePasswordSetting::FromJson(ReadFile(options["--settings"])));
        fs::create_directories(options["--out"]);
        // Each table has its own call, and a new one needs a line here. They are written in turn,
        // so when one fails those before it have already been replaced.
        WriteTable<KVB::AttackPowerUpgrade>(options["--rows"], options["--out"], projectKey);
        WriteTable<KVB::CriticalDamageUpgrade>(options["--rows"], options["--out"], projectKey);
        WriteTable<KVB::SwipeCountUpgrade>(options["--rows"], options["--out"], projectKey);
    } catch (const std::exception& e) {
        std::cerr << "tablewriter: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
