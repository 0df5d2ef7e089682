#pragma once
// A saved settings store in a directory of its own, removed afterwards.
#include "platform/Store.h"
#include "support/TempDir.h"

namespace td::test {

class TempStore {
public:
    TempStore() { store.open(dir_.str()); }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

private:
    TempDir dir_;  // made before the store opens in it, removed after it closes

public:
    Store store;
};

}  // namespace td::test
