#pragma once

namespace KVB {

/// Rows and tables that finish their own set-up once the database is published.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

}  // namespace KVB
