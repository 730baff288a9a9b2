#pragma once

#include "platform/LoginItem.h"

namespace kelto {

// A login registration kept in memory.
class FakeLoginItem : public LoginItem {
public:
    bool isEnabled() const override { return enabled; }
    bool setEnabled(bool value) override {
        enabled = value;
        return true;
    }

    bool enabled = false;
};

}  // namespace kelto
