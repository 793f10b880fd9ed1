#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "tools/rankserver/RankStore.h"

namespace rankserver {

/// The ranking's two requests on one path, apart from any socket. A POST carries a JSON object
/// with "name" (a string of 1 to 12 UTF-16 units) and "score" (an integer from 0 to 2^31 - 1);
/// other members are ignored. Anything else is refused with 400 and changes nothing. A GET
/// answers a JSON array of {"name", "score"} objects, best first, at most `MaxEntries`.
/// Safe to call from several server threads at once.
class RankService {
public:
    static constexpr int MaxEntries = 100;
    static constexpr int MaxNameUnits = 12;

    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/json";
    };

    explicit RankService(RankStore& store) : store(store) {}

    /// Stores the score if it is the name's best; answers the name's best as {"name", "score"}.
    Reply Post(std::string_view body);
    Reply Get();

private:
    static Reply Refuse(std::string reason);

    RankStore& store;
    std::mutex mutex;
};

}  // namespace rankserver
