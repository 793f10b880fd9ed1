#pragma once

#include "kvb/ICustomTable.h"

namespace KVB {

/// A custom table class T marks itself with this interface of itself.
template <class T>
class ICustomTableOf : public ICustomTable {};

}  // namespace KVB
